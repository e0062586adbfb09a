#pragma once
// The settings dialog: the property editors of its template bound to the settings service under their section
// headers, the extra panels registered with the service before the panel's last child, and a reset that asks first.
// Inside a dialog frame the frame's OK is hidden and its Cancel reads "Close".

#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/BoolEditor.h"
#include "inspector/ColorEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/FloatEditor.h"
#include "inspector/HeaderLabel.h"
#include "inspector/OptionsEditor.h"
#include "inspector/RangeEditor.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

class SettingsDialog : public QvCommon::RuntimeWindow {
 public:
  // Auto scale through the dialog: shows the scale editor exactly while it is off, and turning it on stores a scale
  // of 1.
  bool UIAutoScale() const;
  void SetUIAutoScale(bool value);

  // ---- Scene data ----
  VornEngine::Ref<HeaderLabel> m_sceneSettingsHeader;
  VornEngine::Ref<BoolEditor> m_isGridVisibleEditor;
  VornEngine::Ref<RangeEditor> m_gridOpacityEditor;
  VornEngine::Ref<BoolEditor> m_gridZTest;
  VornEngine::Ref<BoolEditor> m_snapToGridEditor;
  VornEngine::Ref<RangeEditor> m_gridSizeEditor;
  VornEngine::Ref<HeaderLabel> m_uiSettingsHeader;
  VornEngine::Ref<BoolEditor> m_uiAutoScaleEditor;
  VornEngine::Ref<RangeEditor> m_uiScaleEditor;
  VornEngine::Ref<HeaderLabel> m_sceneNavigationSettingsHeader;
  VornEngine::Ref<RangeEditor> m_freeRotationSmoothSpeedEditor;
  VornEngine::Ref<BoolEditor> m_rotationInvertXEditor;
  VornEngine::Ref<BoolEditor> m_rotationInvertYEditor;
  VornEngine::Ref<RangeEditor> m_freeMovementSmoothSpeedEditor;
  VornEngine::Ref<RangeEditor> m_zoomSpeedEditor;
  VornEngine::Ref<BoolEditor> m_constantZoomSpeedEditor;
  VornEngine::Ref<HeaderLabel> m_measurementHeader;
  VornEngine::Ref<EnumEditor> m_measurementSystemEditor;
  VornEngine::Ref<HeaderLabel> m_graphicsHeader;
  VornEngine::Ref<EnumEditor> m_graphicsQualityEditor;
  VornEngine::Ref<HeaderLabel> m_lightSettingsHeader;
  VornEngine::Ref<ColorEditor> m_lightColorEditor;
  VornEngine::Ref<FloatEditor> m_lightIntensityEditor;
  VornEngine::Ref<EnumEditor> m_shadowTypeEditor;
  VornEngine::Ref<RangeEditor> m_shadowStrengthEditor;
  VornEngine::Ref<HeaderLabel> m_themesHeader;
  VornEngine::Ref<OptionsEditor> m_selectedThemeEditor;
  VornEngine::Ref<VornEngine::Transform> m_panel;
  VornEngine::Ref<VornEngine::UI::Button> m_resetButton;

  // The extra panels this dialog made.
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& CustomSettings() const { return m_customSettings; }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  std::string Text(const char* id, const char* fallback) const;
  void BuildPanel();
  void BindEditors();
  void BindThemes();
  void AddCustomSettings();
  void SetUIScaleEditorVisible();
  void OnUIScaleEndEdit();
  VornEngine::Routine CoFitParentRegion();
  void OnResetClick();

  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settings;
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_customSettings;
};

}  // namespace Arbelt::DaRevadi
