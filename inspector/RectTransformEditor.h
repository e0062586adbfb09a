#pragma once
// The rectangle transform's block: a fixed set of rows (position, size, anchors, pivot, rotation, scale) whose
// position and size labels switch to edge distances where the anchors stretch, whose axes lock where a parent
// layout group or a screen canvas places the rectangle, and an anchor-preset picker that applies a preset to every
// selected rectangle as one undo step.

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "editor_shell/AnchorPresetSelector.h"
#include "inspector/ComponentEditor.h"
#include "platform/engine/Connection.h"
#include "platform/ui/DrivenTransformProperties.h"

namespace Arbelt::DaRevadi {

class Vector2Editor;
class Vector3Editor;

class RectTransformEditor : public ComponentEditor {
 public:
  RectTransformEditor& operator=(const RectTransformEditor& other);

  // ---- Template fields ----
  VornEngine::Ref<AnchorPresetSelector> m_presetSelector;
  VornEngine::Ref<Vector3Editor> m_posEditor;
  VornEngine::Ref<Vector3Editor> m_sizeEditor;
  VornEngine::Ref<Vector2Editor> m_anchorMinEditor;
  VornEngine::Ref<Vector2Editor> m_anchorMaxEditor;
  VornEngine::Ref<Vector2Editor> m_pivotEditor;
  VornEngine::Ref<Vector3Editor> m_rotationEditor;
  VornEngine::Ref<Vector3Editor> m_scaleEditor;
  VornEngine::Ref<VornEngine::UI::Text> m_posXLabel;
  VornEngine::Ref<VornEngine::UI::Text> m_posYLabel;
  VornEngine::Ref<VornEngine::UI::Text> m_posZLabel;
  VornEngine::Ref<VornEngine::UI::Text> m_widthLabel;
  VornEngine::Ref<VornEngine::UI::Text> m_heightLabel;

  // The values a parent layout group or a screen canvas sets on any of the rectangles, in the engine's bits.
  static VornEngine::UI::DrivenTransformProperties GetDrivenTransformProperties(
      const std::vector<VornEngine::Component*>& components);
  // A canvas with no canvas above it.
  static bool IsRootCanvas(const VornEngine::Component& component);

  // Applies the preset to every edited rectangle as one undo step.
  void OnAnchorPresetSelected(AnchorPreset* preset);
  // The fixed rows show only once built: a block collapsed when it starts or gets a new list shows none.
  void BuildEditor() override;

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void BuildEditor(IComponentDescriptor* descriptor, const std::vector<PropertyDescriptor>& rows) override;
  void DestroyEditor() override;
  void OnValueChanged() override;
  void OnValueReloaded() override;
  void OnEndEdit() override;
  void OnResetClick() override;
  std::vector<PropertyDescriptor> GetPropertyDescriptors(const Reflection::TypeInfo& componentType,
                                                         ComponentEditor* editor,
                                                         const Reflection::Value& converter) override;

 private:
  std::string Text(const std::string& id) const;
  void UpdatePreview();
  void UpdatePositionAndSizeLabels();
  void UpdatePropertyEditorsInteractableState();

  QvCommon::InterfaceRef<QvCommon::ILocalization> m_lc;
  VornEngine::ScopedConnection m_presetSelected;
};

}  // namespace Arbelt::DaRevadi
