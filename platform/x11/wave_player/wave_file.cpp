#include "platform/x11/wave_player/wave_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kronvel {

namespace {

// The samples are read in pieces of whole blocks, about this many bytes each: small enough that
// the player stays small, large enough that each piece is one read of the disk's.
constexpr std::size_t PieceBytes = 32 * 1024;
// A format chunk longer than this is no wave's.
constexpr uint32_t LongestFormat = 4096;

uint32_t Little(const uint8_t* bytes, int size) {
    uint32_t value = 0;
    for (int at = size - 1; at >= 0; --at) {
        value = value << 8 | bytes[at];
    }
    return value;
}

void PutLittle32(std::vector<uint8_t>& bytes, std::size_t at, uint64_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes[at++] = uint8_t(value >> shift);
    }
}

bool ReadAt(int file, uint8_t* into, std::size_t length, uint64_t offset) {
    while (length > 0) {
        const ssize_t count = pread(file, into, length, off_t(offset));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        into += count;
        length -= std::size_t(count);
        offset += uint64_t(count);
    }
    return true;
}

class WaveFile final : public WaveSound {
  public:
    explicit WaveFile(int file) : file(file) {}
    ~WaveFile() override { close(file); }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Reads the header and decodes the last piece, then the first, which stays for the play and
    // gives Format.
    bool Open(uint64_t fileSize);
    std::size_t Take(Uint8* buffer, std::size_t length) override;

  private:
    bool ReadHeader(uint64_t fileSize);
    // Each piece is handed to the sound library as a wave of its own, with the file's own format
    // chunk: the library decodes every coding that it knows, and each piece starts on a block,
    // which every coding decodes alone. `format` is what its samples came out in.
    bool Decode(uint64_t pieceStart, SDL_AudioSpec& format);
    // A piece while the sound plays, in the Format that the output device was opened with.
    bool DecodeNext();

    uint64_t LastPieceStart() const { return (dataLength - 1) / pieceBytes * pieceBytes; }

    int file;
    std::vector<uint8_t> formatChunk; // as the file has it: name, size and body, padded to even
    uint64_t dataStart = 0;
    uint64_t dataLength = 0;
    std::size_t pieceBytes = 0;
    uint64_t nextPiece = 0;
    std::vector<uint8_t> piece;   // one piece, as a wave file
    std::vector<uint8_t> decoded; // its samples, in Format
    std::size_t taken = 0;
};

bool WaveFile::ReadHeader(uint64_t fileSize) {
    uint8_t riff[12];
    if (!ReadAt(file, riff, sizeof riff, 0) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return false;
    }
    for (uint64_t at = sizeof riff;;) {
        uint8_t chunk[8];
        if (!ReadAt(file, chunk, sizeof chunk, at)) {
            return false;
        }
        const uint32_t size = Little(chunk + 4, 4);
        const uint64_t body = at + sizeof chunk;
        if (std::memcmp(chunk, "data", 4) == 0) {
            dataStart = body;
            dataLength = size;
            break;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > LongestFormat) {
                return false;
            }
            formatChunk.assign(chunk, chunk + sizeof chunk);
            formatChunk.resize(sizeof chunk + size + (size & 1));
            if (!ReadAt(file, formatChunk.data() + sizeof chunk, size, body)) {
                return false;
            }
        }
        at = body + size + (size & 1);
    }
    // A data chunk cut short is refused rather than played in part; a wrong overall size is
    // common in files that play well, so that alone does not count.
    if (formatChunk.empty() || dataLength == 0 || dataStart + dataLength > fileSize) {
        return false;
    }
    const uint32_t blockAlign = Little(formatChunk.data() + 8 + 12, 2);
    if (blockAlign == 0) {
        return false;
    }
    pieceBytes = std::max<std::size_t>(1, PieceBytes / blockAlign) * blockAlign;
    return true;
}

bool WaveFile::Open(uint64_t fileSize) {
    if (!ReadHeader(fileSize)) {
        return false;
    }
    // The last piece is where a data chunk that ends inside a block shows, which its size alone
    // does not tell; the first stays for the play.
    SDL_AudioSpec last{};
    if (LastPieceStart() != 0 && !Decode(LastPieceStart(), last)) {
        return false;
    }
    return Decode(0, Format) && Format.channels != 0 && Format.freq > 0;
}

bool WaveFile::Decode(uint64_t pieceStart, SDL_AudioSpec& format) {
    const std::size_t length = std::size_t(std::min<uint64_t>(pieceBytes, dataLength - pieceStart));
    nextPiece = pieceStart + length;
    const std::size_t header = 12 + formatChunk.size() + 8;
    piece.resize(header + length);
    std::memcpy(piece.data(), "RIFF", 4);
    PutLittle32(piece, 4, piece.size() - 8);
    std::memcpy(piece.data() + 8, "WAVE", 4);
    std::memcpy(piece.data() + 12, formatChunk.data(), formatChunk.size());
    std::memcpy(piece.data() + header - 8, "data", 4);
    PutLittle32(piece, header - 4, length);
    if (!ReadAt(file, piece.data() + header, length, dataStart + pieceStart)) {
        return false;
    }
    Uint8* samples = nullptr;
    Uint32 count = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(piece.data(), int(piece.size())), 1, &format, &samples,
                       &count) == nullptr) {
        return false;
    }
    decoded.assign(samples, samples + count);
    taken = 0;
    SDL_FreeWAV(samples);
    return count != 0;
}

bool WaveFile::DecodeNext() {
    SDL_AudioSpec format{};
    return Decode(nextPiece, format) && format.format == Format.format &&
           format.channels == Format.channels && format.freq == Format.freq;
}

std::size_t WaveFile::Take(Uint8* buffer, std::size_t length) {
    std::size_t given = 0;
    while (given < length) {
        // A piece that no longer reads or decodes ends the sound there.
        if (taken == decoded.size() && (nextPiece >= dataLength || !DecodeNext())) {
            nextPiece = dataLength;
            break;
        }
        const std::size_t count = std::min(length - given, decoded.size() - taken);
        std::memcpy(buffer + given, decoded.data() + taken, count);
        given += count;
        taken += count;
    }
    return given;
}

} // namespace

std::unique_ptr<WaveSound> OpenWaveFile(const std::string& name, WaveFileProblem& problem) {
    // A pipe or a device would not answer the read; opened without waiting, it shows what it is.
    const int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    problem = file < 0 && errno != ENOENT && errno != ENOTDIR ? WaveFileProblem::NotAWave
                                                              : WaveFileProblem::NoFile;
    if (file < 0) {
        return nullptr;
    }
    auto wave = std::make_unique<WaveFile>(file);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    problem = WaveFileProblem::NotAWave;
    fcntl(file, F_SETFL, 0);
    posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (!wave->Open(uint64_t(status.st_size))) {
        return nullptr;
    }
    problem = WaveFileProblem::None;
    return wave;
}

} // namespace kronvel
