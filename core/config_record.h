#pragma once
// The 128-byte image of Settings that "kv.cfg" holds, little-endian whatever the host.
#include "core/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kronvel {

inline constexpr std::size_t RecordSize = 128;

std::array<uint8_t, RecordSize> EncodeSettings(const Settings& settings);
void DecodeSettings(std::span<const uint8_t, RecordSize> record, Settings& settings);

} // namespace kronvel
