#include "dialogs/FolderConfinement.h"

#include <algorithm>
#include <system_error>

#include "platform/device/Files.h"

namespace Arbelt::DaRevadi {

namespace fs = std::filesystem;

namespace {

// As the system follows links before giving up on a path.
constexpr int kMaxLinks = 40;

// The path with its links resolved as far as it exists; empty when the file system refuses to say.
fs::path Resolved(const fs::path& path, int links = 0) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  if (error) return {};
  // The resolving keeps a dangling link by its own name, yet a file written through it lands where it points: the
  // deepest entry that is there, when it is a link (the resolving followed every other), is followed.
  for (fs::path entry = resolved; entry.has_relative_path(); entry = entry.parent_path()) {
    const fs::file_status status = fs::symlink_status(entry, error);
    if (!fs::exists(status)) continue;
    if (!fs::is_symlink(status)) break;
    const fs::path target = fs::read_symlink(entry, error);
    if (error || links == kMaxLinks) return {};
    const fs::path rest = resolved.lexically_relative(entry);
    return Resolved((target.is_absolute() ? target : entry.parent_path() / target) / rest, links + 1);
  }
  // A resolved folder may keep a trailing separator, which would count as one more (empty) component.
  if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
  return resolved;
}

}  // namespace

FolderConfinement::FolderConfinement(const std::string& root) : m_root(Normalize(root)), m_resolvedRoot(Resolved(m_root)) {}

std::string FolderConfinement::Normalize(const std::string& path) {
  std::string full = ::Device::Files::GetFullPath(path);
  while (full.size() > 1 && (full.back() == '/' || full.back() == '\\')) full.pop_back();
  return full;
}

bool FolderConfinement::Contains(const std::string& path) const {
  if (m_resolvedRoot.empty() || path.empty()) return false;
  // Resolving normalises an absolute path itself; only a relative one needs making absolute first.
  const fs::path resolved = Resolved(path.front() == '/' ? path : Normalize(path));
  if (resolved.empty()) return false;
  const auto [rootEnd, pathEnd] =
      std::mismatch(m_resolvedRoot.begin(), m_resolvedRoot.end(), resolved.begin(), resolved.end());
  return rootEnd == m_resolvedRoot.end();
}

}  // namespace Arbelt::DaRevadi
