#pragma once
// Internal: records behind 16-bit handles, for the window objects and a backend's drawing
// objects and contexts. A new record gets a handle that no live record has, and never 0.
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace kronvel {

template <typename Record> class HandleTable {
  public:
    uint16_t Add(Record record) {
        while (next == 0 || records.contains(next)) {
            ++next;
        }
        records.emplace(next, std::move(record));
        return next++;
    }

    // nullptr for a handle that names no record (any more).
    Record* Find(uint16_t handle) {
        const auto found = records.find(handle);
        return found == records.end() ? nullptr : &found->second;
    }

    bool Remove(uint16_t handle) { return records.erase(handle) > 0; }

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

  private:
    std::unordered_map<uint16_t, Record> records;
    uint16_t next = 1;
};

} // namespace kronvel
