#pragma once
// The project folder window as a service: its events (the sender is the implementing component), the making of a
// new asset in a folder, the deletion of the selection and a rename of a shown item.

#include <memory>
#include <string>

#include "editor_shell/ProjectTreeEventArgs.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "ui_controls/ItemDataBindingArgs.h"

namespace Arbelt::QvSL {
class ProjectItem;
}

namespace Arbelt::DaRevadi {

class IProjectFolder {
 public:
  template <class Args>
  using FolderEvent = VornEngine::Event<VornEngine::Object*, Args&>;

  virtual ~IProjectFolder() = default;

  virtual FolderEvent<UIControls::ItemDataBindingArgs>& ItemDataBinding() = 0;
  virtual FolderEvent<ProjectTreeCancelEventArgs>& ItemsDeleting() = 0;
  virtual FolderEvent<ProjectTreeEventArgs>& ItemsDeleted() = 0;
  virtual FolderEvent<ProjectTreeEventArgs>& ItemDoubleClick() = 0;
  virtual FolderEvent<ProjectTreeRenamedEventArgs>& ItemRenamed() = 0;
  virtual FolderEvent<ProjectTreeEventArgs>& SelectionChanged() = 0;
  virtual FolderEvent<ProjectTreeEventArgs>& ItemOpen() = 0;
  virtual FolderEvent<ProjectTreeCancelEventArgs>& ValidateContextMenuOpenCommand() = 0;
  virtual FolderEvent<ProjectTreeContextMenuEventArgs>& ContextMenu() = 0;
  virtual VornEngine::Event<VornEngine::Object*>& Destroyed() = 0;

  // Saves the object as a new asset of the folder (the in-memory object is destroyed afterwards).
  virtual void CreateAsset(VornEngine::Object* asset, std::shared_ptr<QvSL::ProjectItem> folder) = 0;
  virtual void DeleteSelectedItems() = 0;
  // Applies the rename rule to an item that has a visible row; nothing for one out of view.
  virtual void Rename(std::shared_ptr<QvSL::ProjectItem> item, std::string newName) = 0;
};

}  // namespace Arbelt::DaRevadi
