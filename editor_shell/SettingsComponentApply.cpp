// The settings service's life and how it applies what it stores.

#include <algorithm>
#include <cmath>

#include "core/IOC.h"
#include "core/IOCContainer.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/SettingsComponent.h"
#include "handles/IHandrelComponent.h"
#include "handles/RectTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Color32.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/Value.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/base/RPType.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::DaRevadi {

using QvCommon::GraphicsQuality;
using QvCommon::IOC;
using QvCommon::RenderPipelineInfo;
using QvCommon::RPType;
using QvHandles::IRuntimeSceneComponent;

namespace {

// The inspector links above the shell: its editors are reached by registered name.
constexpr const char* kPropertyEditorType = "Arbelt.DaRevadi.PropertyEditor";

// Every active property editor reads its value again, so unit labels follow the system of measurement.
void ReloadPropertyEditors() {
  // One name is looked up twice: the engine table is needed to find the live editors, the
  // reflection registry to get their Reload method. If either lookup fails, for instance because
  // no inspector is linked in, nothing is reloaded.
  const VornEngine::EngineTypeInfo* engineType = VornEngine::EngineTypeTable::FindByFullName(kPropertyEditorType);
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(kPropertyEditorType);
  const Reflection::MethodInfo* reload = type ? Reflection::Registry::FindInvocable(*type, "Reload") : nullptr;
  if (!engineType || !reload) return;
  // Reload takes one bool. The span passed below points at this local, so it has to live through
  // the whole loop.
  const Reflection::Value force(true);
  for (VornEngine::Object* editor : VornEngine::FindAllOfType(*engineType)) {
    // An object that is no Behaviour has no active state to ask for, so it is reloaded as well.
    auto* behaviour = dynamic_cast<VornEngine::Behaviour*>(editor);
    if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
    reload->Invoke(Reflection::Value(editor), std::span<const Reflection::Value>(&force, 1));
  }
}

// The display's width over 1920, to one decimal (half to even), kept within 0.5 .. 4, and never smaller on the
// screen than the least scale of a 96-dpi desktop: the width alone ignores how dense the screen is, and a phone's
// 1080 pixels at 400 dpi would leave the labels under a millimetre high.
float AutomaticScale() {
  // Serves twice: as the floor of the result and as the scale a 96-dpi screen gets from its
  // density. A screen 1080 wide at 400 dpi gives 0.6 by width and 2.1 by density, so 2.1 is used.
  constexpr float kLeast = 0.5f;
  constexpr float kDesktopDpi = 96.0f;
  // Tenths counted exactly: a width of 2784 is 14.5 tenths and rounds to 1.4.
  const float tenths = static_cast<float>(VornEngine::Screen::CurrentResolution().width) * 10.0f / 1920.0f;
  // nearbyint follows the current rounding mode, which is half to even unless changed; std::round
  // would turn those 14.5 tenths into 1.5.
  const float byWidth = std::nearbyint(tenths) / 10.0f;
  // A reported density of 0 gives 0 here, and the width then decides alone.
  const float byDensity = std::nearbyint(kLeast * VornEngine::Screen::Dpi() / kDesktopDpi * 10.0f) / 10.0f;
  return std::clamp(std::max(byWidth, byDensity), kLeast, 4.0f);
}

}  // namespace

// ---- Life ----

void SettingsComponent::OnCreate() {
  // The fallbacks are settled before the window events are subscribed, because the handlers read
  // settings and may fall back on them. A stored value still wins over anything chosen here.
  switch (RenderPipelineInfo::Type()) {
    case RPType::Cinematic:
      m_ligthIntensityDefault = 10000.0f;
      m_shadowStrengthDefault = 1.0f;
      break;
    case RPType::Scalable:
      m_ligthIntensityDefault = 2.0f;
      m_shadowStrengthDefault = 0.75f;
      break;
    default:
      m_ligthIntensityDefault = 1.0f;
      m_shadowStrengthDefault = 1.0f;
      break;
  }
  // Both bounds are exclusive: 513 gives High, 512 Medium and 256 Low.
  const int memory = VornEngine::SystemInfo::GraphicsMemorySize();
  m_graphicsQualityDefault = memory > 512 ? GraphicsQuality::High
                             : memory > 256 ? GraphicsQuality::Medium
                                            : GraphicsQuality::Low;
  if (m_themes.empty()) LoadThemes();

  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(IOC::Resolve<QvCommon::IWindowManager>());
  // Without a window manager no handler is connected, so the map of scene components stays empty
  // and ApplySettings reaches only the lights, the handles and the other shared objects.
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    // Creation itself applies nothing: the stored values first go out when a layout is finished or
    // a Scene window is created.
    m_afterLayout = wm->AfterLayout().Subscribe([this](QvCommon::IWindowManager* w) { OnAfterLayout(w); });
    m_windowCreated = wm->WindowCreated().Subscribe([this](VornEngine::Transform* c) { OnWindowCreated(c); });
    m_windowDestroyed = wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* c) { OnWindowDestroyed(c); });
  }
  // The copy is kept in two places on purpose: m_knownGameObjects may later be pointed at another
  // asset, while m_ownedKnownGameObjects still names the object OnDestroy has to destroy.
  if (GameObjectsAsset* known = m_knownGameObjects.Get()) {
    m_ownedKnownGameObjects = Object::Instantiate(known);
    m_knownGameObjects = m_ownedKnownGameObjects;
  }
}

void SettingsComponent::OnDestroy() {
  // The connections go first, so that no window event reaches the component while it is being
  // taken down.
  m_afterLayout.Reset();
  m_windowCreated.Reset();
  m_windowDestroyed.Reset();
  if (GameObjectsAsset* owned = m_ownedKnownGameObjects.Get()) Object::Destroy(owned);
}

void SettingsComponent::LoadThemes() {
  std::vector<ThemeAsset*> themes = VornEngine::Resources::LoadAll<ThemeAsset>("Themes");
  // Moves "Dark" to the front, where the default index 0 finds it, and keeps the order of the
  // rest: Blue, Dark, Light becomes Dark, Blue, Light.
  std::stable_partition(themes.begin(), themes.end(), [](ThemeAsset* theme) { return theme->Name() == "Dark"; });
  SetThemes(std::move(themes));
}

// ---- Scene windows ----

IRuntimeSceneComponent* SettingsComponent::SceneComponentOf(VornEngine::Transform* content) {
  // Answers null for no content, for content without a runtime window and for windows of another
  // type, so callers can pass in whatever the window manager reports.
  if (!content) return nullptr;
  auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) return nullptr;
  // Resolved from the window's own container and not from the global IOC, so that several Scene
  // windows can each supply their own component.
  return window->IOCContainer().Resolve<IRuntimeSceneComponent>();
}

void SettingsComponent::OnWindowCreated(VornEngine::Transform* content) {
  IRuntimeSceneComponent* component = SceneComponentOf(content);
  if (!component) return;
  // Assignment replaces an entry already held for this content, so meeting the same window again
  // in OnAfterLayout leaves no duplicate.
  m_sceneComponents[content] = QvCommon::InterfaceRef<IRuntimeSceneComponent>(component);
  ApplySettings(*component);
}

// Erasing a key that is not in the map does nothing, so windows of other types need no check. The
// content is not looked into, only used as the key.
void SettingsComponent::OnWindowDestroyed(VornEngine::Transform* content) { m_sceneComponents.erase(content); }

void SettingsComponent::OnAfterLayout(QvCommon::IWindowManager* wm) {
  // Picks up Scene windows that were made without a creation event reaching this component, such
  // as those that existed before it subscribed.
  for (VornEngine::Transform* content : wm->GetWindows("Scene")) {
    if (IRuntimeSceneComponent* component = SceneComponentOf(content))
      m_sceneComponents[content] = QvCommon::InterfaceRef<IRuntimeSceneComponent>(component);
  }
  // Has to follow the loop, or the components just added would miss the settings.
  ApplySettings();
}

void SettingsComponent::ForEachSceneComponent(const std::function<void(IRuntimeSceneComponent&)>& apply) const {
  // The callback must not add or remove Scene windows: erasing the entry being visited would
  // invalidate the loop's iterator.
  for (const auto& [content, component] : m_sceneComponents)
    if (IRuntimeSceneComponent* live = component.Get()) apply(*live);
}

void SettingsComponent::ForEachDirectionalLight(const std::function<void(VornEngine::Light&)>& apply) {
  // Lights are searched for anew on every call and not tracked, so one added or enabled later
  // keeps its own values until the next call.
  for (VornEngine::Light* light : VornEngine::FindAll<VornEngine::Light>())
    if (light->IsActiveAndEnabled() && light->Type() == VornEngine::LightType::Directional) apply(*light);
}

void SettingsComponent::ApplySettings(IRuntimeSceneComponent& component) const {
  // Each getter reads the store, so this sends what is saved at this moment. The grid opacity is
  // not among these values because it lives in the handles' shared colours.
  component.SetIsGridVisible(IsGridVisible());
  component.SetIsGridEnabled(IsGridEnabled());
  component.SetSizeOfGrid(GridSize());
  component.SetGridZTest(GridZTest());
  component.SetRotationInvertX(RotationInvertX());
  component.SetRotationInvertY(RotationInvertY());
  component.SetConstantZoomSpeed(ConstantZoomSpeed());
  component.SetZoomSensitivity(ZoomSensitivity());
  component.SetMoveSensitivity(MoveSensitivity());
  component.SetRotationSensitivity(RotationSensitivity());
  component.SetFreeMovementSmoothSpeed(FreeMovementSmoothSpeed());
  component.SetFreeRotationSmoothSpeed(FreeRotationSmoothSpeed());
  // A component may have no rect tool; its other settings are applied all the same.
  if (QvHandles::RectTool* rectTool = component.RectTool())
    rectTool->SetMetric(SystemOfMeasurement() == QvCommon::SystemOfMeasurement::Metric);
}

// ---- Applying everything ----

void SettingsComponent::ApplySettings() {
  ApplyGridOpacity(GridOpacity());
  ForEachSceneComponent([this](IRuntimeSceneComponent& component) { ApplySettings(component); });
  ApplyGraphicsQuality();
  ApplyLights();
  EndEditUIScale();
  // With no theme selected or no appearance registered, colours and cursors stay as they are.
  if (ThemeAsset* theme = SelectedTheme()) {
    if (auto* appearance = IOC::Resolve<QvCommon::IQvEAppearance>()) {
      appearance->SetColors(theme->Colors);
      appearance->SetCursorSettings(theme->Cursors);
    }
  }
}

void SettingsComponent::ApplyGridOpacity(float value) {
  auto* handles = IOC::Resolve<QvHandles::IHandrelComponent>();
  if (handles && handles->Colors()) {
    // The whole colour is read, given a new alpha and written back, so red, green and blue are
    // kept.
    VornEngine::Color color = handles->Colors()->GridColor;
    color.a = value;
    handles->Colors()->GridColor = color;
  }
  // Flipping the flag twice leaves it as it was and makes each grid take the new colour.
  ForEachSceneComponent([](IRuntimeSceneComponent& component) {
    // The flag is read afresh for each call: true becomes false, then true again. Dropping one of
    // the two calls would leave the grid's depth test switched over.
    component.SetGridZTest(!component.GridZTest());
    component.SetGridZTest(!component.GridZTest());
  });
}

void SettingsComponent::ApplyLights() {
  // Read once before the loop, so all lights get the same values and the store is not asked again
  // for each light.
  const VornEngine::Color color = LightColor();
  const float intensity = LightIntensity();
  const VornEngine::LightShadows shadows = ShadowType();
  const float strength = ShadowStrength();
  ForEachDirectionalLight([&](VornEngine::Light& light) {
    light.SetColor(color);
    light.SetIntensity(intensity);
    light.SetShadows(shadows);
    light.SetShadowStrength(strength);
  });
}

void SettingsComponent::ApplyGraphicsQuality() {
  // The pipeline is replaced only when none is set or the current one is a built-in asset. A
  // project's own pipeline asset, and its quality level, are left alone.
  VornEngine::RenderPipelineAsset* current = VornEngine::GraphicsSettings::RenderPipelineAsset();
  if (RenderPipelineInfo::Type() == RPType::Scalable &&
      (!current || RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(current->Name()))) {
    const QvCommon::GraphicsQuality quality = GraphicsQuality();
    const int highest = static_cast<int>(VornEngine::QualitySettings::Names().size()) - 1;
    // With six quality levels the highest index is 5: High picks 5, Medium 5 / 2 = 2 and Low 0.
    const int level = quality == QvCommon::GraphicsQuality::High ? highest : quality == QvCommon::GraphicsQuality::Medium ? highest / 2 : 0;
    VornEngine::RenderPipelineAsset* pipeline = RenderPipelineInfo::LoadBuiltInRendererPipelineAsset(quality);
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(pipeline);
    VornEngine::QualitySettings::SetQualityLevel(level);
    // The chosen level gets the same asset as the global setting, so the two agree on the
    // pipeline.
    VornEngine::QualitySettings::SetRenderPipelineAssetAt(level, pipeline);
  }
  // Runs even when the pipeline was left alone.
  for (QvCommon::RenderTextureCamera* camera : VornEngine::FindAll<QvCommon::RenderTextureCamera>())
    if (camera->IsActiveAndEnabled()) camera->ResizeRenderTexture();
  // The routine is started only on an active component; otherwise the gizmos are not refreshed
  // from here.
  if (IsActiveAndEnabled()) StartRoutine(CoUpdateSceneGizmos());
}

VornEngine::Routine SettingsComponent::CoUpdateSceneGizmos() {
  // Held through Ref and not as plain pointers, because a gizmo may be destroyed while the routine
  // waits for the end of the frame.
  std::vector<VornEngine::Ref<QvHandles::SceneGizmo>> gizmos;
  for (QvHandles::SceneGizmo* gizmo : VornEngine::FindAll<QvHandles::SceneGizmo>()) {
    if (!gizmo->IsActiveAndEnabled()) continue;
    gizmo->UpdateLayout();
    gizmo->DoSceneGizmo();
    gizmos.emplace_back(gizmo);
  }
  co_yield VornEngine::WaitForEndOfFrame{};
  // Second pass over the same gizmos once the frame has ended; those destroyed in between come
  // back null and are skipped.
  for (const auto& gizmo : gizmos)
    if (QvHandles::SceneGizmo* live = gizmo.Get()) live->DoSceneGizmo();
}

// ---- UI scale and units ----

void SettingsComponent::EndEditUIScale() {
  // This 1 stands when auto scaling is on inside the authoring editor, where the screen's size is
  // not consulted.
  float scale = 1.0f;
  if (!UIAutoScale()) {
    scale = UIScale();
    // A stored 0 (or a value written by hand that is no number) would hide the whole UI.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
  } else if (!VornEngine::Application::IsInsideAuthoringEditor()) {
    scale = AutomaticScale();
  }
  // One number goes to the appearance, the handles, the scene gizmo and the gizmo lines, so they
  // keep their proportions. The two lookups are independent: a missing service does not keep the
  // scale from the others.
  if (auto* appearance = IOC::Resolve<QvCommon::IQvEAppearance>()) appearance->SetUIScale(scale);
  if (auto* handles = IOC::Resolve<QvHandles::IHandrelComponent>()) {
    handles->SetHandleScale(scale);
    handles->SetSceneGizmoScale(scale);
  }
  QvCommon::GizmoUtility::SetHandleScale(scale);
  QvCommon::GizmoUtility::SetLineScale(scale);
}

QvCommon::SystemOfMeasurement SettingsComponent::SystemOfMeasurement() const {
  // Stored as the enum's integer, so the numbers behind Metric and Imperial must stay as they are,
  // or saved preferences would change their meaning.
  return static_cast<QvCommon::SystemOfMeasurement>(
      GetInt("SystemOfMeasurement", static_cast<int>(m_systemOfMeasurementDefault)));
}

void SettingsComponent::SetSystemOfMeasurement(QvCommon::SystemOfMeasurement value) {
  // Stored before anything is told, so an editor or subscriber that asks for the system while
  // reacting gets the new one.
  SetInt("SystemOfMeasurement", static_cast<int>(value));
  const bool metric = value == QvCommon::SystemOfMeasurement::Metric;
  ForEachSceneComponent([metric](IRuntimeSceneComponent& component) {
    if (QvHandles::RectTool* rectTool = component.RectTool()) rectTool->SetMetric(metric);
  });
  ReloadPropertyEditors();
  // Raised last, when the rect tools and property editors have already been switched, and also
  // when the value is the same as before.
  m_systemOfMeasurementChanged.Raise();
}

}  // namespace Arbelt::DaRevadi
