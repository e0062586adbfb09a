#include "app/documents/UIDocumentScript.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Exceptions.h"

namespace Tavrin {

namespace {

using Device::Files;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

struct NumberedName {
  std::string_view base;
  std::int64_t number = 0;
};

// "(.*?)( \d+)?$" with ASCII digits: a trailing run of digits after a blank is the number, when it fits and can
// still be counted past.
NumberedName Split(std::string_view name) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  if (digits == name.size() || digits == 0 || name[digits - 1] != ' ') return {Trim(name), 0};
  std::int64_t number = 0;
  const char* first = name.data() + digits;
  const char* last = name.data() + name.size();
  if (std::from_chars(first, last, number).ec != std::errc() || number == std::numeric_limits<std::int64_t>::max()) {
    return {Trim(name), 0};
  }
  return {Trim(name.substr(0, digits - 1)), number};
}

}  // namespace

std::string UIDocumentScript::GetNextFilename(const std::string& filePath) {
  const std::string folder = Files::GetDirectoryName(filePath).value_or("");
  const std::string name = Files::GetFileNameWithoutExtension(filePath);
  const NumberedName split = Split(name);
  for (std::int64_t count = split.number + 1;; ++count) {
    const std::string candidate = Files::Combine(folder, fmt::format("{0} {1}", split.base, count) + ".tavm");
    if (!Files::FileExists(candidate)) return candidate;
    if (count == std::numeric_limits<std::int64_t>::max()) break;
  }
  throw VornEngine::IOException("No free document name is left for " + filePath + ".");
}

std::string UIDocumentScript::GetNextFilenameNoPath(const std::string& file) {
  return GetNextFilename(Files::Combine(Device::AppFolders::Save(), file));
}

}  // namespace Tavrin
