/*
 * Finds free names for new items by comparing lower-cased copies, and answers path questions from
 * the text of a path alone, without looking at the disk. Both name searches end in the one that
 * takes a TakenNames set; the list version only builds that set first. Nothing is kept between
 * calls, so a caller naming several items in turn has to Add each chosen name, with its extension,
 * before the next search.
 */
#include "core/PathHelper.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/formats/Guid.h"

namespace Arbelt::QvCommon {
namespace {

std::string Lower(std::string text) {
  // Goes through unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// The whole text must be one number that fits an int: "7a", an empty text and a lone "+" give
// nothing. from_chars takes no leading plus, so one is skipped first.
std::optional<int> ParseInt(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [last, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || last != end || begin == end) return std::nullopt;
  return value;
}

}  // namespace

PathHelper::TakenNames::TakenNames(const std::vector<std::string>& names) {
  for (const std::string& name : names) Add(name);
}

bool PathHelper::TakenNames::Contains(const std::string& name) const { return m_lower.contains(Lower(name)); }

void PathHelper::TakenNames::Add(const std::string& name) { m_lower.insert(Lower(name)); }

std::string PathHelper::GetUniqueName(const std::string& desiredName, const std::string& extension,
                                      const std::vector<std::string>& existingNames, bool noSpace) {
  if (existingNames.empty()) return desiredName;
  return GetUniqueName(desiredName, extension, TakenNames(existingNames), noSpace);
}

std::string PathHelper::GetUniqueName(const std::string& desiredName, const std::string& extension,
                                      const TakenNames& taken, bool noSpace) {
  if (!taken.Contains(desiredName + extension)) return desiredName;

  std::string stem = desiredName;
  // Wide, so counting on from the largest integer a name can end in does not overflow.
  std::int64_t n = 1;
  // "Cube 3" splits into the stem "Cube" and n = 3, so the first candidate repeats the taken name
  // and "Cube 4" follows; "Cube" has no number and starts at "Cube 1".
  std::size_t blank = desiredName.rfind(' ');
  std::string lastPart = blank == std::string::npos ? desiredName : desiredName.substr(blank + 1);
  if (std::optional<int> number = ParseInt(lastPart)) {
    n = *number;
    stem = desiredName.substr(0, desiredName.size() - lastPart.size());
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  }

  for (int i = 0; i < 10000; ++i, ++n) {
    std::string candidate = fmt::format("{0} {1}", stem, n);
    if (noSpace) candidate = WithoutBlanks(candidate);
    if (!taken.Contains(candidate + extension)) return candidate;
  }
  return stem + " " + Formats::Guid::NewGuid().ToString('N');
}

std::string PathHelper::RemoveInvalidFileNameCharacters(const std::string& name) {
  std::string result = name;
  std::erase_if(result, [](char c) { return c == '/' || c == '\0'; });
  return result;
}

bool PathHelper::IsPathRooted(const std::string& path) { return std::filesystem::path(path).has_root_directory(); }

std::string PathHelper::GetRelativePath(const std::string& file, const std::string& folder) {
  std::string base = folder;
  // An empty folder becomes "/", the root. Both paths are normalised first, so "/p/a/../b" against
  // "/p" gives "b".
  if (base.empty() || base.back() != '/') base += '/';
  std::filesystem::path relative =
      std::filesystem::path(file).lexically_normal().lexically_relative(std::filesystem::path(base).lexically_normal());
  return relative.string();
}

}  // namespace Arbelt::QvCommon
