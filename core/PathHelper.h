#pragma once
// Unique names for new items and files, and the path tests the project store uses.

#include <string>
#include <vector>

namespace Arbelt::QvCommon {

class PathHelper {
 public:
  // ---- Unique names ----
  // The desired name when no existing name takes it (compared without case, with the extension appended when one
  // is given); otherwise the stem (a trailing " n" taken off, counting on from n) followed by " n" for the first
  // free n, tried 10000 times, then the stem and a fresh identifier. noSpace drops every blank from the candidates.
  // The result never carries the extension; the existing names are left as they are.
  static std::string GetUniqueName(const std::string& desiredName, const std::string& extension,
                                   const std::vector<std::string>& existingNames, bool noSpace);
  static std::string GetUniqueName(const std::string& desiredName, const std::vector<std::string>& existingNames) {
    return GetUniqueName(desiredName, {}, existingNames, false);
  }

  // ---- Paths ----
  // The name without the characters a file name may not hold here ("/" and NUL).
  static std::string RemoveInvalidFileNameCharacters(const std::string& name);
  static bool IsPathRooted(const std::string& path);
  // The file's path relative to the folder. Escape sequences stay as written: a name with "%2e%2e%2f" from
  // outside data must not climb out of the folder.
  static std::string GetRelativePath(const std::string& file, const std::string& folder);
};

}  // namespace Arbelt::QvCommon
