/*
 * Plugs the terrain tools into the editor shell and takes the projector factories out again. When
 * the editor comes up, OnEditorExist adds missing services, registers window, inspector block,
 * icon and menu entry, and then offers the projectors as IOC fallbacks. Services are looked up
 * through IOC at the time of use, and a part whose service is absent is passed over while the
 * others go on. Closing and destruction both end in UnregisterFallbacks, which relies on
 * m_fallbacksRegistered and m_terrainAreaProjector to do its work once. The static functions make
 * terrains for the create menu and for other callers.
 */
#include "terrain/TerrainInit.h"

#include <string>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/IWindowManagerExt.h"
#include "editor_shell/ThemeAsset.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/reflection/Registry.h"
#include "platform/terrain/Terrain.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "terrain/ITerrainSettings.h"
#include "terrain/TerrainAreaProjector.h"
#include "terrain/TerrainComponentEditor.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainToolServices.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::QvTerrain {

using QvCommon::IOC;

namespace {

constexpr const char* kTerrainIconResource = "QvT_TerrainIcon";

// Adds the named component unless the object has one; a type not registered yet is passed over.
void AddComponentNamed(VornEngine::SceneObject& host, const char* fullName) {
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(fullName);
  if (type && !host.GetComponent(type->CppType())) host.AddComponent(type->CppType());
}

// Registration and removal each build their factory here instead of keeping one, so both name the
// same object and method.
QvCommon::IOCContainer::Factory<TerrainProjectorBase> ProjectorFactory(TerrainInit* init) {
  return QvCommon::IOCContainer::Factory<TerrainProjectorBase>::Bind(init, &TerrainInit::InstantiateTerrainProjector);
}

QvCommon::IOCContainer::Factory<ITerrainAreaProjector> AreaProjectorFactory(TerrainInit* init) {
  return QvCommon::IOCContainer::Factory<ITerrainAreaProjector>::Bind(init,
                                                                      &TerrainInit::InstantiateTerrainAreaProjector);
}

}  // namespace

// ---- Steps ----

void TerrainInit::OnEditorExist() {
  QvCommon::EditorExtension::OnEditorExist();
  AddMissingServices();
  Register();
  IOC::RegisterFallback<TerrainProjectorBase>(ProjectorFactory(this));
  IOC::RegisterFallback<ITerrainAreaProjector>(AreaProjectorFactory(this));
  // Set after both registrations, so that UnregisterFallbacks takes out only what was put in.
  m_fallbacksRegistered = true;
}

void TerrainInit::OnEditorClosed() {
  QvCommon::EditorExtension::OnEditorClosed();
  UnregisterFallbacks();
}

void TerrainInit::OnDestroy() {
  QvCommon::EditorExtension::OnDestroy();
  UnregisterFallbacks();
}

// Runs on closing and again on destruction. The second run finds the flag down and the projector
// reference empty, and does nothing.
void TerrainInit::UnregisterFallbacks() {
  if (m_fallbacksRegistered) {
    IOC::UnregisterFallback<TerrainProjectorBase>(ProjectorFactory(this));
    IOC::UnregisterFallback<ITerrainAreaProjector>(AreaProjectorFactory(this));
    m_fallbacksRegistered = false;
  }
  // Outside the flag's test, because InstantiateTerrainAreaProjector is public and can make a
  // projector without the fallbacks being registered.
  if (VornEngine::SceneObject* areaProjector = m_terrainAreaProjector.Get()) VornEngine::Object::Destroy(areaProjector);
  m_terrainAreaProjector = nullptr;
}

// The settings page and the cut-out masks come as components of this object, once their libraries register them.
void TerrainInit::AddMissingServices() {
  if (!IOC::Resolve<ITerrainSettings>()) AddComponentNamed(*SceneObject(), "Arbelt.QvTerrain.TerrainSettings");
  if (!IOC::Resolve<ITerrainCutoutMaskRenderer>())
    AddComponentNamed(*SceneObject(), "Arbelt.QvTerrain.TerrainCutoutMaskRenderer");
}

void TerrainInit::Register() {
  auto* localization = IOC::Resolve<QvCommon::ILocalization>();
  // Loaded before anything else, since the window header below is looked up among these strings.
  if (localization) localization->LoadStringResources("QvTerrain.StringResources");
  auto* appearance = IOC::Resolve<QvCommon::IQvEAppearance>();
  auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>();

  // The view is styled even when there is no window manager to register it with.
  if (VornEngine::SceneObject* view = m_terrainView.Get()) {
    const std::string header =
        QvCommon::ILocalizationExt::GetString(localization, "ID_QvTerrain_WM_Header_TerrainEditor", "Terrain Editor");
    auto* icon = VornEngine::Resources::Load<VornEngine::Sprite>(kWindowIcon);
    if (windowManager)
      DaRevadi::IWindowManagerExt::RegisterWindow(*windowManager, kWindowTypeName, header, icon, view, false, 1);
    EnableStyling(view);
  }

  VornEngine::SceneObject* componentEditor = m_terrainComponentEditor.Get();
  auto* editorsMap = IOC::Resolve<DaRevadi::IEditorsMap>();
  const Reflection::TypeInfo* terrainType = Reflection::Registry::Find(typeid(VornEngine::Terrain));
  // A mapping that is already there wins; the template is then neither mapped nor styled.
  if (componentEditor && editorsMap && terrainType && !editorsMap->HasMapping(*terrainType)) {
    editorsMap->AddMapping(*terrainType, *componentEditor, true, false);
    EnableStyling(componentEditor);
  }

  if (appearance)
    for (const auto& prefab : m_prefabs)
      if (VornEngine::SceneObject* live = prefab.Get()) EnableStyling(live);

  auto* settings = IOC::Resolve<QvCommon::ISettingsComponent>();
  // The theme icon and the create-menu entry both live in the settings, so without that service
  // registration ends here.
  if (!settings) return;
  // A theme that brings its own icon under this name keeps it.
  if (DaRevadi::ThemeAsset* theme = settings->SelectedTheme();
      theme && !theme->GetIcon(TerrainComponentEditor::kIconName))
    theme->AddIcon(TerrainComponentEditor::kIconName,
                   VornEngine::Resources::Load<VornEngine::Sprite>(kTerrainIconResource));
  // A settings service without a list of creatable objects gets one, so the create menu offers the terrain.
  DaRevadi::GameObjectsAsset* known = settings->KnownGameObjects();
  if (!known) known = VornEngine::DataAsset::Create<DaRevadi::GameObjectsAsset>();
  // InstantiateTerrain is static, so the menu entry holds no pointer to this extension.
  known->Register(&TerrainInit::InstantiateTerrain, kMenuPath);
  // Needed for a list created just above; for a list the settings already had, this hands back the
  // same pointer.
  settings->SetKnownGameObjects(known);
}

// ---- Making things ----

VornEngine::SceneObject* TerrainInit::InstantiateTerrain(VornEngine::Transform* parent) {
  VornEngine::SceneObject* object = TerrainDataExt::CreateTerrain();
  const QvCommon::RPType pipeline = QvCommon::RenderPipelineInfo::Type();
  // Under the Standard and Cinematic pipelines the terrain keeps the material CreateTerrain gave
  // it. Any other pipeline type gets that pipeline's default terrain material.
  if (pipeline != QvCommon::RPType::Standard && pipeline != QvCommon::RPType::Cinematic)
    object->GetComponent<VornEngine::Terrain>()->SetMaterialTemplate(
        QvCommon::RenderPipelineInfo::DefaultTerrainMaterial());
  object->Transform()->SetParent(parent, true);
  object->SetIsStatic(false);
  return object;
}

// Builds on InstantiateTerrain with no parent and then hands the object to the placement model.
// Without a placement model the terrain is still made and returned, only that hand-over is left
// out.
VornEngine::Terrain* TerrainInit::CreateTerrain() {
  VornEngine::SceneObject* object = InstantiateTerrain(nullptr);
  if (!object) return nullptr;
  if (auto* placement = IOC::Resolve<DaRevadi::Models::IPlacementModel>())
    placement->AddGameObjectToScene(object, true);
  return object->GetComponent<VornEngine::Terrain>();
}

void TerrainInit::OpenTerrainEditor() {
  if (auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>())
    windowManager->CreateWindow(kWindowTypeName, true, UIControls::RegionSplitType::None, 0.3f, nullptr);
}

bool TerrainInit::CanOpenTerrainEditor() {
  auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>();
  // Register announces the type only when m_terrainView is set and a window manager resolves, so
  // the answer depends on both.
  return windowManager && windowManager->IsWindowRegistered(kWindowTypeName);
}

// No reference is kept, unlike with the area projector, so UnregisterFallbacks does not destroy
// projectors made here.
TerrainProjectorBase* TerrainInit::InstantiateTerrainProjector() { return CreateTerrainProjector(); }

ITerrainAreaProjector* TerrainInit::InstantiateTerrainAreaProjector() {
  // The area tool destroys the projector when it goes off; one queued for destruction is gone by the end of the
  // frame, so a tool switched on again in the same frame gets a new one instead of that.
  VornEngine::SceneObject* projector = m_terrainAreaProjector.Get();
  if (!projector || projector->IsDestroyQueued()) {
    projector = CreateTerrainAreaProjector()->SceneObject();
    // The scene object is remembered rather than its component, because the destroy-queued test
    // and the destruction in UnregisterFallbacks both work on the object.
    m_terrainAreaProjector = projector;
  }
  return projector->GetComponent<TerrainAreaProjector>();
}

}  // namespace Arbelt::QvTerrain
