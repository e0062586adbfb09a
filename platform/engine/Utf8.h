#pragma once
// UTF-8 checks shared by everything that reads or writes text files.

#include <cstddef>
#include <string_view>

namespace VornEngine::Utf8 {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points past U+10FFFF.
bool IsValid(std::string_view text);
// The offset of the first byte that starts an ill-formed sequence, or npos when the text is well formed.
std::size_t FindInvalid(std::string_view text);

// The UTF-8 byte-order mark, which readers accept and skip.
inline constexpr std::string_view BOM = "\xEF\xBB\xBF";
inline std::string_view SkipBom(std::string_view text) {
  return text.starts_with(BOM) ? text.substr(BOM.size()) : text;
}

}  // namespace VornEngine::Utf8
