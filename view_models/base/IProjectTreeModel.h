#pragma once
// The project tree's view model, as far as the shell's commands use it: selecting a folder.

#include <memory>

namespace Arbelt::QvSL {
class ProjectItem;
}

namespace Arbelt::DaRevadi::Models {

class IProjectTreeModel {
 public:
  virtual ~IProjectTreeModel() = default;

  virtual void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> item) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
