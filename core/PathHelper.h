#pragma once
// Unique names for new items and files, and the path tests the project store uses.

#include <string>
#include <unordered_set>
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
  // Taken names kept as the rule compares them, for naming many new items of one folder in turn: building the
  // comparison set once per folder rather than once per name keeps a large save linear.
  class TakenNames {
   public:
    explicit TakenNames(const std::vector<std::string>& names);
    bool Contains(const std::string& name) const;
    void Add(const std::string& name);

   private:
    std::unordered_set<std::string> m_lower;
  };
  static std::string GetUniqueName(const std::string& desiredName, const std::string& extension,
                                   const TakenNames& taken, bool noSpace);

  // ---- Paths ----
  // The name without the characters a file name may not hold here ("/" and NUL).
  static std::string RemoveInvalidFileNameCharacters(const std::string& name);
  static bool IsPathRooted(const std::string& path);
  // The file's path relative to the folder. Escape sequences stay as written: a name with "%2e%2e%2f" from
  // outside data must not climb out of the folder.
  static std::string GetRelativePath(const std::string& file, const std::string& folder);
};

}  // namespace Arbelt::QvCommon
