#pragma once
// The save-scene dialog's window form (a SaveScene window inside a dialog frame): the shared folder tree and name
// field, its rows the folders and scenes; OK is SaveSceneLogic's, shared with the view-model form, so play mode keeps
// the dialog open here too.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/SaveSceneLogic.h"
#include "dialogs/SaveToFolderWindow.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class SaveSceneDialog : public SaveToFolderWindow {
 public:
  // ---- Set when the scene is built ----
  VornEngine::Ref<VornEngine::Sprite> SceneIcon;

  bool TryToApplyChanges() override { return m_logic && m_logic->TryToApplyChanges(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

  std::vector<ItemPtr> ShownChildren(const ItemPtr& item) const override { return SaveSceneLogic::ChildrenOf(item); }
  bool HasShownChildren(const ItemPtr& item) const override { return SaveSceneLogic::HasShownChildren(item); }
  bool IsSavedOver(const ItemPtr& item) const override { return SaveSceneLogic::IsScene(item); }
  VornEngine::Sprite* ItemIcon(const ItemPtr&) const override { return SceneIcon.Get(); }

 private:
  std::shared_ptr<SaveSceneLogic> m_logic;
};

}  // namespace Arbelt::DaRevadi
