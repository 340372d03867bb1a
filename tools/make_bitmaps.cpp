// Draws the pictures of the bar's buttons, the logo and the banner, and writes them as XPM
// files into the directory given as the only argument. The XPM files are what the program
// carries; run this again only to redraw them.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kronvel {
namespace {

// The sixteen colours of a 4-bit picture, each with the key it has in every XPM file.
struct PaletteEntry {
    char Key;
    const char* Rgb;
};

constexpr PaletteEntry Palette[] = {
    {'k', "#000000"}, {'m', "#800000"}, {'g', "#008000"}, {'o', "#808000"},
    {'n', "#000080"}, {'p', "#800080"}, {'t', "#008080"}, {'l', "#C0C0C0"},
    {'d', "#808080"}, {'r', "#FF0000"}, {'G', "#00FF00"}, {'y', "#FFFF00"},
    {'b', "#0000FF"}, {'M', "#FF00FF"}, {'c', "#00FFFF"}, {'w', "#FFFFFF"},
};

constexpr char Black = 'k', Navy = 'n', LightGrey = 'l', DarkGrey = 'd', Red = 'r', Yellow = 'y',
               White = 'w';

// A glyph is lines of '#' (ink) and '.' (nothing), written under each other in a raw string
// that starts with a line break.
using Glyph = std::string_view;

int GlyphWidth(Glyph glyph) {
    return int(glyph.find('\n', 1)) - 1;
}

class Picture {
  public:
    Picture(int width, int height, char ground)
        : width(width), height(height), pixels(height, std::string(width, ground)) {}

    int Width() const { return width; }

    void Set(int x, int y, char colour) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels[y][x] = colour;
    }

    // Fills x0..x1, y0..y1, both ends included.
    void Fill(int x0, int y0, int x1, int y1, char colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, colour);
    }

    // Each ink dot of the glyph becomes a square of scale x scale pixels.
    void Stamp(Glyph glyph, int x, int y, int scale, char colour) {
        int row = -1, column = 0;
        for (char dot : glyph) {
            if (dot == '\n') {
                ++row;
                column = 0;
                continue;
            }
            if (dot == '#')
                Fill(x + column * scale, y + row * scale, x + (column + 1) * scale - 1,
                     y + (row + 1) * scale - 1, colour);
            ++column;
        }
    }

    bool Write(const std::string& directory, const std::string& name) const {
        std::FILE* file = std::fopen((directory + "/" + name + ".xpm").c_str(), "w");
        if (!file)
            return false;
        std::vector<const PaletteEntry*> used;
        for (const PaletteEntry& entry : Palette)
            for (const std::string& row : pixels)
                if (row.find(entry.Key) != std::string::npos) {
                    used.push_back(&entry);
                    break;
                }
        std::fprintf(file, "/* XPM */\nstatic const char* const %s_xpm[] = {\n", name.c_str());
        std::fprintf(file, "\"%d %d %zu 1\",\n", width, height, used.size());
        for (const PaletteEntry* entry : used)
            std::fprintf(file, "\"%c c %s\",\n", entry->Key, entry->Rgb);
        for (int y = 0; y < height; ++y)
            std::fprintf(file, "\"%s\"%s\n", pixels[y].c_str(), y + 1 < height ? "," : "};");
        return std::fclose(file) == 0;
    }

  private:
    int width, height;
    std::vector<std::string> pixels;
};

// The button letters fill the square x 5-11, y 5-11.
constexpr Glyph LetterA = R"(
..###..
.##.##.
##...##
##...##
#######
##...##
##...##)";
constexpr Glyph LetterC = R"(
.#####.
##...##
##.....
##.....
##.....
##...##
.#####.)";
constexpr Glyph LetterX = R"(
##...##
##...##
.##.##.
..###..
.##.##.
##...##
##...##)";

constexpr int ButtonSize = 17, LetterPlace = 5;

// Raised: black outline, two pixels of white top and left, two of dark grey bottom and right;
// where the two edges meet in a corner, the diagonal divides them.
Picture NormalButton(Glyph letter) {
    Picture picture(ButtonSize, ButtonSize, LightGrey);
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) {
            bool light = x <= 2 || y <= 2;
            bool dark = x >= 14 || y >= 14;
            if (light && dark)
                picture.Set(x, y, x + y <= 15 ? White : DarkGrey);
            else if (light)
                picture.Set(x, y, White);
            else if (dark)
                picture.Set(x, y, DarkGrey);
        }
    picture.Fill(0, 0, 16, 0, Black);
    picture.Fill(0, 16, 16, 16, Black);
    picture.Fill(0, 0, 0, 16, Black);
    picture.Fill(16, 0, 16, 16, Black);
    picture.Stamp(letter, LetterPlace, LetterPlace, 1, Red);
    return picture;
}

// Pressed: one pixel of dark grey top and left, and the letter's dark grey shadow behind it.
Picture PressedButton(Glyph letter) {
    Picture picture(ButtonSize, ButtonSize, LightGrey);
    picture.Fill(1, 1, 15, 1, DarkGrey);
    picture.Fill(1, 1, 1, 15, DarkGrey);
    picture.Fill(0, 0, 16, 0, Black);
    picture.Fill(0, 16, 16, 16, Black);
    picture.Fill(0, 0, 0, 16, Black);
    picture.Fill(16, 0, 16, 16, Black);
    picture.Stamp(letter, LetterPlace + 2, LetterPlace + 2, 1, DarkGrey);
    picture.Stamp(letter, LetterPlace, LetterPlace, 1, Red);
    return picture;
}

// Capitals five dots wide and seven high, for the logo.
constexpr Glyph SmallK = R"(
#...#
#..#.
#.#..
##...
#.#..
#..#.
#...#)";
constexpr Glyph SmallR = R"(
####.
#...#
#...#
####.
#.#..
#..#.
#...#)";
constexpr Glyph SmallO = R"(
.###.
#...#
#...#
#...#
#...#
#...#
.###.)";
constexpr Glyph SmallN = R"(
#...#
##..#
##..#
#.#.#
#..##
#..##
#...#)";
constexpr Glyph SmallV = R"(
#...#
#...#
#...#
#...#
.#.#.
.#.#.
..#..)";
constexpr Glyph SmallE = R"(
#####
#....
#....
####.
#....
#....
#####)";
constexpr Glyph SmallL = R"(
#....
#....
#....
#....
#....
#....
#####)";

// Letters one dot apart, the word centred across the picture.
void StampCentred(Picture& picture, std::initializer_list<Glyph> word, int y, char colour) {
    int wordWidth = -1;
    for (Glyph glyph : word)
        wordWidth += GlyphWidth(glyph) + 1;
    int x = (picture.Width() - wordWidth) / 2;
    for (Glyph glyph : word) {
        picture.Stamp(glyph, x, y, 1, colour);
        x += GlyphWidth(glyph) + 1;
    }
}

// "KRON" over a small picture of the bar over "VEL".
Picture Logo() {
    constexpr int Size = 32;
    Picture picture(Size, Size, Black);
    StampCentred(picture, {SmallK, SmallR, SmallO, SmallN}, 3, Yellow);
    picture.Fill(1, 12, 30, 19, LightGrey);
    picture.Fill(1, 12, 30, 12, White);
    picture.Fill(1, 12, 1, 19, White);
    picture.Fill(1, 19, 30, 19, DarkGrey);
    picture.Fill(30, 13, 30, 19, DarkGrey);
    picture.Fill(4, 15, 17, 16, Red);
    for (int x : {20, 23, 26})
        picture.Fill(x, 15, x + 1, 16, Red);
    StampCentred(picture, {SmallV, SmallE, SmallL}, 22, Yellow);
    return picture;
}

// The name in a capital nine dots high and small letters six high, drawn three times larger.
constexpr Glyph BigK = R"(
#....#
#...#.
#..#..
#.#...
##....
#.#...
#..#..
#...#.
#....#)";
constexpr Glyph BigR = R"(
.....
.....
.....
#.##.
##..#
#....
#....
#....
#....)";
constexpr Glyph BigO = R"(
.....
.....
.....
.###.
#...#
#...#
#...#
#...#
.###.)";
constexpr Glyph BigN = R"(
.....
.....
.....
#.##.
##..#
#...#
#...#
#...#
#...#)";
constexpr Glyph BigV = R"(
.....
.....
.....
#...#
#...#
#...#
.#.#.
.#.#.
..#..)";
constexpr Glyph BigE = R"(
.....
.....
.....
.###.
#...#
#####
#....
#...#
.###.)";
constexpr Glyph BigL = R"(
#
#
#
#
#
#
#
#
#)";

Picture Banner() {
    constexpr int Scale = 3, Shadow = 2, Left = 10, Top = 6;
    Picture picture(187, 40, Navy);
    for (auto [offset, colour] : {std::pair{Shadow, Black}, std::pair{0, Yellow}}) {
        int x = Left + offset;
        for (Glyph glyph : {BigK, BigR, BigO, BigN, BigV, BigE, BigL}) {
            picture.Stamp(glyph, x, Top + offset, Scale, colour);
            x += (GlyphWidth(glyph) + 1) * Scale;
        }
    }
    return picture;
}

} // namespace
} // namespace kronvel

int main(int argc, char** argv) {
    using namespace kronvel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s directory\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    const std::pair<std::string, Picture> pictures[] = {
        {"about", NormalButton(LetterA)},
        {"about_pressed", PressedButton(LetterA)},
        {"setup", NormalButton(LetterC)},
        {"setup_pressed", PressedButton(LetterC)},
        {"close", NormalButton(LetterX)},
        {"close_pressed", PressedButton(LetterX)},
        {"logo", Logo()},
        {"banner", Banner()},
    };
    for (const auto& [name, picture] : pictures)
        if (!picture.Write(directory, name)) {
            std::perror(name.c_str());
            return 1;
        }
    return 0;
}
