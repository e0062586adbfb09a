#pragma once
// One node of the bound tree demo's data: a bindable name and icon flag, its parent and its children. The demo's
// view model alone re-homes nodes, so the children list is changed only through it.

#include <memory>
#include <string>
#include <vector>

#include "platform/binding/PropertyChangeNotifier.h"

namespace Arbelt::UIControls {

class VirtualizingTreeViewDemo_Bound;

class DataItemViewModel : public ::Binding::PropertyChangeNotifier {
 public:
  using Ptr = std::shared_ptr<DataItemViewModel>;

  DataItemViewModel() = default;
  DataItemViewModel(const std::string& name, bool isIconVisible);

  const std::string& Name() const { return m_name; }
  // A rename (from a name that was not empty) is logged as information; the same name again raises nothing.
  void SetName(const std::string& name);
  bool IsIconVisible() const { return m_isIconVisible; }
  void SetIsIconVisible(bool visible);

  // None for a root.
  Ptr Parent() const { return m_parent.lock(); }
  const std::vector<Ptr>& Children() const { return m_children; }

  std::string ToString() const { return m_name; }

 private:
  friend class VirtualizingTreeViewDemo_Bound;

  std::string m_name;
  bool m_isIconVisible = false;
  // Weak, so that a subtree dropped from the tree is freed with it.
  std::weak_ptr<DataItemViewModel> m_parent;
  std::vector<Ptr> m_children;
};

}  // namespace Arbelt::UIControls
