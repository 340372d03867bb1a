#include "platform/directory.h"

#include "platform/native.h"

#include <algorithm>
#include <vector>

namespace kronvel {

namespace {

constexpr int NoMoreFiles = 18; // as DOS numbers it

// Where the listing goes on: after the name found last; where that name has gone, at its place,
// which the entry after it now takes.
std::size_t Resumed(const std::vector<native::ListedEntry>& entries, const ListingRecord& record) {
    const std::size_t read = std::min<std::size_t>(record.state.Read, entries.size());
    if (read > 0 && entries[read - 1].Name == record.Name)
        return read;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.Name == record.Name; });
    if (found != entries.end())
        return std::size_t(found - entries.begin()) + 1;
    return record.state.Read > 0 ? std::min<std::size_t>(record.state.Read - 1, entries.size())
                                 : read;
}

// The first matching entry from `from` on into the record; nothing more to go on with at the
// end.
int TakeFrom(const std::vector<native::ListedEntry>& entries, std::size_t from,
             ListingRecord& record) {
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (entries[i].Matches) {
            record.Name = entries[i].Name;
            record.state.Read = uint32_t(i + 1);
            return 0;
        }
    }
    record.state = {};
    return NoMoreFiles;
}

} // namespace

int FindFirstEntry(const char* pattern, uint16_t attributes, ListingRecord& record) {
    record.state = {GetCurrentDirectory(), pattern, attributes, 0};
    std::vector<native::ListedEntry> entries;
    if (int error = native::ListDirectory(record.state.Directory, pattern, attributes, entries)) {
        record.state = {};
        return error;
    }
    return TakeFrom(entries, 0, record);
}

int FindNextEntry(ListingRecord& record) {
    std::vector<native::ListedEntry> entries;
    if (record.state.Directory.empty() ||
        native::ListDirectory(record.state.Directory, record.state.Pattern, record.state.Attributes,
                              entries) != 0) {
        record.state = {};
        return NoMoreFiles;
    }
    return TakeFrom(entries, Resumed(entries, record), record);
}

} // namespace kronvel
