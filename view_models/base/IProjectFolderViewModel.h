#pragma once
// The project window's contents list as other code sees it: its context menu, the folder or scene to open, the
// selection, and the folders it shows. Its item, selection and menu event types are the folder tree's.

#include <optional>
#include <vector>

#include "platform/engine/Event.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi::Models {

class IProjectFolderViewModel {
 public:
  using ItemPtr = IProjectTreeModel::ItemPtr;
  using Items = IProjectTreeModel::Items;
  using ContextMenuEvent = IProjectTreeModel::ContextMenuEvent;
  using ItemEvent = VornEngine::Event<const ItemPtr&>;

  virtual ~IProjectFolderViewModel() = default;

  virtual ContextMenuEvent& ContextMenuOpened() = 0;
  virtual ItemEvent& ItemOpen() = 0;
  virtual bool HasSelectedItems() const = 0;
  virtual ItemPtr SelectedItem() const = 0;
  virtual void SetSelectedItem(const ItemPtr& item) = 0;
  virtual const Items& SelectedItems() const = 0;
  // None while nothing is shown; else the shown folders, the current one first.
  virtual const std::optional<std::vector<ItemPtr>>& Folders() const = 0;
};

}  // namespace Arbelt::DaRevadi::Models
