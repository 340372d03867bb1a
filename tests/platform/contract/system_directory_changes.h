#pragma once
// Changes of the current directory one after another, for the directory tests on every system.
#include "platform/directory.h"

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <span>
#include <string>

namespace kronvel {

// A text given to ChangeDirectory, what it returns, and the current directory after it.
struct DirectoryChange {
    std::string Text;
    int Result;
    std::filesystem::path Current;
};

// Each change from where the one before it left.
inline void ExpectChanges(std::span<const DirectoryChange> changes) {
    for (const DirectoryChange& c : changes) {
        EXPECT_EQ(ChangeDirectory(c.Text), c.Result) << '"' << c.Text << '"';
        EXPECT_EQ(GetCurrentDirectory(), Utf8(c.Current)) << '"' << c.Text << '"';
    }
}

} // namespace kronvel
