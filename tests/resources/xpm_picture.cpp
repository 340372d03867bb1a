/*
 * Parses XPM text into a table of colour names: first the header, then the colour lines, then one
 * string for each row of pixels.
 */
#include "tests/resources/xpm_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace kronvel {

XpmPicture ReadXpm(const char* const* xpm) {
    XpmPicture picture;
    int charsPerPixel = 0;
    std::istringstream(xpm[0]) >> picture.Width >> picture.Height >> picture.Colours >>
        charsPerPixel;
    EXPECT_EQ(charsPerPixel, 1);
    std::map<char, std::string> colours;
    for (int i = 0; i < picture.Colours; ++i) {
        std::string line = xpm[1 + i];
        // A line such as "X c #FF0000" maps the key X to "#FF0000".
        EXPECT_EQ(line.substr(1, 3), " c ") << line;
        colours[line[0]] = line.substr(4);
    }
    for (int y = 0; y < picture.Height; ++y) {
        // Rows follow the header and the colours: with 3 colours, row 0 is xpm[4].
        std::string row = xpm[1 + picture.Colours + y];
        EXPECT_EQ(int(row.size()), picture.Width) << "row " << y;
        auto& pixels = picture.Pixels.emplace_back();
        for (char key : row) {
            EXPECT_TRUE(colours.contains(key)) << "key '" << key << "' in row " << y;
            // An unknown key adds an empty name, so the row keeps its length.
            pixels.push_back(colours[key]);
        }
    }
    return picture;
}

} // namespace kronvel
