// Not built yet: files, the wave device, the beep.
#include "platform/beep.h"
#include "platform/files.h"
#include "platform/mci.h"

namespace kronvel {

bool MessageBeep(uint32_t) {
    return false;
}
std::string FindFile(const std::string&, const std::string&) {
    return {};
}
int OpenFile(const std::string&, FileHandle&) {
    return 2;
}
int CreateFile(const std::string&, FileHandle&) {
    return 5;
}
int ReadFile(FileHandle, void*, std::size_t, std::size_t&) {
    return 6;
}
int WriteFile(FileHandle, const void*, std::size_t, std::size_t&) {
    return 6;
}
int FlushFile(FileHandle) {
    return 6;
}
int CloseFile(FileHandle) {
    return 6;
}
int ResolveLinks(const std::string&, std::string&) {
    return 3;
}
int CheckWritable(const std::string&) {
    return 5;
}
int CreateFileBeside(const std::string&, std::string&, FileHandle&) {
    return 5;
}
int CopyPermissions(const std::string&, const std::string&) {
    return 0;
}
int ReplaceFileWith(const std::string&, const std::string&) {
    return 5;
}
int RemoveFile(const std::string&) {
    return 2;
}
uint32_t mciSendCommand(uint16_t, uint16_t, uint32_t, void*) {
    return MCIERR_HARDWARE;
}

} // namespace kronvel
