/*
 * Connects a ready-made set of rows to the settings service. ResolveServices has to run before
 * Build, which takes its texts and the service from it; Build then sets up the frame, binds the
 * rows through reflected properties, adds the extra panels and listens to the reset button until
 * StopListening. Row edits go to the service by reflection, except auto scale, which passes
 * through the owner into SetUIAutoScale. Without a service the rows stay unbound, but the frame,
 * the first headers and the button are still set up.
 */
#include "editor_shell/dialog_windows/SettingsPanel.h"

#include <exception>
#include <typeinfo>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using QvCommon::ISettingsComponent;

namespace {

// Null when the type is not registered or has no such property; callers take that as leaving the
// row unbound.
const Reflection::MemberInfo* PropertyOf(const std::type_info& type, const char* name) {
  const Reflection::TypeInfo* info = Reflection::Registry::Find(type);
  return info ? info->GetProperty(name) : nullptr;
}

// Looks on the interface, not on the service's concrete class, so a property must be registered
// for ISettingsComponent before a row can use it.
const Reflection::MemberInfo* SettingsProperty(const char* name) {
  return PropertyOf(typeid(ISettingsComponent), name);
}

// Standard pipeline aside, quality levels exist only for the built-in pipeline assets.
bool HasGraphicsQuality() {
  VornEngine::RenderPipelineAsset* asset = VornEngine::GraphicsSettings::RenderPipelineAsset();
  return QvCommon::RenderPipelineInfo::Type() != QvCommon::RPType::Standard && asset &&
         QvCommon::RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(asset->Name());
}

// This and the next two helpers accept null, so the set-up can run straight over rows that a
// template left out.
void SetLabel(HeaderLabel* header, const std::string& text) {
  if (header && header->Label) header->Label->SetText(text);
}

// Switches the whole row object, not just the component, so the layout closes the gap.
void Show(VornEngine::Component* part, bool visible) {
  if (part) part->SceneObject()->SetActive(visible);
}

void SetRange(RangeEditor* editor, float min, float max) {
  if (!editor) return;
  editor->Min = min;
  editor->Max = max;
}

}  // namespace

// SettingsDialog calls this on waking, so both references are ready by the first frame.
void SettingsPanel::ResolveServices() {
  m_settings = QvCommon::InterfaceRef<ISettingsComponent>(IOC::Resolve<ISettingsComponent>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(IOC::Resolve<QvCommon::ILocalization>());
}

std::string SettingsPanel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

// A missing text shows its id.
std::string SettingsPanel::Text(const char* id) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id);
}

// With no service the answer is false, which leaves the scale row visible.
bool SettingsPanel::UIAutoScale() const {
  ISettingsComponent* settings = m_settings.Get();
  return settings && settings->UIAutoScale();
}

void SettingsPanel::SetUIAutoScale(bool value) {
  ISettingsComponent* settings = m_settings.Get();
  if (!settings) return;
  settings->SetUIAutoScale(value);
  // Has to follow the store above, because it reads the value back from the service.
  SetUIScaleEditorVisible();
  // The former scale is not kept: with 2.5 stored, turning auto scale on writes 1, and turning it
  // off again does not bring 2.5 back.
  if (value) settings->SetUIScale(1.0f);
}

void SettingsPanel::SetUIScaleEditorVisible() { Show(m_rows->m_uiScaleEditor.Get(), !UIAutoScale()); }

// A second run would instantiate the extra panels again beside the first ones.
void SettingsPanel::Build() {
  SetUpFrame();
  SettingsRows& rows = *m_rows;
  SetLabel(rows.m_uiSettingsHeader.Get(), Text("ID_DaRevadi_SettingsDialog_UISettings", "UI Settings"));
  SetLabel(rows.m_sceneSettingsHeader.Get(), Text("ID_DaRevadi_SettingsDialog_SceneSettings", "Scene Settings"));
  SetLabel(rows.m_sceneNavigationSettingsHeader.Get(),
           Text("ID_DaRevadi_SettingsDialog_SceneNavigationSettings", "Scene Navigation Settings"));
  SetLabel(rows.m_measurementHeader.Get(),
           Text("ID_DaRevadi_SettingsDialog_MeasurementSettings", "Measurement Settings"));
  // The graphics, light and theme headers get their texts in BindRows, so without a service they
  // keep those of the template.
  if (m_settings) BindRows();
  AddCustomSettings();
  if (VornEngine::UI::Button* reset = rows.m_resetButton.Get())
    reset->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &SettingsPanel::OnResetClick));
}

// The listener is identified by object and method, so this Bind must name the same pair as the one
// in Build.
void SettingsPanel::StopListening() {
  if (VornEngine::UI::Button* reset = m_rows->m_resetButton.Get())
    reset->OnClick().RemoveListener(VornEngine::Delegate<void()>::Bind(this, &SettingsPanel::OnResetClick));
}

void SettingsPanel::SetUpFrame() {
  // Stays null when the column is not inside a dialog frame; the refit after a scale edit is then
  // skipped as well.
  m_parentDialog = m_owner->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  UIControls::Dialog* dialog = m_parentDialog.Get();
  if (!dialog) return;
  dialog->SetIsOkVisible(false);
  dialog->SetIsCancelVisible(true);
  dialog->SetCancelText(Text("ID_DaRevadi_SettingsDialog_Close", "Close"));
}

// Needs a service: Build checks for one, and BindThemes uses m_settings without a test of its own.
void SettingsPanel::BindRows() {
  SettingsRows& rows = *m_rows;
  // Limits are set before Init binds the editors. GridOpacity is not among them and keeps the
  // limits its template gave it.
  SetRange(rows.m_gridSizeEditor.Get(), 0.1f, 8.0f);
  SetRange(rows.m_uiScaleEditor.Get(), 0.5f, 3.0f);
  SetRange(rows.m_freeMovementSmoothSpeedEditor.Get(), 1.0f, 100.0f);
  SetRange(rows.m_freeRotationSmoothSpeedEditor.Get(), 1.0f, 100.0f);
  SetRange(rows.m_zoomSpeedEditor.Get(), 0.01f, 10.0f);
  SetRange(rows.m_shadowStrengthEditor.Get(), 0.0f, 1.0f);

  // Reflection works on engine objects, so the service implementation has to be a
  // VornEngine::Object too; for any other the cast gives null.
  const Reflection::Value service(dynamic_cast<VornEngine::Object*>(m_settings.Get()));
  const auto bind = [&service, this](PropertyEditor* editor, const char* property, const char* id,
                                     const char* fallback) {
    // A missing row or an unknown property name skips the binding without a message. The last
    // argument of Init turns undo on.
    const Reflection::MemberInfo* member = SettingsProperty(property);
    if (editor && member) editor->Init(ObjectValues{service}, member, Text(id, fallback), true);
  };
  bind(rows.m_isGridVisibleEditor.Get(), "IsGridVisible", "ID_DaRevadi_SettingsDialog_IsGridVisible",
       "Is Grid Visible");
  bind(rows.m_gridOpacityEditor.Get(), "GridOpacity", "ID_DaRevadi_SettingsDialog_GridOpacity", "Grid Opacity");
  bind(rows.m_gridZTest.Get(), "GridZTest", "ID_DaRevadi_SettingsDialog_GridZTest", "Grid Z Test");
  // Row and property names differ here: the snap row drives IsGridEnabled, as the zoom speed row
  // further down drives ZoomSensitivity.
  bind(rows.m_snapToGridEditor.Get(), "IsGridEnabled", "ID_DaRevadi_SettingsDialog_SnapToGrid", "Snap To Grid");
  bind(rows.m_gridSizeEditor.Get(), "GridSize", "ID_DaRevadi_SettingsDialog_GridSize", "Grid Size");
  BindScaleRows(service);
  bind(rows.m_freeMovementSmoothSpeedEditor.Get(), "FreeMovementSmoothSpeed",
       "ID_DaRevadi_SettingsDialog_FreeMovementSmoothSpeed", "Movement Smooth Speed");
  bind(rows.m_freeRotationSmoothSpeedEditor.Get(), "FreeRotationSmoothSpeed",
       "ID_DaRevadi_SettingsDialog_FreeRotationSmoothSpeed", "Rotation Smooth Speed");
  bind(rows.m_rotationInvertXEditor.Get(), "RotationInvertX", "ID_DaRevadi_SettingsDialog_RotationInvertX",
       "Rotation Invert X");
  bind(rows.m_rotationInvertYEditor.Get(), "RotationInvertY", "ID_DaRevadi_SettingsDialog_RotationInvertY",
       "Rotation Invert Y");
  bind(rows.m_zoomSpeedEditor.Get(), "ZoomSensitivity", "ID_DaRevadi_SettingsDialog_ZoomSpeed", "Zoom Speed");
  bind(rows.m_constantZoomSpeedEditor.Get(), "ConstantZoomSpeed", "ID_DaRevadi_SettingsDialog_ConstantZoomSpeed",
       "Constant Zoom Speed");
  bind(rows.m_measurementSystemEditor.Get(), "SystemOfMeasurement", "ID_DaRevadi_SettingsDialog_SystemOfMeasurement",
       "System Of Measurement");

  // Decided once, while building. The header and the quality row are hidden rather than removed,
  // and the row is bound either way.
  const bool quality = HasGraphicsQuality();
  SetLabel(rows.m_graphicsHeader.Get(), Text("ID_DaRevadi_SettingsDialog_GraphicsSettings", "Graphics Settings"));
  Show(rows.m_graphicsHeader.Get(), quality);
  Show(rows.m_graphicsQualityEditor.Get(), quality);
  bind(rows.m_graphicsQualityEditor.Get(), "GraphicsQuality", "ID_DaRevadi_SettingsDialog_GraphicsQuality",
       "Quality");

  SetLabel(rows.m_lightSettingsHeader.Get(),
           Text("ID_DaRevadi_SettingsDialog_DefaultLightSettings", "Default Light Settings"));
  bind(rows.m_lightColorEditor.Get(), "LightColor", "ID_DaRevadi_SettingsDialog_LightColor", "Light Color");
  bind(rows.m_lightIntensityEditor.Get(), "LightIntensity", "ID_DaRevadi_SettingsDialog_LightIntensity",
       "Light Intensity");
  bind(rows.m_shadowTypeEditor.Get(), "ShadowType", "ID_DaRevadi_SettingsDialog_ShadowType", "Shadow Type");
  bind(rows.m_shadowStrengthEditor.Get(), "ShadowStrength", "ID_DaRevadi_SettingsDialog_ShadowStrenth",
       "Shadow Strength");
  BindThemes(service);
}

// Auto scale goes through the owner, without undo, so that the scale row follows it; a scale edit changes the size
// of the frame around the column, which is fitted again once the frame has laid out.
void SettingsPanel::BindScaleRows(const Reflection::Value& service) {
  SettingsRows& rows = *m_rows;
  if (BoolEditor* autoScale = rows.m_uiAutoScaleEditor.Get()) {
    // typeid of the dereferenced owner gives its concrete class, SettingsDialog for instance, so
    // that class itself must have "UIAutoScale" registered or the row stays unbound.
    if (const Reflection::MemberInfo* member = PropertyOf(typeid(*m_owner), "UIAutoScale"))
      autoScale->Init(ObjectValues{Reflection::Value(static_cast<VornEngine::Object*>(m_owner))}, member,
                      Text("ID_DaRevadi_SettingsDialog_UIAutoScale", "UI Auto Scale"), false);
  }
  RangeEditor* scale = rows.m_uiScaleEditor.Get();
  if (!scale) return;
  if (const Reflection::MemberInfo* member = SettingsProperty("UIScale")) {
    PropertyEditorCallbacks callbacks;
    // Only the end of an edit is acted on, so the frame is refitted once per edit and not for each
    // value on the way.
    callbacks.valueChanging = [] {};
    callbacks.valueChanged = [] {};
    callbacks.endEdit = [this] { OnUIScaleEndEdit(); };
    scale->Init(ObjectValues{service}, member, Text("ID_DaRevadi_SettingsDialog_UIScale", "UI Scale"), true,
                callbacks);
  }
  // Gives the row its starting state; later changes come through SetUIAutoScale and the reset.
  SetUIScaleEditorVisible();
}

void SettingsPanel::BindThemes(const Reflection::Value& service) {
  SettingsRows& rows = *m_rows;
  SetLabel(rows.m_themesHeader.Get(), Text("ID_DaRevadi_SettingsDialog_Themes"));
  OptionsEditor* editor = rows.m_selectedThemeEditor.Get();
  const Reflection::MemberInfo* member = SettingsProperty("SelectedThemeIndex");
  if (!editor || !member) return;
  std::vector<RangeOptions::Option> options;
  const std::vector<ThemeAsset*> themes = m_settings->Themes();
  if (themes.empty()) {
    // With no themes the list still gets one entry, whose value is empty instead of an index.
    options.push_back({Text("ID_DaRevadi_SettingsDialog_Default"), Reflection::Value()});
  } else {
    // An option's value is the theme's index, as SelectedThemeIndex expects, so a null theme keeps
    // its place with an empty name. Themes A, null, B give 0, 1, 2 and choosing B writes 2;
    // leaving the null out would make B 1.
    for (std::size_t i = 0; i < themes.size(); ++i)
      options.push_back({themes[i] ? themes[i]->Name() : std::string(), Reflection::Value(static_cast<int>(i))});
  }
  editor->SetOptions(std::move(options));
  editor->Init(ObjectValues{service}, member, Text("ID_DaRevadi_SettingsDialog_SelectedTheme"), true);
}

// A panel that fails to instantiate is another part's fault: it is logged and the rest of the column still builds.
void SettingsPanel::AddCustomSettings() {
  // Drops the references only; no panel is destroyed here.
  m_customSettings.clear();
  VornEngine::Transform* panel = m_rows->m_panel.Get();
  ISettingsComponent* settings = m_settings.Get();
  if (!panel || !settings) return;
  for (VornEngine::SceneObject* prefab : settings->CustomSettings()) {
    if (!prefab) continue;
    try {
      VornEngine::SceneObject* instance = VornEngine::Object::Instantiate(prefab, panel, false);
      // The new panel arrives as the last child and is already counted, so this index puts it just
      // above the reset button. With 28 children before, the button is at 27 and the panel at 28;
      // moving it to 29 - 2 = 27 pushes the button to 28. The next panel goes to 28, so the panels
      // keep the service's order.
      instance->Transform()->SetSiblingIndex(panel->ChildCount() - 2);
      m_customSettings.emplace_back(instance);
    } catch (const std::exception& error) {
      VornEngine::Debug::LogException(error);
    }
  }
}

void SettingsPanel::OnUIScaleEndEdit() {
  if (ISettingsComponent* settings = m_settings.Get()) settings->EndEditUIScale();
  if (m_parentDialog) m_owner->StartRoutine(CoFitParentRegion());
}

VornEngine::Routine SettingsPanel::CoFitParentRegion() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // Read again after the wait, as the dialog may be gone by the end of the frame.
  if (UIControls::Dialog* dialog = m_parentDialog.Get())
    if (UIControls::Region* region = dialog->ParentRegion()) region->Fit(true);
}

void SettingsPanel::OnResetClick() {
  // With no window manager the question cannot be asked, so nothing is reset.
  auto* wm = IOC::Resolve<QvCommon::IWindowManager>();
  if (!wm) return;
  // The answer may come after the owner is gone.
  const VornEngine::Ref<VornEngine::Behaviour> owner(m_owner);
  // These texts are not localized.
  wm->Confirmation(
      "Reset to defaults confirmation", "Are you sure you want to reset to default settings?",
      [this, owner](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        // The panel is a member of its owner, so testing the owner covers the captured "this" as
        // well.
        if (owner) ResetToDefaults();
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, "Yes", "No");
}

// A row still in an edit takes no reload, so it would go on showing (and its gesture writing) the old value over
// the defaults: open edits are closed first.
void SettingsPanel::ResetToDefaults() {
  // The search covers everything below the owner's object, so editors inside the extra panels are
  // closed too.
  for (PropertyEditor* editor : m_owner->SceneObject()->GetComponentsInChildren<PropertyEditor>(true))
    if (editor->IsEditing()) editor->EndEdit(true);
  if (ISettingsComponent* settings = m_settings.Get()) settings->ResetToDefaults();
  // The service may have changed auto scale without passing through SetUIAutoScale, so the scale
  // row's visibility is worked out again.
  SetUIScaleEditorVisible();
}

}  // namespace Arbelt::DaRevadi
