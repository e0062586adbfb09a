#pragma once
// A collider's block: below its rows, an edit-collider toggle. While it is on, the transform tool is off and the
// collider's shape gizmos show in the scene windows; picking another tool leaves editing.

#include "core/RuntimeTool.h"
#include "inspector/ComponentEditor.h"

namespace Arbelt::DaRevadi {

class ColliderEditor : public ComponentEditor {
 public:
  ColliderEditor& operator=(const ColliderEditor& other);

  // The toggle's template; its root carries the toggle.
  VornEngine::Ref<VornEngine::SceneObject> ToggleButton;

  VornEngine::UI::Toggle* EditColliderButton() const { return m_editColliderButton.Get(); }
  bool IsEditing() const { return m_isEditing; }

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void BuildEditor(IComponentDescriptor* descriptor, const std::vector<PropertyDescriptor>& rows) override;
  void DestroyEditor() override;
  void TryCreateGizmos(IComponentDescriptor* descriptor) override;
  void TryCreateGizmos(IComponentDescriptor* descriptor, std::vector<VornEngine::Ref<VornEngine::Component>>& gizmos,
                       QvCommon::RuntimeWindow* window) override;

 private:
  void OnEditCollider(bool on);
  void OnToolChanged();
  VornEngine::Delegate<void(bool)> EditHandler();
  QvCommon::RuntimeTools* Tools() const;

  VornEngine::Ref<VornEngine::UI::Toggle> m_editColliderButton;
  bool m_isEditing = false;
  QvCommon::RuntimeTool m_lastTool = QvCommon::RuntimeTool::None;
  VornEngine::ScopedConnection m_toolChanged;
};

}  // namespace Arbelt::DaRevadi
