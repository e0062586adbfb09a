/*
 * Finds embedded GLSL programs by name and splices the shared files they include into one text.
 * Programs and shared files are searched by the same linear lookup, in which an empty view means
 * "not found", so a file embedded with no text counts as missing too. Included text is appended
 * without being scanned for further includes.
 */
#include "platform/graphics/ShaderSources.h"

#include <algorithm>

namespace VornEngine {

namespace {

std::string_view FindIn(std::span<const ShaderSources::Entry> entries, std::string_view name) {
  auto found =
      std::find_if(entries.begin(), entries.end(), [name](const ShaderSources::Entry& entry) { return entry.name == name; });
  return found == entries.end() ? std::string_view{} : found->text;
}

}  // namespace

// ---- Lookup ----

std::string_view ShaderSources::Find(std::string_view program) { return FindIn(All(), program); }

// ---- Assembly ----

bool ShaderSources::Expand(std::string_view program, std::string& text, std::string& error) {
  // A missing program leaves text untouched, while a failing include further down leaves it partly
  // filled.
  std::string_view source = Find(program);
  if (source.empty()) {
    error = "no program assets/shaders/" + std::string(program) + ".glsl was embedded";
    return false;
  }
  constexpr std::string_view kInclude = "#include \"";
  text = "#line 1 1\n";
  int lineNumber = 0;
  while (!source.empty()) {
    // A last line without a newline gives npos: the line is then all that remains, and the emptied
    // source ends the loop.
    std::size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    ++lineNumber;
    if (!line.starts_with(kInclude)) {
      text.append(line).append("\n");
      continue;
    }
    std::string_view path = line.substr(kInclude.size());
    // A missing closing quote, or a space after it, empties the path and so ends in the error
    // below.
    path = path.ends_with('"') ? path.substr(0, path.size() - 1) : std::string_view{};
    std::string_view shared = path.empty() ? std::string_view{} : FindIn(Shared(), path);
    if (shared.empty()) {
      error = "assets/shaders/" + std::string(program) + ".glsl line " + std::to_string(lineNumber) + " includes '" +
              std::string(line.substr(kInclude.size() - 1)) + "', which is no embedded file of assets/shaders/shared";
      return false;
    }
    text += "#line 1 2\n";
    text += shared;
    if (!shared.ends_with('\n')) text += "\n";
    text += "#line " + std::to_string(lineNumber + 1) + " 1\n";
  }
  return true;
}

}  // namespace VornEngine
