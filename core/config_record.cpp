/*
 * Turns Settings into a 128-byte record and back. One table of member pointers drives the flag
 * words in both directions, and both use the same offsets for the texts and the window position,
 * so what is encoded decodes to the same place. Decoding overwrites every field of the Settings it
 * is given.
 */
#include "core/config_record.h"

#include <algorithm>

namespace kronvel {
namespace {

// Offsets in the record; the two reserved stretches (98–99 and 104–127) are written as 0.
constexpr std::size_t FlagsOffset = 0;
// Twelve two-byte flags fill bytes 0–23, the 6-byte interval text 24–29 and the 68-byte path
// 30–97. Resizing either buffer in Settings shifts or overlaps what follows and makes existing
// records unreadable.
constexpr std::size_t IntervalTextOffset = 24;
constexpr std::size_t WavePathOffset = 30;
constexpr std::size_t WindowXOffset = 100;
constexpr std::size_t WindowYOffset = 102;

using Record = std::array<uint8_t, RecordSize>;
using RecordView = std::span<const uint8_t, RecordSize>;

// The twelve flag words, in record order.
constexpr uint16_t Settings::*Flags[] = {
    &Settings::ShowDate,         &Settings::ShowMonth,      &Settings::ShowDay,
    &Settings::ShowTime,         &Settings::ShowAmPm,       &Settings::ShowMemory,
    &Settings::ShowLargestBlock, &Settings::ChimeOff,       &Settings::ChimeHourly,
    &Settings::ChimeEvery,       &Settings::RandomizeWaves, &Settings::AlwaysOnTop,
};

void PutWord(Record& record, std::size_t offset, uint16_t value) {
    record[offset] = static_cast<uint8_t>(value & 0xFF);
    record[offset + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t GetWord(RecordView record, std::size_t offset) {
    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234.
    return static_cast<uint16_t>(record[offset] | record[offset + 1] << 8);
}

template <std::size_t Size>
void PutText(Record& record, std::size_t offset, const char (&text)[Size]) {
    // The whole buffer is copied, including whatever stands after the terminator.
    std::copy_n(reinterpret_cast<const uint8_t*>(text), Size, record.begin() + offset);
}

// A field without a terminator of its own gets one in its last byte, so no reader runs past it.
template <std::size_t Size>
void GetText(RecordView record, std::size_t offset, char (&text)[Size]) {
    std::copy_n(record.begin() + offset, Size, reinterpret_cast<uint8_t*>(text));
    if (std::find(text, text + Size, '\0') == text + Size)
        text[Size - 1] = '\0';
}

} // namespace

std::array<uint8_t, RecordSize> EncodeSettings(const Settings& settings) {
    // Zeroing here is what fills the reserved stretches, since nothing below writes to them.
    Record record{};
    for (std::size_t i = 0; i < std::size(Flags); ++i)
        PutWord(record, FlagsOffset + 2 * i, settings.*Flags[i]);
    PutText(record, IntervalTextOffset, settings.IntervalText);
    PutText(record, WavePathOffset, settings.WavePath);
    PutWord(record, WindowXOffset, static_cast<uint16_t>(settings.WindowX));
    PutWord(record, WindowYOffset, static_cast<uint16_t>(settings.WindowY));
    return record;
}

void DecodeSettings(std::span<const uint8_t, RecordSize> record, Settings& settings) {
    for (std::size_t i = 0; i < std::size(Flags); ++i)
        settings.*Flags[i] = GetWord(record, FlagsOffset + 2 * i);
    GetText(record, IntervalTextOffset, settings.IntervalText);
    GetText(record, WavePathOffset, settings.WavePath);
    // Negative positions survive the trip through an unsigned word: -1 is stored as FF FF and read
    // back as -1.
    settings.WindowX = static_cast<int16_t>(GetWord(record, WindowXOffset));
    settings.WindowY = static_cast<int16_t>(GetWord(record, WindowYOffset));
}

} // namespace kronvel
