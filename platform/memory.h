#pragma once
#include <cstdint>

namespace kronvel {

// All that programs can still be given, in bytes.
int64_t ReadFreeMemory();
// The largest block that can be had without paging, in bytes. Asked for right after the free
// memory, it comes from the same reading of the system's figures.
int64_t ReadLargestFreeBlock();

} // namespace kronvel
