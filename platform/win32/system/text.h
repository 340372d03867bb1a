#pragma once
// Internal: texts cross into the Windows API as UTF-16 and come back as UTF-8, so that the
// program holds UTF-8 on every system, whatever the active code page.
#include <string>
#include <string_view>

namespace kronvel {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace kronvel
