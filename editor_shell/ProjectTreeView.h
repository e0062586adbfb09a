#pragma once
// The project tree window: the store's folders as a tree. It holds the template's settings; its logic is the
// ProjectTreeViewImpl on the same object (one placed there in advance, a subclass included, is used instead of a
// new one) and its keys the ProjectTreeViewInput.

#include "core/RuntimeWindow.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi {

class ProjectTreeViewImpl;

class ProjectTreeView : public QvCommon::RuntimeWindow {
 public:
  ProjectTreeViewImpl* Impl() const { return m_impl.Get(); }
  void SelectAll();
  void DeleteSelectedItems();

  // ---- Scene data ----
  // The tree control's template (a VirtualizingTreeView at its root).
  VornEngine::Ref<VornEngine::SceneObject> TreeViewPrefab;
  VornEngine::Ref<VornEngine::Sprite> FolderIcon;
  // Kept for templates that set it; no row shows it.
  VornEngine::Ref<VornEngine::Sprite> ExposedFolderIcon;
  // The root folder is the single top row; when off, its child folders are the top rows and nothing drags.
  bool ShowRootFolder = true;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<ProjectTreeViewImpl> m_impl;
};

}  // namespace Arbelt::DaRevadi
