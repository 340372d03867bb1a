/*
 * Plays the user by running command-line tools and reading their output. Run starts a command and
 * yields its output only if it exits with 0; the window search, the input and the capture all go
 * through it. ActOn finds the window, focuses it and then sends its commands in order, while
 * Capture turns a screenshot into RGB bytes that Picture::At indexes.
 */
#include "tests/support/dialog_driver.h"

#include <cstdio>
#include <memory>

namespace kronvel::test {

namespace {

std::optional<std::string> Run(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return std::nullopt;
    std::string output;
    char chunk[4096];
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe.get())) > 0;)
        output.append(chunk, n);
    // release() hands the pipe over, so it is closed once, here, where the exit status can be
    // read; the deleter serves only an early exit by exception.
    if (pclose(pipe.release()) != 0)
        return std::nullopt;
    return output;
}

} // namespace

std::optional<std::string> Xdotool(const std::string& arguments) {
    // When the time is up, timeout exits with a nonzero status, which Run turns into no result.
    return Run("timeout 30 xdotool " + arguments);
}

std::optional<std::string> WindowNamed(const std::string& caption) {
    auto found = Xdotool("search --sync --onlyvisible --name '^" + caption + "$'");
    if (!found || found->empty())
        return std::nullopt;
    return found->substr(0, found->find('\n'));
}

// The commands run without the window chain: chained, xdotool would send the keys as synthetic
// events to the window instead of typing them on the keyboard.
bool ActOn(const std::string& caption, const std::vector<std::string>& commands) {
    const auto window = WindowNamed(caption);
    // Tests whether the command succeeded, not whether it printed something.
    if (!window || !Xdotool("windowfocus --sync " + *window))
        return false;
    for (std::string command : commands) {
        // Replaces each %1 in this copy of the command; the window id is a plain number, so the
        // search comes to an end.
        for (std::size_t at; (at = command.find("%1")) != std::string::npos;)
            command.replace(at, 2, *window);
        if (!Xdotool(command + " >/dev/null"))
            return false;
    }
    return true;
}

uint32_t Picture::At(int x, int y) const {
    // Three bytes a pixel: in a picture 100 wide, (2, 1) starts at (100 + 2) * 3 = 306. Both
    // coordinates must lie inside the picture.
    const std::size_t i = (std::size_t(y) * std::size_t(Width) + std::size_t(x)) * 3;
    return uint32_t(Rgb[i]) << 16 | uint32_t(Rgb[i + 1]) << 8 | Rgb[i + 2];
}

std::optional<Picture> Capture(const std::string& windowId, const std::string& path) {
    if (!Run("import -window " + windowId + " " + path))
        return std::nullopt;
    const auto ppm = Run("convert " + path + " -depth 8 ppm:-");
    Picture picture;
    int offset = 0;
    if (!ppm ||
        std::sscanf(ppm->c_str(), "P6 %d %d 255%n", &picture.Width, &picture.Height, &offset) != 2)
        return std::nullopt;
    const std::size_t size = std::size_t(picture.Width) * std::size_t(picture.Height) * 3;
    // Refuses output cut short: a 4 by 2 picture needs 10 + 1 + 24 bytes.
    if (ppm->size() < std::size_t(offset) + 1 + size)
        return std::nullopt;
    picture.Rgb.assign(ppm->begin() + offset + 1, ppm->begin() + offset + 1 + long(size));
    return picture;
}

} // namespace kronvel::test
