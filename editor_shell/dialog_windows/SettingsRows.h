/*
 * Keeps one reference for each part of the settings column and lists them by name for a reflection
 * builder. The struct has no behaviour of its own: AddColumn fills the references when the
 * template is made, and SettingsPanel tests each for null before it uses it. A new row needs a
 * member, a Field entry below, an Add call in AddColumn and a binding in SettingsPanel.
 */
#pragma once
// The rows of the settings column as scene data, shared by the window and the view form of the settings dialog so
// the two set the same rows up. Every row is optional: a template without one leaves it unset.

#include "inspector/BoolEditor.h"
#include "inspector/ColorEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/FloatEditor.h"
#include "inspector/HeaderLabel.h"
#include "inspector/OptionsEditor.h"
#include "inspector/RangeEditor.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::DaRevadi {

// A base of SettingsColumn, so these are fields of the owner component itself. Assigning one owner
// to another copies them, while the SettingsPanel beside them copies nothing.
struct SettingsRows {
  // Headers only carry a caption, which SettingsPanel writes into their Label; they are not bound
  // to a property.
  VornEngine::Ref<HeaderLabel> m_sceneSettingsHeader;
  VornEngine::Ref<BoolEditor> m_isGridVisibleEditor;
  VornEngine::Ref<RangeEditor> m_gridOpacityEditor;
  VornEngine::Ref<BoolEditor> m_gridZTest;
  VornEngine::Ref<BoolEditor> m_snapToGridEditor;
  VornEngine::Ref<RangeEditor> m_gridSizeEditor;
  VornEngine::Ref<HeaderLabel> m_uiSettingsHeader;
  // Bound to the owner's property, unlike the other editors here, which are bound to the settings
  // service.
  VornEngine::Ref<BoolEditor> m_uiAutoScaleEditor;
  VornEngine::Ref<RangeEditor> m_uiScaleEditor;
  VornEngine::Ref<HeaderLabel> m_sceneNavigationSettingsHeader;
  // Stands before the movement row here but after it on screen: the order of the members does not
  // decide the layout, the order of the calls in AddColumn does.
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
  // Its choices are filled in while binding, from the themes the service has at that moment.
  VornEngine::Ref<OptionsEditor> m_selectedThemeEditor;
  // Parent of the rows and of the extra panels; when it is unset, no extra panels are made.
  VornEngine::Ref<VornEngine::Transform> m_panel;
  VornEngine::Ref<VornEngine::UI::Button> m_resetButton;
};

// The rows as fields of an owner type T (derived from SettingsRows), under their own names.
template <class Builder>
void AddSettingsRowFields(Builder& type) {
  // The compiler does not compare a string with the member beside it, so a renamed member needs
  // its string checked by hand. The pointers are to members of the base, which lets one list serve
  // each type derived from it.
  type.Field("m_sceneSettingsHeader", &SettingsRows::m_sceneSettingsHeader)
      .Field("m_isGridVisibleEditor", &SettingsRows::m_isGridVisibleEditor)
      .Field("m_gridOpacityEditor", &SettingsRows::m_gridOpacityEditor)
      .Field("m_gridZTest", &SettingsRows::m_gridZTest)
      .Field("m_snapToGridEditor", &SettingsRows::m_snapToGridEditor)
      .Field("m_gridSizeEditor", &SettingsRows::m_gridSizeEditor)
      .Field("m_uiSettingsHeader", &SettingsRows::m_uiSettingsHeader)
      .Field("m_uiAutoScaleEditor", &SettingsRows::m_uiAutoScaleEditor)
      .Field("m_uiScaleEditor", &SettingsRows::m_uiScaleEditor)
      .Field("m_sceneNavigationSettingsHeader", &SettingsRows::m_sceneNavigationSettingsHeader)
      .Field("m_freeRotationSmoothSpeedEditor", &SettingsRows::m_freeRotationSmoothSpeedEditor)
      .Field("m_rotationInvertXEditor", &SettingsRows::m_rotationInvertXEditor)
      .Field("m_rotationInvertYEditor", &SettingsRows::m_rotationInvertYEditor)
      .Field("m_freeMovementSmoothSpeedEditor", &SettingsRows::m_freeMovementSmoothSpeedEditor)
      .Field("m_zoomSpeedEditor", &SettingsRows::m_zoomSpeedEditor)
      .Field("m_constantZoomSpeedEditor", &SettingsRows::m_constantZoomSpeedEditor)
      .Field("m_measurementHeader", &SettingsRows::m_measurementHeader)
      .Field("m_measurementSystemEditor", &SettingsRows::m_measurementSystemEditor)
      .Field("m_graphicsHeader", &SettingsRows::m_graphicsHeader)
      .Field("m_graphicsQualityEditor", &SettingsRows::m_graphicsQualityEditor)
      .Field("m_lightSettingsHeader", &SettingsRows::m_lightSettingsHeader)
      .Field("m_lightColorEditor", &SettingsRows::m_lightColorEditor)
      .Field("m_lightIntensityEditor", &SettingsRows::m_lightIntensityEditor)
      .Field("m_shadowTypeEditor", &SettingsRows::m_shadowTypeEditor)
      .Field("m_shadowStrengthEditor", &SettingsRows::m_shadowStrengthEditor)
      .Field("m_themesHeader", &SettingsRows::m_themesHeader)
      .Field("m_selectedThemeEditor", &SettingsRows::m_selectedThemeEditor)
      .Field("m_panel", &SettingsRows::m_panel)
      .Field("m_resetButton", &SettingsRows::m_resetButton);
}

}  // namespace Arbelt::DaRevadi
