/*
 * Works on paths as plain text and lists folders. Only the listing touches the disk, apart from
 * GetFullPath, which needs the current folder to complete a relative path. Both listing calls
 * share one helper, which makes the folder absolute, reads its entries, keeps those of the wanted
 * kind that MatchesPattern accepts, and sorts them. The name checks come in two strengths: one
 * throws for a name that cannot be joined to a folder, the other answers false for a name a user
 * should not pick.
 */
#include "platform/device/Files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/device/FileError.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace Device {

namespace fs = std::filesystem;

namespace {

// The cast matters where char is signed: bytes of a multi-byte UTF-8 character would be negative
// there and count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Bytes of the UTF-8 sequence that starts at `at`; a stray byte counts as one, so bad text still makes progress.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  for (std::size_t i = 1; i < length; ++i) {
    // A sequence cut short counts only the bytes that belong to it: C3 A9 gives 2, but C3 followed
    // by "x" gives 1, so the "x" is still matched on its own.
    if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return i;
  }
  return length;
}

fs::path ToNativePath(std::string_view path) { return fs::path(std::u8string(path.begin(), path.end())); }

std::string ToText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::vector<std::string> List(std::string_view folder, std::string_view pattern, bool directories) {
  // Children are built on this root, so the results are absolute even for a relative folder; an
  // empty folder name throws ArgumentException here.
  const fs::path root = ToNativePath(Files::GetFullPath(folder));
  std::error_code error;
  fs::directory_iterator it(root, error);
  if (error) ThrowFileError(error, ToText(root), FileErrorSubject::Directory);
  std::vector<std::string> found;
  // A failed increment turns the iterator into the end one, so the loop stops quietly and the
  // error has to be checked after it.
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    // Links are listed as what they point at; a dangling one counts as a file.
    std::error_code kindError;
    if (it->is_directory(kindError) != directories) continue;
    std::string name = ToText(it->path().filename());
    if (Files::MatchesPattern(name, pattern)) found.push_back(ToText(it->path()));
  }
  if (error) ThrowFileError(error, ToText(root), FileErrorSubject::Directory);
  // Directory iteration has no set order; comparing bytes makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

// ---- Joining and checking names ----

std::string Files::Combine(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || IsPathRooted(b)) return std::string(b);
  std::string joined(a);
  if (joined.back() != '/') joined += '/';
  joined += b;
  return joined;
}

std::string Files::ChildPath(std::string_view folder, std::string_view name) {
  auto refuse = [&](const std::string& why) {
    throw VornEngine::ArgumentException("The file name \"" + std::string(name) + "\" " + why + ".", "name");
  };
  if (name.empty()) refuse("is empty");
  if (name == "." || name == "..") refuse("names a folder, not a file in it");
  if (name.size() > MAX_NAME_BYTES) refuse("is longer than " + std::to_string(MAX_NAME_BYTES) + " bytes");
  for (char c : name) {
    if (c == '/' || c == '\\') refuse("holds a path separator");
    if (IsControl(c)) refuse("holds a control character");
  }
  // A name without "/" is never rooted, so Combine cannot drop the folder in favour of it.
  return Combine(folder, name);
}

bool Files::IsTypableName(std::string_view name, std::size_t maxBytes) {
  const bool blank = std::all_of(name.begin(), name.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
  // An empty name counts as blank too, since all_of is true for no characters.
  if (blank || name.size() > maxBytes || !VornEngine::Utf8::IsValid(name)) return false;
  const std::vector<char>& refused = PortableInvalidFileNameChars();
  return std::none_of(name.begin(), name.end(), [&](char c) {
    // IsControl adds DEL (0x7f), which the refused list lacks.
    return IsControl(c) || std::find(refused.begin(), refused.end(), c) != refused.end();
  });
}

// ---- Name parts ----

std::string Files::GetFileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Files::GetFileNameWithoutExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Files::GetExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const std::size_t dot = name.rfind('.');
  // A dot at the very end gives no extension: "a." yields "", while "a.tar.gz" yields ".gz".
  if (dot == std::string::npos || dot + 1 == name.size()) return {};
  return name.substr(dot);
}

std::optional<std::string> Files::GetDirectoryName(std::string_view path) {
  if (path.empty() || path.find_first_not_of('/') == std::string_view::npos) return std::nullopt;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  // Drops a whole run of slashes before the last part: "/a//b" gives "/a". A trailing slash is
  // itself the last one, so "a/b/" gives "a/b".
  const std::size_t end = path.substr(0, slash).find_last_not_of('/');
  if (end == std::string_view::npos) return std::string("/");
  return std::string(path.substr(0, end + 1));
}

std::string Files::GetPathRoot(std::string_view path) { return IsPathRooted(path) ? "/" : ""; }

bool Files::IsPathRooted(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string Files::GetFullPath(std::string_view path) {
  if (path.empty()) throw VornEngine::ArgumentException("The path is empty.", "path");
  // System calls take the path as a C string, which a NUL would cut short.
  if (path.find('\0') != std::string_view::npos) {
    throw VornEngine::ArgumentException("The path holds a NUL character.", "path");
  }
  // Normalising can leave a trailing slash, as "/a/b/.." becomes "/a/", which the loop below
  // strips; the size test keeps the root.
  std::string full = ToText(fs::absolute(ToNativePath(path)).lexically_normal());
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return full;
}

// ---- Invalid characters ----

const std::vector<char>& Files::InvalidFileNameChars() {
  static const std::vector<char> chars{'\0', '/'};
  return chars;
}

const std::vector<char>& Files::InvalidPathChars() {
  static const std::vector<char> chars{'\0'};
  return chars;
}

const std::vector<char>& Files::PortableInvalidFileNameChars() {
  static const std::vector<char> chars = [] {
    std::vector<char> all{'\\', '/', ':', '*', '?', '"', '<', '>', '|'};
    // Starts at 0, so NUL is in the list as well.
    for (int c = 0; c < 0x20; ++c) all.push_back(static_cast<char>(c));
    return all;
  }();
  return chars;
}

// ---- Listing ----

std::vector<std::string> Files::GetFiles(std::string_view folder, std::string_view pattern) {
  return List(folder, pattern, false);
}

std::vector<std::string> Files::GetDirectories(std::string_view folder, std::string_view pattern) {
  return List(folder, pattern, true);
}

bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy "*" with one backtrack point: on a mismatch the last "*" takes one more character and matching resumes.
  std::size_t n = 0, p = 0;
  std::size_t starPattern = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    // Tested before the literal comparison, so a "*" in the pattern is a wildcard even where the
    // name holds a "*" too.
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = ++p;
      starName = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      n += SequenceLength(name, n);
      ++p;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++n;
      ++p;
    } else if (starPattern != std::string_view::npos) {
      // With "*.obj" and "a.tar.obj" the star first takes nothing, then grows until it holds
      // "a.tar" and the rest fits. It grows by whole characters, so a "?" after it never starts
      // inside one.
      starName += SequenceLength(name, starName);
      n = starName;
      p = starPattern;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern left over means the name was too short: "ab" fails "ab?" but passes "ab*".
  return p == pattern.size();
}

}  // namespace Device
