/*
 * Judges and canonicalizes entry names by plain string scanning, with no state and no file system
 * access; callers run Problem first and build keys with Normalized afterwards.
 */
#include "platform/formats/ZipEntryName.h"

#include "platform/engine/Utf8.h"

namespace Formats::ZipEntryName {

std::string Problem(std::string_view name, bool directoryMark) {
  if (name.empty()) return "the name is empty";
  if (!VornEngine::Utf8::IsValid(name)) return "the name is not valid UTF-8";
  for (char c : name) {
    // Plain char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and pass for
    // a control character.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return "the name holds a control character";
  }
  if (name.front() == '/' || name.front() == '\\') return "the name is absolute";
  if (name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    return "the name starts with a drive";
  }
  std::string_view rest = name;
  // Only one separator is taken off, so "a//" becomes "a/" and is still refused for its empty last
  // segment.
  if (directoryMark && (rest.back() == '/' || rest.back() == '\\')) rest.remove_suffix(1);
  for (;;) {
    std::size_t end = rest.find_first_of("/\\");
    std::string_view segment = rest.substr(0, end);
    if (segment.empty()) return "the name has an empty segment";
    if (segment == "." || segment == "..") return "the name has a \"" + std::string(segment) + "\" segment";
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
}

std::string Normalized(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  if (!key.empty() && key.back() == '/') key.pop_back();
  return key;
}

}  // namespace Formats::ZipEntryName
