/*
 * Puts a SpriteGizmo on exposed objects that have a component of an active type and keeps the
 * shared meshes cache in step with them. Initialize merges the registered icons with the built-in
 * ones into the active list, and a new registration joins that list at the next Refresh. Editor
 * events create or destroy all icons together; in between, events of the runtime objects update
 * single ones. Adding or removing an icon does not rebuild the cache by itself, so the paths that
 * do so end in RefreshCache, once per batch.
 */
#include "scene_view/SpriteGizmoManager.h"

#include <algorithm>
#include <typeinfo>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/Light.h"
#include "scene_view/SpriteGizmo.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IQvEGraphics.h"

namespace Arbelt::QvCommon {

namespace {
constexpr int MaxBatchSize = 128;
}  // namespace

IQvE* SpriteGizmoManager::Editor() { return IOC::Resolve<IQvE>(); }

// ---- Registration ----

void SpriteGizmoManager::Register(std::type_index type, VornEngine::Material* material) {
  // Icons are drawn instanced, so a material without instancing is refused and an earlier
  // registration of the type stays as it was.
  if (!material || !material->EnableInstancing()) {
    VornEngine::Debug::LogWarning("material enableInstance == false");
    return;
  }
  // Only m_registered changes here. The active list is a copy taken by Initialize, so existing
  // icons keep their old quad and material until Refresh.
  VornEngine::Mesh* quad = GraphicsUtility::CreateQuad(1, 1);
  auto it = std::find_if(m_registered.begin(), m_registered.end(), [&](const Icon& icon) { return icon.Type == type; });
  if (it == m_registered.end()) {
    m_registered.push_back({type, quad, material});
    return;
  }
  // The replaced quad may still be drawn until the next Refresh; it goes with the active map then.
  if (!ActiveIcon(type) || ActiveIcon(type)->Mesh != it->Mesh) VornEngine::Object::Destroy(it->Mesh.Get());
  *it = {type, quad, material};
}

// The quad is owned here and destroyed, but the material is handed back to the caller. Null means
// that the type was not registered.
VornEngine::Material* SpriteGizmoManager::Unregister(std::type_index type) {
  auto it = std::find_if(m_registered.begin(), m_registered.end(), [&](const Icon& icon) { return icon.Type == type; });
  if (it == m_registered.end()) return nullptr;
  VornEngine::Material* material = it->Material.Get();
  VornEngine::Object::Destroy(it->Mesh.Get());
  m_registered.erase(it);
  return material;
}

void SpriteGizmoManager::Refresh() {
  // Initialize refuses to run while m_types is set, so the cleanup has to come first.
  Cleanup();
  Initialize();
}

// ---- Lifecycle ----

void SpriteGizmoManager::OnCreate() {
  m_builtIn = {{typeid(VornEngine::Light), "ArbeltLightGizmo"},
               {typeid(VornEngine::Camera), "ArbeltCameraGizmo"},
               {typeid(VornEngine::AudioSource), "ArbeltAudioSourceGizmo"}};
  if (!Editor()) VornEngine::Debug::LogError("QvE is null");
  IOC::RegisterFallback<ISpriteGizmoManager>(this);
  AwakeOverride();
}

void SpriteGizmoManager::OnFirstFrame() {
  // The cache has to exist before Initialize, which may create icons at once: GreateGizmo adds an
  // icon only to a cache that is already there. Without graphics the objects still get their gizmo
  // components.
  if (IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>()) {
    m_meshesCache = dynamic_cast<QvCommon::MeshesCache*>(
        graphics->CreateSharedMeshesCache(VornEngine::CameraEvent::BeforeImageEffects));
    if (m_meshesCache) m_meshesCache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
  }
  Cleanup();
  Initialize();
  StartOverride();
}

void SpriteGizmoManager::OnDestroy() {
  // Runs while the cache and the registered quads still exist, because removing the icons needs
  // both.
  Cleanup();
  // Unregister erases from m_registered, which would invalidate a loop running over it, so the
  // types are copied out first.
  std::vector<std::type_index> types;
  for (const Icon& icon : m_registered) types.push_back(icon.Type);
  for (std::type_index type : types) Unregister(type);
  if (IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>(); graphics && m_meshesCache)
    graphics->DestroySharedMeshesCache(m_meshesCache.Get());
  m_meshesCache = nullptr;
  m_typeToMeshAndMaterial.reset();
  m_types.reset();
  OnDestroyOverride();
  IOC::UnregisterFallback<ISpriteGizmoManager>(this);
}

// ---- Initialisation and cleanup ----

void SpriteGizmoManager::Initialize() {
  if (m_types) {
    VornEngine::Debug::LogWarning("Already initialized");
    return;
  }
  // Registered icons go in first and win over a built-in one of the same type: with Light
  // registered, only the camera and audio source icons are loaded. A built-in type whose material
  // cannot be loaded gets no icon.
  std::vector<Icon> active = m_registered;
  for (const BuiltIn& builtIn : m_builtIn) {
    const bool taken = std::any_of(active.begin(), active.end(), [&](const Icon& i) { return i.Type == builtIn.Type; });
    if (taken) continue;
    if (auto* material = VornEngine::Resources::Load<VornEngine::Material>(builtIn.MaterialName))
      active.push_back({builtIn.Type, GraphicsUtility::CreateQuad(1, 1), material});
  }
  std::vector<std::type_index> types;
  for (const Icon& icon : active) types.push_back(icon.Type);
  m_typeToMeshAndMaterial = std::move(active);
  m_types = GetTypes(std::move(types));
  // Needs the active list and m_types set above, since CreateIcons and ActiveIcon give up without
  // them.
  MatchEditorState();

  IQvE* editor = Editor();
  if (!editor) return;
  // Play mode changes take the icons away beforehand and build them again afterwards. Cleanup
  // drops these connections, so a Refresh does not double them.
  m_editorConnections.emplace_back(editor->IsOpenedChanged().Subscribe([this] { MatchEditorState(); }));
  m_editorConnections.emplace_back(editor->BeforePlaymodeStateChange().Subscribe([this] { DestroyIcons(); }));
  m_editorConnections.emplace_back(editor->PlaymodeStateChanged().Subscribe([this] { CreateIcons(); }));
}

// Destroys the active quads that m_registered does not hold: those made for built-in types and
// those replaced by a later Register. The test compares quads, not types, because a type
// registered again has a new quad while its old one still has to go. Registered quads survive for
// the next Initialize.
void SpriteGizmoManager::Cleanup() {
  if (m_typeToMeshAndMaterial) {
    for (const Icon& icon : *m_typeToMeshAndMaterial) {
      const bool registered =
          std::any_of(m_registered.begin(), m_registered.end(), [&](const Icon& r) { return r.Mesh == icon.Mesh; });
      if (!registered) VornEngine::Object::Destroy(icon.Mesh.Get());
    }
  }
  m_typeToMeshAndMaterial.reset();
  m_types.reset();
  m_editorConnections.clear();
  // Works from the gizmos found in the scene, so it does not miss the active list reset above.
  DestroyIcons();
}

void SpriteGizmoManager::MatchEditorState() {
  // A missing editor counts as closed.
  IQvE* editor = Editor();
  if (editor && editor->IsOpened())
    CreateIcons();
  else
    DestroyIcons();
}

// ---- Icons ----

void SpriteGizmoManager::CreateIcons() {
  IQvE* editor = Editor();
  IRuntimeObjects* objects = editor ? editor->Object() : nullptr;
  if (!objects || !m_types) return;
  for (std::type_index type : *m_types) {
    for (ExposeToEditor* exposed : objects->Get(false, true)) {
      VornEngine::SceneObject* object = exposed->SceneObject();
      if (VornEngine::Component* component = object->GetComponent(type)) GreateGizmo(object, component, type);
    }
  }
  // One rebuild after the loops covers all the icons added.
  RefreshCache();
  // CreateIcons can run several times without DestroyIcons in between, for example when the editor
  // opens and play mode then changes. Clearing first keeps one subscription per event.
  m_objectsConnections.clear();
  m_objectsConnections.emplace_back(objects->Awaked().Subscribe([this](ExposeToEditor* o) { OnObjectAwaked(o); }));
  m_objectsConnections.emplace_back(
      objects->Destroyed().Subscribe([this](ExposeToEditor* o) { OnObjectDestroyed(o); }));
  m_objectsConnections.emplace_back(
      objects->MarkAsDestroyedChanged().Subscribe([this](ExposeToEditor* o) { OnMarkAsDestroyedChanged(o); }));
  m_objectsConnections.emplace_back(objects->ComponentAdded().Subscribe(
      [this](ExposeToEditor* o, VornEngine::Component* c) { OnComponentAdded(o, c); }));
}

void SpriteGizmoManager::DestroyIcons() {
  // Dropped first, so that no object event can bring an icon back while the icons are being
  // removed.
  m_objectsConnections.clear();
  // Stored templates belong to no scene and keep their gizmos.
  const std::vector<SpriteGizmo*> gizmos = VornEngine::FindAll<SpriteGizmo>(true);
  for (SpriteGizmo* gizmo : gizmos) DestroyGizmo(gizmo->SceneObject());
  // Without a rebuild the cache would go on drawing the removed icons at their still-living transforms.
  if (!gizmos.empty()) RefreshCache();
}

// A type counts as active only if it passed the GetTypes filter and has an entry in the list. The
// result points into m_typeToMeshAndMaterial and is invalid after Cleanup.
const SpriteGizmoManager::Icon* SpriteGizmoManager::ActiveIcon(std::type_index type) const {
  if (!m_typeToMeshAndMaterial || !m_types) return nullptr;
  if (std::find(m_types->begin(), m_types->end(), type) == m_types->end()) return nullptr;
  for (const Icon& icon : *m_typeToMeshAndMaterial)
    if (icon.Type == type) return &icon;
  return nullptr;
}

void SpriteGizmoManager::GreateGizmo(VornEngine::SceneObject* object, VornEngine::Component* component,
                                     std::type_index type) {
  const Icon* icon = ActiveIcon(type);
  if (!icon) return;
  // An object carries one gizmo at most; an existing one is given the new component and quad.
  SpriteGizmo* gizmo = object->GetComponent<SpriteGizmo>();
  if (!gizmo) gizmo = object->AddComponent<SpriteGizmo>();
  gizmo->Component = component;
  // Re-creating on an existing gizmo keeps a single subscription.
  const auto handler = ComponentDestroyedHandler();
  gizmo->ComponentDestroyed.Unsubscribe(handler);
  gizmo->ComponentDestroyed.Subscribe(handler);
  gizmo->Mesh = icon->Mesh;
  if (m_meshesCache) {
    m_meshesCache->Add(icon->Mesh.Get(), gizmo->Transform());
    m_meshesCache->SetMaterial(icon->Mesh.Get(), icon->Material.Get());
  }
}

void SpriteGizmoManager::DestroyGizmo(VornEngine::SceneObject* object) {
  SpriteGizmo* gizmo = object->GetComponent<SpriteGizmo>();
  if (!gizmo) return;
  // The cache entry is found by quad and transform, which are read from the gizmo, so this comes
  // before its destruction.
  RemoveFromCache(*gizmo);
  VornEngine::Object::Destroy(gizmo);
}

void SpriteGizmoManager::RemoveFromCache(SpriteGizmo& gizmo) {
  if (m_meshesCache && gizmo.Mesh) m_meshesCache->Remove(gizmo.Mesh.Get(), gizmo.Transform());
}

VornEngine::Event<SpriteGizmo*>::Handler SpriteGizmoManager::ComponentDestroyedHandler() {
  // Bound to the object and member function, unlike a lambda, so that a handler built afresh can
  // be matched again by Unsubscribe and none has to be stored.
  return VornEngine::Event<SpriteGizmo*>::Handler::Bind(this, &SpriteGizmoManager::OnComponentDestroyed);
}

void SpriteGizmoManager::RefreshCache() {
  if (m_meshesCache) m_meshesCache->Refresh(false, MaxBatchSize);
}

// ---- Registry events ----

bool SpriteGizmoManager::CreateFor(VornEngine::SceneObject& object) {
  bool created = false;
  if (!m_types) return false;
  for (std::type_index type : *m_types) {
    if (VornEngine::Component* component = object.GetComponent(type)) {
      GreateGizmo(&object, component, type);
      created = true;
    }
  }
  return created;
}

bool SpriteGizmoManager::DestroyFor(VornEngine::SceneObject& object) {
  bool destroyed = false;
  if (!m_types) return false;
  for (std::type_index type : *m_types) {
    // Both are needed for a true result: an object with an active type but no gizmo causes no
    // cache rebuild.
    if (object.GetComponent(type) && object.GetComponent<SpriteGizmo>()) {
      DestroyGizmo(&object);
      destroyed = true;
    }
  }
  return destroyed;
}

void SpriteGizmoManager::OnObjectAwaked(ExposeToEditor* object) {
  if (CreateFor(*object->SceneObject())) RefreshCache();
}

void SpriteGizmoManager::OnObjectDestroyed(ExposeToEditor* object) {
  if (DestroyFor(*object->SceneObject())) RefreshCache();
}

void SpriteGizmoManager::OnMarkAsDestroyedChanged(ExposeToEditor* object) {
  // An object marked as destroyed still exists and may come back, so unmarking it creates its icon
  // again.
  if (object->MarkAsDestroyed())
    OnObjectDestroyed(object);
  else
    OnObjectAwaked(object);
}

void SpriteGizmoManager::OnComponentAdded(ExposeToEditor* object, VornEngine::Component* component) {
  // This is the component's exact class, and ActiveIcon compares for equality: a class derived
  // from Light does not match the Light entry here.
  const std::type_index type = typeid(*component);
  if (!ActiveIcon(type)) return;
  GreateGizmo(object->SceneObject(), component, type);
  RefreshCache();
}

// Runs inside the gizmo's own OnUpdate, which goes on to call SetEnabled(false) on it after this
// returns.
void SpriteGizmoManager::OnComponentDestroyed(SpriteGizmo* gizmo) {
  gizmo->ComponentDestroyed.Unsubscribe(ComponentDestroyedHandler());
  RemoveFromCache(*gizmo);
  VornEngine::Object::Destroy(gizmo);
  RefreshCache();
}

}  // namespace Arbelt::QvCommon
