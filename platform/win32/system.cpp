// Not built yet: the clock, the memory figures, directories, files, the wave device, the beep.
#include "platform/beep.h"
#include "platform/clock.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "platform/mci.h"
#include "platform/memory.h"

namespace kronvel {

bool MessageBeep(uint32_t) {
    return false;
}
// The reading is a constant, so two calls show no time passing between them.
ClockReading ReadClock() {
    return {0, 1, 1, 0, 0};
}
int64_t ReadFreeMemory() {
    return 0;
}
int64_t ReadLargestFreeBlock() {
    return 0;
}
PathStyle SystemPathStyle() {
    return PathStyle::Dos;
}
std::string GetCurrentDirectory() {
    return {};
}
int ChangeDirectory(const std::string&) {
    return 0;
}
// Completed here, ahead of the constructor and destructor, so that both are defined where the type
// is whole.
struct ListingRecord::State {};
ListingRecord::ListingRecord() = default;
ListingRecord::~ListingRecord() = default;
int FindFirstEntry(const char*, uint16_t, ListingRecord&) {
    return 18;
}
int FindNextEntry(ListingRecord&) {
    return 18;
}
std::string FindFile(const std::string&, const std::string&) {
    return {};
}
// The FileHandle reference is not written, here or in the two functions that create files; the
// caller's variable keeps what it held.
int OpenFile(const std::string&, FileHandle&) {
    return 2;
}
int CreateFile(const std::string&, FileHandle&) {
    return 5;
}
int CreateNewFile(const std::string&, FileHandle&) {
    return 5;
}
// Neither the buffer nor the count is touched, so a caller that reads the count must have set it
// beforehand.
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
int CheckWritable(const std::string&) {
    return 5;
}
int CopyPermissions(const std::string&, const std::string&) {
    return 0;
}
int RenameFile(const std::string&, const std::string&) {
    return 5;
}
int RemoveFile(const std::string&) {
    return 2;
}
// The parameter block behind the pointer is neither read nor filled, whatever the command.
uint32_t mciSendCommand(uint16_t, uint16_t, uint32_t, void*) {
    return MCIERR_HARDWARE;
}

} // namespace kronvel
