#pragma once
// The project tree window, as far as the shell's commands use it: the item selected in the tree.

#include <memory>

namespace Arbelt::QvSL {
class ProjectItem;
}

namespace Arbelt::DaRevadi {

class IProjectTree {
 public:
  virtual ~IProjectTree() = default;

  virtual std::shared_ptr<QvSL::ProjectItem> SelectedItem() const = 0;
  virtual void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> item) = 0;
};

}  // namespace Arbelt::DaRevadi
