#include "editor_shell/dialog_windows/SettingsDialog.h"

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/ThemeAsset.h"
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

const Reflection::MemberInfo* SettingsProperty(const char* name) {
  const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(ISettingsComponent));
  return type ? type->GetProperty(name) : nullptr;
}

// Standard pipeline aside, quality levels exist only for the built-in pipeline assets.
bool HasGraphicsQuality() {
  VornEngine::RenderPipelineAsset* asset = VornEngine::GraphicsSettings::RenderPipelineAsset();
  return QvCommon::RenderPipelineInfo::Type() != QvCommon::RPType::Standard && asset &&
         QvCommon::RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(asset->Name());
}

void SetLabel(HeaderLabel* header, const std::string& text) {
  if (header && header->Label) header->Label->SetText(text);
}

void Show(VornEngine::Component* part, bool visible) {
  if (part) part->SceneObject()->SetActive(visible);
}

}  // namespace

void SettingsDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Custom);
  RuntimeWindow::AwakeOverride();
  m_settings = QvCommon::InterfaceRef<ISettingsComponent>(IOC::Resolve<ISettingsComponent>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(IOC::Resolve<QvCommon::ILocalization>());
}

// The window's bases have no first-frame step of their own (calling the engine's would mark the hook unused).
void SettingsDialog::OnFirstFrame() { BuildPanel(); }

void SettingsDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  if (VornEngine::UI::Button* reset = m_resetButton.Get())
    reset->OnClick().RemoveListener(VornEngine::Delegate<void()>::Bind(this, &SettingsDialog::OnResetClick));
}

std::string SettingsDialog::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

bool SettingsDialog::UIAutoScale() const {
  ISettingsComponent* settings = m_settings.Get();
  return settings && settings->UIAutoScale();
}

void SettingsDialog::SetUIAutoScale(bool value) {
  ISettingsComponent* settings = m_settings.Get();
  if (!settings) return;
  settings->SetUIAutoScale(value);
  SetUIScaleEditorVisible();
  if (value) settings->SetUIScale(1.0f);
}

void SettingsDialog::SetUIScaleEditorVisible() { Show(m_uiScaleEditor.Get(), !UIAutoScale()); }

void SettingsDialog::BuildPanel() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* dialog = m_parentDialog.Get()) {
    dialog->SetIsOkVisible(false);
    dialog->SetIsCancelVisible(true);
    dialog->SetCancelText(Text("ID_DaRevadi_SettingsDialog_Close", "Close"));
  }
  SetLabel(m_uiSettingsHeader.Get(), Text("ID_DaRevadi_SettingsDialog_UISettings", "UI Settings"));
  SetLabel(m_sceneSettingsHeader.Get(), Text("ID_DaRevadi_SettingsDialog_SceneSettings", "Scene Settings"));
  SetLabel(m_sceneNavigationSettingsHeader.Get(),
           Text("ID_DaRevadi_SettingsDialog_SceneNavigationSettings", "Scene Navigation Settings"));
  SetLabel(m_measurementHeader.Get(), Text("ID_DaRevadi_SettingsDialog_MeasurementSettings", "Measurement Settings"));
  if (m_settings) BindEditors();
  AddCustomSettings();
  if (VornEngine::UI::Button* reset = m_resetButton.Get())
    reset->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &SettingsDialog::OnResetClick));
}

void SettingsDialog::BindEditors() {
  const Reflection::Value service(dynamic_cast<VornEngine::Object*>(m_settings.Get()));
  const auto bind = [&service, this](PropertyEditor* editor, const char* property, const char* id,
                                     const char* fallback) {
    const Reflection::MemberInfo* member = SettingsProperty(property);
    if (editor && member) editor->Init(ObjectValues{service}, member, Text(id, fallback), true);
  };
  bind(m_isGridVisibleEditor.Get(), "IsGridVisible", "ID_DaRevadi_SettingsDialog_IsGridVisible", "Is Grid Visible");
  bind(m_gridOpacityEditor.Get(), "GridOpacity", "ID_DaRevadi_SettingsDialog_GridOpacity", "Grid Opacity");
  bind(m_gridZTest.Get(), "GridZTest", "ID_DaRevadi_SettingsDialog_GridZTest", "Grid Z Test");
  bind(m_snapToGridEditor.Get(), "IsGridEnabled", "ID_DaRevadi_SettingsDialog_SnapToGrid", "Snap To Grid");
  bind(m_gridSizeEditor.Get(), "GridSize", "ID_DaRevadi_SettingsDialog_GridSize", "Grid Size");
  if (BoolEditor* autoScale = m_uiAutoScaleEditor.Get()) {
    const Reflection::TypeInfo* own = Reflection::Registry::Find(typeid(SettingsDialog));
    if (const Reflection::MemberInfo* member = own ? own->GetProperty("UIAutoScale") : nullptr)
      autoScale->Init(ObjectValues{Reflection::Value(static_cast<VornEngine::Object*>(this))}, member,
                      Text("ID_DaRevadi_SettingsDialog_UIAutoScale", "UI Auto Scale"), true);
  }
  if (RangeEditor* scale = m_uiScaleEditor.Get()) {
    if (const Reflection::MemberInfo* member = SettingsProperty("UIScale")) {
      PropertyEditorCallbacks callbacks;
      callbacks.valueChanging = [] {};
      callbacks.valueChanged = [] {};
      callbacks.endEdit = [this] { OnUIScaleEndEdit(); };
      scale->Init(ObjectValues{service}, member, Text("ID_DaRevadi_SettingsDialog_UIScale", "UI Scale"), true,
                  callbacks);
    }
    SetUIScaleEditorVisible();
  }
  bind(m_freeMovementSmoothSpeedEditor.Get(), "FreeMovementSmoothSpeed",
       "ID_DaRevadi_SettingsDialog_FreeMovementSmoothSpeed", "Movement Smooth Speed");
  bind(m_freeRotationSmoothSpeedEditor.Get(), "FreeRotationSmoothSpeed",
       "ID_DaRevadi_SettingsDialog_FreeRotationSmoothSpeed", "Rotation Smooth Speed");
  bind(m_rotationInvertXEditor.Get(), "RotationInvertX", "ID_DaRevadi_SettingsDialog_RotationInvertX",
       "Rotation Invert X");
  bind(m_rotationInvertYEditor.Get(), "RotationInvertY", "ID_DaRevadi_SettingsDialog_RotationInvertY",
       "Rotation Invert Y");
  bind(m_zoomSpeedEditor.Get(), "ZoomSensitivity", "ID_DaRevadi_SettingsDialog_ZoomSpeed", "Zoom Speed");
  bind(m_constantZoomSpeedEditor.Get(), "ConstantZoomSpeed", "ID_DaRevadi_SettingsDialog_ConstantZoomSpeed",
       "Constant Zoom Speed");
  bind(m_measurementSystemEditor.Get(), "SystemOfMeasurement", "ID_DaRevadi_SettingsDialog_SystemOfMeasurement",
       "System Of Measurement");

  const bool quality = HasGraphicsQuality();
  SetLabel(m_graphicsHeader.Get(), Text("ID_DaRevadi_SettingsDialog_GraphicsSettings", "Graphics Settings"));
  Show(m_graphicsHeader.Get(), quality);
  Show(m_graphicsQualityEditor.Get(), quality);
  bind(m_graphicsQualityEditor.Get(), "GraphicsQuality", "ID_DaRevadi_SettingsDialog_GraphicsQuality", "Quality");

  SetLabel(m_lightSettingsHeader.Get(),
           Text("ID_DaRevadi_SettingsDialog_DefaultLightSettings", "Default Light Settings"));
  bind(m_lightColorEditor.Get(), "LightColor", "ID_DaRevadi_SettingsDialog_LightColor", "Light Color");
  bind(m_lightIntensityEditor.Get(), "LightIntensity", "ID_DaRevadi_SettingsDialog_LightIntensity", "Light Intensity");
  bind(m_shadowTypeEditor.Get(), "ShadowType", "ID_DaRevadi_SettingsDialog_ShadowType", "Shadow Type");
  bind(m_shadowStrengthEditor.Get(), "ShadowStrength", "ID_DaRevadi_SettingsDialog_ShadowStrenth", "Shadow Strength");
  BindThemes();
}

void SettingsDialog::BindThemes() {
  // These two are looked up without a fallback: a missing text shows its id.
  QvCommon::ILocalization* localization = m_localization.Get();
  const auto unfallen = [localization](const char* id) { return QvCommon::ILocalizationExt::GetString(localization, id); };
  SetLabel(m_themesHeader.Get(), unfallen("ID_DaRevadi_SettingsDialog_Themes"));
  OptionsEditor* editor = m_selectedThemeEditor.Get();
  const Reflection::MemberInfo* member = SettingsProperty("SelectedThemeIndex");
  if (!editor || !member) return;
  std::vector<RangeOptions::Option> options;
  const std::vector<ThemeAsset*> themes = m_settings->Themes();
  if (themes.empty()) {
    options.push_back({unfallen("ID_DaRevadi_SettingsDialog_Default"), Reflection::Value()});
  } else {
    for (std::size_t i = 0; i < themes.size(); ++i)
      options.push_back({themes[i] ? themes[i]->Name() : std::string(), Reflection::Value(static_cast<int>(i))});
  }
  editor->SetOptions(std::move(options));
  editor->Init(ObjectValues{Reflection::Value(dynamic_cast<VornEngine::Object*>(m_settings.Get()))}, member,
               unfallen("ID_DaRevadi_SettingsDialog_SelectedTheme"), true);
}

void SettingsDialog::AddCustomSettings() {
  m_customSettings.clear();
  VornEngine::Transform* panel = m_panel.Get();
  ISettingsComponent* settings = m_settings.Get();
  if (!panel || !settings) return;
  for (VornEngine::SceneObject* prefab : settings->CustomSettings()) {
    if (!prefab) continue;
    VornEngine::SceneObject* instance = VornEngine::Object::Instantiate(prefab, panel, false);
    instance->Transform()->SetSiblingIndex(panel->ChildCount() - 2);
    m_customSettings.emplace_back(instance);
  }
}

void SettingsDialog::OnUIScaleEndEdit() {
  if (ISettingsComponent* settings = m_settings.Get()) settings->EndEditUIScale();
  if (m_parentDialog) StartRoutine(CoFitParentRegion());
}

VornEngine::Routine SettingsDialog::CoFitParentRegion() {
  co_yield VornEngine::WaitForEndOfFrame{};
  if (UIControls::Dialog* dialog = m_parentDialog.Get())
    if (UIControls::Region* region = dialog->ParentRegion()) region->Fit(true);
}

void SettingsDialog::OnResetClick() {
  auto* wm = IOC::Resolve<QvCommon::IWindowManager>();
  if (!wm) return;
  // These texts are not localized.
  wm->Confirmation(
      "Reset to defaults confirmation", "Are you sure you want to reset to default settings?",
      [this](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        if (ISettingsComponent* settings = m_settings.Get()) settings->ResetToDefaults();
        SetUIScaleEditorVisible();
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, "Yes", "No");
}

}  // namespace Arbelt::DaRevadi
