/*
 * Stands in for the directory calls and the MCI wave device with data held in memory, and writes a
 * line into Calls at the start of each overridden call, even one that then fails. A test first
 * fills Directories through AddDirectory; ChangeDirectory then picks the current one, which both a
 * new listing and an MCI_OPEN consult. A listing keeps its position in the caller's record, so the
 * class itself holds no listing state. The logged texts are exact, so tests that compare them
 * depend on the formats built here.
 */
#include "tests/sound/recording_wave_services.h"

#include "platform/mci.h"

#include <algorithm>
#include <cstdio>

namespace kronvel {
namespace {

constexpr int NoSuchDirectory = 3;
constexpr int NoMoreEntries = 18;
// Given both for the command set to fail and for an open whose file is absent, so the result alone
// doesn't tell a caller which it was.
constexpr uint32_t DeviceError = 263;

std::string Hex(uint32_t value, int digits) {
    char text[16];
    // The width is a minimum: 5 with two digits gives 0x05, while a larger value takes the digits
    // it needs, at most eight, which fit the buffer.
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// Appended to, not inserted before: GCC 12 at -O3 takes a text put in front of a string for
// an overlapping copy (-Wrestrict).
std::string Text(const char* text) {
    return text ? std::string("\"").append(text).append("\"") : "null";
}

const char* CommandName(uint16_t command) {
    switch (command) {
    case MCI_OPEN:
        return "MCI_OPEN";
    case MCI_SET:
        return "MCI_SET";
    case MCI_PLAY:
        return "MCI_PLAY";
    case MCI_STOP:
        return "MCI_STOP";
    case MCI_CLOSE:
        return "MCI_CLOSE";
    }
    return "unknown command";
}

} // namespace

void RecordingWaveServices::AddDirectory(const std::string& path,
                                         std::vector<std::string> entries) {
    Directories[path] = std::move(entries);
}

int RecordingWaveServices::ChangeDirectory(const std::string& directory) {
    Calls.push_back("ChangeDirectory " + directory);
    if (directory.empty())
        return 0;
    if (!Directories.contains(directory))
        return NoSuchDirectory;
    // Reached only for a directory that was added; a failed change leaves the current one as it
    // was.
    CurrentDirectory = directory;
    return 0;
}

int RecordingWaveServices::FindFirstEntry(const char* pattern, uint16_t attributes,
                                          ListingRecord& record) {
    Calls.push_back("FindFirstEntry " + std::string(pattern) + " " + Hex(attributes, 2));
    // The directory is copied into the record, so a later ChangeDirectory doesn't redirect this
    // listing. The pattern and attributes are kept but filter nothing: the entries were given as
    // matches already.
    record.state = {CurrentDirectory, pattern, attributes, 0};
    return Step(record);
}

int RecordingWaveServices::FindNextEntry(ListingRecord& record) {
    Calls.push_back("FindNextEntry");
    return Step(record);
}

// Like the platform's, the listing stays in the directory where it began.
int RecordingWaveServices::Step(ListingRecord& record) {
    // An empty directory name marks a record that no FindFirstEntry has begun.
    if (record.state.Directory.empty())
        return NoMoreEntries;
    const std::vector<std::string>& entries = Directories[record.state.Directory];
    if (record.state.Read >= entries.size())
        return NoMoreEntries;
    std::string name = entries[record.state.Read++];
    // The mark of a subdirectory is taken off a copy, so "sub/" is listed as "sub" while the
    // stored entry keeps its slash.
    if (name.ends_with('/'))
        name.pop_back();
    record.Name = name;
    return 0;
}

bool RecordingWaveServices::IsFile(const std::string& name) const {
    auto directory = Directories.find(CurrentDirectory);
    // Compares with the stored entries, slash included: asking for "sub" doesn't find "sub/", so a
    // listed subdirectory can't be opened as a wave file.
    return !name.empty() && directory != Directories.end() &&
           std::ranges::find(directory->second, name) != directory->second.end();
}

std::string RecordingWaveServices::Describe(uint16_t command, const void* params) const {
    // The command alone decides which structure params is read as, and each case reads through it,
    // so every command needs a parameter block, MCI_STOP and MCI_CLOSE too.
    switch (command) {
    case MCI_OPEN: {
        const auto& open = *static_cast<const MCI_OPEN_PARMS*>(params);
        return "callback=" + Hex(open.dwCallback, 8) + " id=" + std::to_string(open.wDeviceID) +
               " reserved=" + std::to_string(open.wReserved0) +
               " type=" + Text(open.lpstrDeviceType) + " element=" + Text(open.lpstrElementName) +
               " alias=" + Text(open.lpstrAlias);
    }
    case MCI_SET: {
        const auto& set = *static_cast<const MCI_SET_PARMS*>(params);
        return "callback=" + Hex(set.dwCallback, 8) + " format=" + std::to_string(set.dwTimeFormat);
    }
    case MCI_PLAY: {
        const auto& play = *static_cast<const MCI_PLAY_PARMS*>(params);
        return "callback=" + Hex(play.dwCallback, 8) + " from=" + std::to_string(play.dwFrom) +
               " to=" + std::to_string(play.dwTo);
    }
    default:
        return "callback=" + Hex(static_cast<const MCI_GENERIC_PARMS*>(params)->dwCallback, 8);
    }
}

uint32_t RecordingWaveServices::mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags,
                                               void* params) {
    // Logged before the open below writes its device id, so the text shows the block as the caller
    // filled it.
    Calls.push_back(std::string(CommandName(command)) + " " + std::to_string(deviceId) + " " +
                    Hex(flags, 4) + " " + Describe(command, params));
    if (command == MCI_OPEN) {
        auto& open = *static_cast<MCI_OPEN_PARMS*>(params);
        if (command == FailingCommand || !open.lpstrElementName || !IsFile(open.lpstrElementName))
            return DeviceError;
        // Only an open that succeeds uses up an id: with the initial value the first gets 7 and
        // the next 8.
        open.wDeviceID = NextDeviceId++;
        return 0;
    }
    return command == FailingCommand ? DeviceError : 0;
}

bool RecordingWaveServices::MessageBeep(uint32_t type) {
    Calls.push_back("MessageBeep " + std::to_string(type));
    return true;
}

} // namespace kronvel
