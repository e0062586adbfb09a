#pragma once
// What both forms of the property selection window share (the plain window and the view-model layer's view): the
// selection dialog's interface over a read-only tree of the target object's animatable members that the view's clip
// lacks, grouped under their components, whose rows are AnimationComponentViews calling back this dialog. It is the
// fallback IAnimationSelectPropertiesDialog from Attach to Detach.

#include <memory>
#include <vector>

#include "animation/AnimationPropertiesView.h"
#include "animation/IAnimationSelectPropertiesDialog.h"
#include "animation/RuntimeAnimationProperty.h"
#include "inspector/VoidComponentEditor.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class AnimationPropertySelection : public IAnimationSelectPropertiesDialog {
 public:
  // ---- Scene data ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_propertiesTreeView;

  // ---- IAnimationSelectPropertiesDialog ----
  AnimationPropertiesView* View() const override { return m_view.Get(); }
  void SetView(AnimationPropertiesView* view) override { m_view = view; }
  VornEngine::SceneObject* Target() const override { return m_target.Get(); }
  void SetTarget(VornEngine::SceneObject* target) override { m_target = target; }
  // Drops the property's row, and its component's row once that has no property left.
  void RemoveProperty(const std::shared_ptr<QvCommon::RuntimeAnimationProperty>& property) override;

  // The component rows shown, each with its remaining members as children.
  const QvCommon::RuntimeAnimationProperty::List& Items() const { return m_items; }

 protected:
  // At the window's creation: serves as the fallback dialog, lends a VoidComponentEditor on the window's object for
  // the descriptors, locks the tree's editing and binds its rows.
  void Attach(VornEngine::SceneObject& window);
  void Detach();
  // When the window first shows: the OK button of the frame around it visible, the list built.
  void Show(VornEngine::SceneObject& window);
  // The list built anew from Target and View.
  void BuildTree();

 private:
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<AnimationPropertiesView> m_view;
  VornEngine::Ref<VornEngine::SceneObject> m_target;
  VornEngine::Ref<VoidComponentEditor> m_voidComponentEditor;
  QvCommon::RuntimeAnimationProperty::List m_items;
  std::vector<VornEngine::Connection> m_treeConnections;
};

}  // namespace Arbelt::DaRevadi
