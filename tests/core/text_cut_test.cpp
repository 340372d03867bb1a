#include "core/text_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace kronvel {
namespace {

TEST(CutText, NeverEndsInsideACharacter) {
    const struct {
        std::string Text;
        std::size_t Bytes;
        std::string Cut;
    } cases[] = {
        {"kv.cfg", 10, "kv.cfg"},
        {"kv.cfg", 2, "kv"},
        {"kv.cfg", 0, ""},
        {"aé", 2, "a"}, // two bytes
        {"aé", 3, "aé"},
        {"a€", 2, "a"}, // three bytes
        {"a€", 3, "a"},
        {"a€b", 4, "a€"},
        {"a𝄞", 4, "a"}, // four bytes
        {"a𝄞b", 5, "a𝄞"},
        {"café\xE9s", 6, "café\xE9"},                    // a Latin-1 byte is a character of its own
        {"\xE9\xA9\xA9\xA9\xA9", 4, "\xE9\xA9\xA9\xA9"}, // a stray continuation too
        {"\x80\x80\x80\x80\x80", 3, "\x80\x80\x80"},
        {"é\x80", 2, "é"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutText(c.Text, c.Bytes), c.Cut) << c.Text << " to " << c.Bytes;
}

} // namespace
} // namespace kronvel
