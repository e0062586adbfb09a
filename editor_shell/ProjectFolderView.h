#pragma once
// The project folder window: the chosen folders' subfolders and assets as a flat list. It holds the list template;
// its logic is the ProjectFolderViewImpl on the same object (one placed there in advance, a subclass included, is
// used instead of a new one) and its keys the ProjectFolderViewInput.

#include "core/RuntimeWindow.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class ProjectFolderViewImpl;

class ProjectFolderView : public QvCommon::RuntimeWindow {
 public:
  ProjectFolderViewImpl* Impl() const { return m_impl.Get(); }
  void SelectAll();
  void DeleteSelectedItems();

  // ---- Scene data ----
  // The list control's template (a VirtualizingTreeView used flat).
  VornEngine::Ref<VornEngine::SceneObject> ListBoxPrefab;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<ProjectFolderViewImpl> m_impl;
};

}  // namespace Arbelt::DaRevadi
