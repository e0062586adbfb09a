#pragma once
// The one JSON string form every writer of the project uses: quoted, escaping only what JSON requires (quote,
// backslash and control characters), everything else as raw UTF-8.

#include <string>
#include <string_view>

namespace VornEngine {

// Appends the text as a JSON string. Text that is not valid UTF-8 throws ArgumentException: JSON cannot carry it.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace VornEngine
