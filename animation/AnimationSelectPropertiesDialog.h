#pragma once
// The "Select Properties" dialog window: the target object's animatable members that the view's clip lacks, grouped
// under their components in a read-only tree whose rows are AnimationComponentViews. The fallback
// IAnimationSelectPropertiesDialog from creation to destruction; the list is built when the window first shows.

#include <memory>
#include <vector>

#include "animation/AnimationPropertiesView.h"
#include "animation/IAnimationSelectPropertiesDialog.h"
#include "core/RuntimeWindow.h"
#include "inspector/VoidComponentEditor.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class AnimationSelectPropertiesDialog : public QvCommon::RuntimeWindow, public IAnimationSelectPropertiesDialog {
 public:
  // ---- Scene data ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_propertiesTreeView;

  // ---- IAnimationSelectPropertiesDialog ----
  AnimationPropertiesView* View() const override { return m_view.Get(); }
  void SetView(AnimationPropertiesView* view) override { m_view = view; }
  VornEngine::SceneObject* Target() const override { return m_target.Get(); }
  void SetTarget(VornEngine::SceneObject* target) override { m_target = target; }
  void RemoveProperty(const std::shared_ptr<QvCommon::RuntimeAnimationProperty>& property) override;

  // The component rows shown, each with its remaining members as children.
  const QvCommon::RuntimeAnimationProperty::List& Items() const { return m_items; }

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  void OnFirstFrame() override;
  void BuildTree();

  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<AnimationPropertiesView> m_view;
  VornEngine::Ref<VornEngine::SceneObject> m_target;
  VornEngine::Ref<VoidComponentEditor> m_voidComponentEditor;
  QvCommon::RuntimeAnimationProperty::List m_items;
  std::vector<VornEngine::Connection> m_treeConnections;
};

}  // namespace Arbelt::DaRevadi
