#pragma once
// The tree's drop marker: besides before and after a row, the middle of a row (or the lower part of a row with
// children) drops into it as its last child, shown by ChildGraphics. The sibling line starts at the target's
// indent.

#include "platform/engine/Ref.h"
#include "ui_controls/ItemDropMarker.h"

namespace Arbelt::UIControls {

class TreeView;

class TreeViewDropMarker : public ItemDropMarker {
 public:
  VornEngine::Ref<VornEngine::SceneObject> ChildGraphics;

  void SetAction(ItemDropAction action) override;
  void SetTraget(ItemContainer* target) override;
  void SetPosition(VornEngine::Vector2 position) override;

  TreeViewDropMarker& operator=(const TreeViewDropMarker& other);

 protected:
  void OnCreateOverride() override;

 private:
  VornEngine::Ref<UIControls::TreeView> m_treeView;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_siblingGraphicsRectTransform;
};

}  // namespace Arbelt::UIControls
