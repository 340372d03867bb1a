#include "platform/path_form.h"

namespace kronvel {

// A Posix path has one form only.
std::string FittingPath(std::string_view path, std::size_t) {
    return std::string(path);
}

} // namespace kronvel
