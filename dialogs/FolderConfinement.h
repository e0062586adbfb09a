#pragma once
// The folder a file browser was opened on, and the check that keeps every path it lists, enters or hands out at or
// under it: paths are compared after their links are resolved and component by component, so neither a link
// pointing out nor a sibling sharing the folder's name as a prefix ("/data/app2" beside "/data/app") gets in.

#include <filesystem>
#include <string>

namespace Arbelt::DaRevadi {

class FolderConfinement {
 public:
  FolderConfinement() = default;
  explicit FolderConfinement(const std::string& root);

  // The root as the browser shows it: absolute, without trailing separators.
  const std::string& Root() const { return m_root; }
  // Whether the path, once absolute and resolved, is the root or lies under it; false when it cannot be resolved.
  bool Contains(const std::string& path) const;

  // Absolute with "." and ".." resolved, without trailing separators; "/" stays "/".
  static std::string Normalize(const std::string& path);

 private:
  std::string m_root;
  std::filesystem::path m_resolvedRoot;
};

}  // namespace Arbelt::DaRevadi
