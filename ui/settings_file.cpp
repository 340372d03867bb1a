#include "ui/settings_file.h"

#include "core/config_record.h"
#include "core/wave_path.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "platform/message_box.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kronvel {
namespace {

using Record = std::array<uint8_t, RecordSize>;

constexpr int AccessDenied = 5;
constexpr int ShortRead = 100;
constexpr int ShortWrite = 101;

enum class FileOperation { Open, Read, Close, Create, Write, Flush, CopyPermissions, Rename };

// The place that "Runtime error %d at %04X:%04X." names, one for each operation on the file.
struct ErrorPlace {
    FileOperation Operation;
    uint16_t Segment;
    uint16_t Offset;
};

constexpr ErrorPlace ErrorPlaces[] = {
    {FileOperation::Open, 0x0001, 0x0010},
    {FileOperation::Read, 0x0001, 0x0020},
    {FileOperation::Close, 0x0001, 0x0030},
    {FileOperation::Create, 0x0001, 0x0040},
    {FileOperation::Write, 0x0001, 0x0050},
    {FileOperation::Flush, 0x0001, 0x0060},
    {FileOperation::CopyPermissions, 0x0001, 0x0070},
    {FileOperation::Rename, 0x0001, 0x0080},
};

[[noreturn]] void Stop(int number, FileOperation operation) {
    const ErrorPlace* place =
        std::find_if(std::begin(ErrorPlaces), std::end(ErrorPlaces),
                     [&](const ErrorPlace& p) { return p.Operation == operation; });
    StopWithRuntimeError(number, place->Segment, place->Offset);
}

// Makes StartDir current and gives the name to address the file by. The file lives in StartDir
// whatever happens: where StartDir cannot be made current, its full path is used instead.
std::string EnterStartDir(const std::string& startDir, const std::string& name) {
    if (ChangeDirectory(startDir) == 0)
        return name;
    return JoinPath(startDir, name, SystemPathStyle());
}

int WriteRecord(FileHandle file, const Record& record) {
    std::size_t transferred = 0;
    if (int error = WriteFile(file, record.data(), record.size(), transferred))
        return error;
    return transferred < record.size() ? ShortWrite : 0;
}

// Where the file's directory takes no new file, the old way still works: truncate the file and
// write it.
void RewriteInPlace(const std::string& name, const Record& record) {
    FileHandle file;
    if (int error = CreateFile(name, file))
        Stop(error, FileOperation::Create);
    if (int error = WriteRecord(file, record))
        Stop(error, FileOperation::Write);
    if (int error = CloseFile(file))
        Stop(error, FileOperation::Close);
}

[[noreturn]] void Abandon(FileHandle newFile, int error, FileOperation operation) {
    DiscardFile(newFile);
    Stop(error, operation);
}

// The file that "kv.cfg" stands for, links followed; the name itself where they cannot be.
std::string LinkedFile(const std::string& name) {
    std::string target;
    return ResolveLinks(name, target) == 0 ? target : name;
}

} // namespace

void LoadSettingsFile(const std::string& startDir, Settings& settings) {
    const std::string name = EnterStartDir(startDir, "kv.cfg");
    // What a save of an earlier run left when it was cut short goes before anything is read.
    RemoveLeftoversBeside(LinkedFile(name));
    if (FindFile(name, startDir).empty())
        return;

    FileHandle file;
    if (int error = OpenFile(name, file))
        Stop(error, FileOperation::Open);
    Record record{};
    std::size_t transferred = 0;
    if (int error = ReadFile(file, record.data(), record.size(), transferred))
        Stop(error, FileOperation::Read);
    if (transferred < record.size())
        Stop(ShortRead, FileOperation::Read);
    DecodeSettings(record, settings);
    if (int error = CloseFile(file))
        Stop(error, FileOperation::Close);
}

// The record goes to a new file beside the old one, which takes the old one's place only once it
// is on the disk whole: a failed save never costs the settings saved before, and a save cut short
// leaves no file behind. A linked kv.cfg stays a link: the file it points to is the one replaced,
// from a new file in its directory.
void SaveSettingsFile(const std::string& startDir, const Settings& settings) {
    const std::string name = EnterStartDir(startDir, "kv.cfg");
    const Record record = EncodeSettings(settings);
    std::string target;
    if (int error = ResolveLinks(name, target))
        Stop(error, FileOperation::Create);
    // The replacement alone would replace a read-only file, or a directory of that name.
    if (int error = CheckWritable(target))
        Stop(error, FileOperation::Create);

    FileHandle file;
    if (int error = CreateFileBeside(target, file)) {
        if (error != AccessDenied)
            Stop(error, FileOperation::Create);
        RewriteInPlace(target, record);
        return;
    }
    if (int error = WriteRecord(file, record))
        Abandon(file, error, FileOperation::Write);
    if (int error = FlushFile(file))
        Abandon(file, error, FileOperation::Flush);
    if (int error = CopyPermissions(target, file))
        Abandon(file, error, FileOperation::CopyPermissions);
    if (int error = ReplaceFileWith(target, file))
        Abandon(file, error, FileOperation::Rename);
    if (int error = CloseFile(file))
        Stop(error, FileOperation::Close);
}

} // namespace kronvel
