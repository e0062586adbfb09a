#pragma once
// The project folder tree's view model as other code sees it: its context menu, read and set the selected folder.
// The menu's argument and the sender type live in view_models/, above this library, so they are only declared here;
// a subscriber includes view_models/ContextMenuEventArgs.h itself.

#include <memory>
#include <vector>

#include "platform/engine/Event.h"

namespace Arbelt::QvSL {
class ProjectItem;
}

namespace Arbelt::DaRevadi::ViewModels {
class ContextMenuEventArgs;
template <class T>
class HierarchicalDataViewModel;
}  // namespace Arbelt::DaRevadi::ViewModels

namespace Arbelt::DaRevadi::Models {

class IProjectTreeModel {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  // A selection, compared by reference as the tree's base keeps it.
  using Items = std::shared_ptr<const std::vector<ItemPtr>>;
  using ContextMenuEvent =
      VornEngine::Event<ViewModels::HierarchicalDataViewModel<ItemPtr>*, ViewModels::ContextMenuEventArgs&>;

  virtual ~IProjectTreeModel() = default;

  virtual ContextMenuEvent& ContextMenuOpened() = 0;
  virtual bool HasSelectedItems() const = 0;
  virtual ItemPtr SelectedItem() const = 0;
  // Null clears the selection; an item selects the tree's own folder of the same path, if it holds one.
  virtual void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> item) = 0;
  virtual const Items& SelectedItems() const = 0;
};

}  // namespace Arbelt::DaRevadi::Models
