#pragma once
// One node of the data-item tree demo. The parameterless constructor leaves the children unset, so every read
// treats an unset list as empty and the first write makes it.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Arbelt::UIControls {

class DataItem {
 public:
  using Ptr = std::shared_ptr<DataItem>;

  DataItem() = default;
  explicit DataItem(std::string name) : Name(std::move(name)), m_children(std::vector<Ptr>()) {}

  std::string Name;

  // None for a root.
  Ptr Parent() const { return m_parent.lock(); }
  void SetParent(const Ptr& parent) { m_parent = parent; }
  // Empty when unset.
  const std::vector<Ptr>& Children() const;
  std::vector<Ptr>& MutableChildren();
  bool HasChildren() const { return !Children().empty(); }

  std::string ToString() const { return Name; }

 private:
  // Weak, so that a subtree taken out of the tree is freed with it.
  std::weak_ptr<DataItem> m_parent;
  std::optional<std::vector<Ptr>> m_children;
};

}  // namespace Arbelt::UIControls
