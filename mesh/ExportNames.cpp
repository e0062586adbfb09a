/*
 * Makes and shortens file names as UTF-8 bytes, without state: one function replaces characters,
 * the other two cut, by code points or by bytes, and only where a code point starts.
 */
#include "mesh/ExportNames.h"

#include <algorithm>

#include "platform/device/Files.h"

namespace Arbelt::PlykitIntegration::ExportNames {

namespace {

// UTF-8 continuation bytes read 10xxxxxx: of "é" (C3 A9), A9 is one and C3 is not.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// ".obj", ".mtl", ".png", ".zip".
constexpr std::size_t kExtensionBytes = 4;

}  // namespace

std::string Safe(std::string_view name, std::string_view fallback) {
  if (name.empty()) return std::string(fallback);
  const std::vector<char>& invalid = Device::Files::PortableInvalidFileNameChars();
  std::string safe(name);
  for (char& c : safe)
    if (c == ' ' || std::find(invalid.begin(), invalid.end(), c) != invalid.end()) c = '_';
  // A name of dots alone would still mean this folder or its parent.
  if (safe.find_first_not_of('.') == std::string::npos) safe = std::string(safe.size(), '_');
  return safe;
}

std::string CutToCodePoints(std::string_view name, std::size_t codePoints) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsContinuation(name[i])) continue;
    // Here i is the first byte of the code point too many: "aéb" cut to 2 stops at byte 3 and
    // gives "aé".
    if (count == codePoints) return std::string(name.substr(0, i));
    ++count;
  }
  return std::string(name);
}

std::string FitFileName(std::string_view name) {
  const std::size_t limit = Device::Files::MAX_NAME_BYTES - kExtensionBytes;
  if (name.size() <= limit) return std::string(name);
  // The first byte dropped; if it continues a character, the cut moves back to that character's
  // lead byte.
  std::size_t end = limit;
  while (end > 0 && IsContinuation(name[end])) --end;
  return std::string(name.substr(0, end));
}

}  // namespace Arbelt::PlykitIntegration::ExportNames
