#pragma once
// The project tree window as a service: its events (the sender is the implementing component), the selected folder
// and the deletion of the selection. Items are the store's own ProjectItems; the tree owns none of them.

#include <memory>

#include "editor_shell/ProjectTreeEventArgs.h"
#include "editor_shell/SelectionChangedArgsOf.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "ui_controls/ItemDataBindingArgs.h"

namespace Arbelt::QvSL {
class ProjectItem;
}

namespace Arbelt::DaRevadi {

class IProjectTree {
 public:
  template <class Args>
  using TreeEvent = VornEngine::Event<VornEngine::Object*, Args&>;

  virtual ~IProjectTree() = default;

  virtual TreeEvent<UIControls::ItemDataBindingArgs>& ItemDataBinding() = 0;
  virtual TreeEvent<SelectionChangedArgs<QvSL::ProjectItem>>& SelectionChanged() = 0;
  virtual TreeEvent<ProjectTreeCancelEventArgs>& ItemsDeleting() = 0;
  virtual TreeEvent<ProjectTreeRenamedEventArgs>& ItemRenamed() = 0;
  virtual TreeEvent<ProjectTreeEventArgs>& ItemsDeleted() = 0;
  virtual TreeEvent<ProjectTreeContextMenuEventArgs>& ContextMenu() = 0;
  virtual VornEngine::Event<VornEngine::Object*>& Destroyed() = 0;

  virtual std::shared_ptr<QvSL::ProjectItem> SelectedItem() const = 0;
  virtual void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> item) = 0;
  virtual void DeleteSelectedItems() = 0;
};

}  // namespace Arbelt::DaRevadi
