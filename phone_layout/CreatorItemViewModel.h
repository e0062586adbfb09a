#pragma once
// One row of the object creator's tree: a known object's menu path, a project template ("/Assets/…") or a folder
// above them. The parent is held weakly so that a tree of nodes frees itself.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Arbelt::DaRevadi {

class CreatorItemViewModel {
 public:
  using Ptr = std::shared_ptr<CreatorItemViewModel>;

  CreatorItemViewModel() = default;
  CreatorItemViewModel(std::string path, std::string displayName)
      : m_path(std::move(path)), m_displayName(std::move(displayName)) {}

  const std::string& DisplayName() const { return m_displayName; }
  const std::string& Path() const { return m_path; }
  Ptr Parent() const { return m_parent.lock(); }
  const std::vector<Ptr>& Children() const { return m_children; }
  bool HasChildren() const { return !m_children.empty(); }

  // Appends the child unless it is one already, and makes this its parent.
  static void Adopt(const Ptr& parent, const Ptr& child);

 private:
  std::string m_path;
  std::string m_displayName;
  std::weak_ptr<CreatorItemViewModel> m_parent;
  std::vector<Ptr> m_children;
};

}  // namespace Arbelt::DaRevadi
