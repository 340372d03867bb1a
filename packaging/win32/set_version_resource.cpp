// set_version_resource PROGRAM RES: puts the version resource of RES, a compiled resource file,
// in the place of PROGRAM's own, which must be at least as large. NSIS writes the uninstaller
// from the installer's own program file, resources and all; this gives it a version resource
// that names it. A program for the machine that builds, run by makensis on the uninstaller it
// has made, whose check sum it keeps true. Exit code 1 with a message when either file is not
// what it should be.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t VersionType = 16;

Bytes Read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Get(const Bytes& bytes, std::size_t at, int size) {
    if (at + size > bytes.size())
        throw std::runtime_error("a file ends too soon");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

void Put(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> 8 * i);
}

// A compiled resource file is a row of entries: the sizes of data and header, the type and the
// name (a number after 0xFFFF, or a text ending in 0), then the rest of the header and the data,
// each on whole double words.
Bytes VersionOf(const Bytes& res) {
    for (std::size_t at = 0; at + 8 <= res.size();) {
        const std::uint32_t dataSize = Get(res, at, 4);
        const std::uint32_t headerSize = Get(res, at + 4, 4);
        if (Get(res, at + 8, 2) == 0xFFFF && Get(res, at + 10, 2) == VersionType) {
            const std::size_t data = at + headerSize;
            if (data + dataSize > res.size())
                break;
            return Bytes(res.begin() + data, res.begin() + data + dataSize);
        }
        at += (headerSize + dataSize + 3) & ~std::size_t(3);
    }
    throw std::runtime_error("no version resource in the resource file");
}

// Where a program file holds the first resource of a type: the file offset of its data entry
// (where the data lies as an address in memory, and its size), and how the entry's address turns
// into a place in the file.
struct Found {
    std::size_t Entry;
    std::int64_t AddressToFile;
};

Found FindVersion(const Bytes& program) {
    const std::size_t pe = Get(program, 0x3C, 4);
    if (Get(program, pe, 4) != 0x00004550)
        throw std::runtime_error("not a PE file");
    const std::size_t header = pe + 4;
    const std::uint32_t sections = Get(program, header + 2, 2);
    const std::size_t optional = header + 20;
    const std::uint32_t optionalSize = Get(program, header + 16, 2);
    // The data directories follow the optional header's fixed part; the resources are the third.
    const std::size_t directories = optional + (Get(program, optional, 2) == 0x20B ? 112 : 96);
    const std::uint32_t resources = Get(program, directories + 2 * 8, 4);
    bool inSection = false;
    std::int64_t addressToFile = 0;
    for (std::size_t i = 0, at = optional + optionalSize; i < sections; ++i, at += 40) {
        const std::uint32_t address = Get(program, at + 12, 4);
        if (resources >= address && resources < address + Get(program, at + 8, 4)) {
            inSection = true;
            addressToFile = std::int64_t(Get(program, at + 20, 4)) - address;
        }
    }
    if (resources == 0 || !inSection)
        throw std::runtime_error("the program has no resources");
    const std::size_t root = std::size_t(resources + addressToFile);
    // A directory: 16 bytes, then entries of 8, the named ones first; an entry's high bit marks
    // a directory below it. Types, then names, then languages: the first of each below the type.
    auto firstBelow = [&](std::size_t directory, bool byType) -> std::size_t {
        const std::uint32_t named = Get(program, directory + 12, 2);
        const std::uint32_t numbered = Get(program, directory + 14, 2);
        for (std::uint32_t i = 0; i < named + numbered; ++i) {
            const std::size_t entry = directory + 16 + 8 * i;
            if (!byType || (i >= named && Get(program, entry, 4) == VersionType))
                return root + (Get(program, entry + 4, 4) & 0x7FFFFFFF);
        }
        throw std::runtime_error("the program has no version resource");
    };
    const std::size_t data = firstBelow(firstBelow(firstBelow(root, true), false), false);
    return {data, addressToFile};
}

// The check sum an NSIS program ends with: the CRC-32 of all after its first 512 bytes of
// headers, up to the sum itself.
constexpr std::size_t UncheckedHeaders = 512;

std::uint32_t Crc32(const Bytes& bytes, std::size_t from, std::size_t to) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

bool HasCheckSum(const Bytes& program) {
    return program.size() > UncheckedHeaders + 4 &&
           Get(program, program.size() - 4, 4) ==
               Crc32(program, UncheckedHeaders, program.size() - 4);
}

void SetVersion(const char* programPath, const char* resPath) {
    Bytes program = Read(programPath);
    const bool checked = HasCheckSum(program);
    const Bytes version = VersionOf(Read(resPath));
    const Found found = FindVersion(program);
    const std::size_t data = std::size_t(Get(program, found.Entry, 4) + found.AddressToFile);
    const std::uint32_t size = Get(program, found.Entry + 4, 4);
    if (version.size() > size || data + size > program.size())
        throw std::runtime_error("the new version resource is larger than the program's own");
    std::fill(program.begin() + data, program.begin() + data + size, 0);
    std::copy(version.begin(), version.end(), program.begin() + data);
    Put(program, found.Entry + 4, std::uint32_t(version.size()));
    if (checked)
        Put(program, program.size() - 4, Crc32(program, UncheckedHeaders, program.size() - 4));
    std::ofstream out(programPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(program.data()), std::streamsize(program.size()));
    if (!out.flush())
        throw std::runtime_error(std::string("cannot write ") + programPath);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: set_version_resource PROGRAM RES\n");
        return 1;
    }
    try {
        SetVersion(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "set_version_resource: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
