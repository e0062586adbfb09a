#pragma once
// Gives every editable object with a light, a camera or a sound source (and any registered component type) a sprite
// icon: a 1 x 1 quad drawn at its transform through one shared meshes cache, so every registered camera draws all
// icons with instanced draws. Icons exist only while the editor is open and not switching play mode. It is the
// fallback ISpriteGizmoManager while it exists, and owns the icon quads and the shared cache.

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "scene_view/ISpriteGizmoManager.h"
#include "scene_view/base/MeshesCache.h"

namespace Arbelt::QvCommon {

class ExposeToEditor;
class IQvE;
class SpriteGizmo;

class SpriteGizmoManager : public VornEngine::ScriptBehaviour, public ISpriteGizmoManager {
 public:
  SpriteGizmoManager() = default;
  // The icons are built at run time and never copied with the object.
  SpriteGizmoManager& operator=(const SpriteGizmoManager&) = delete;

  // ---- ISpriteGizmoManager ----
  void Register(std::type_index type, VornEngine::Material* material) override;
  VornEngine::Material* Unregister(std::type_index type) override;
  // Cleanup, then initialisation.
  void Refresh() override;

  // ---- Settings ----
  float GizmoScale() const { return m_gizmoScale; }
  void SetGizmoScale(float scale) { m_gizmoScale = scale; }

  // ---- State ----
  // Null before the first frame and after destruction.
  IMeshesCache* MeshesCache() const { return m_meshesCache.Get(); }

 protected:
  // ---- Hooks ----
  virtual void AwakeOverride() {}
  virtual void StartOverride() {}
  virtual void OnDestroyOverride() {}
  // Filters the active types; all of them by default.
  virtual std::vector<std::type_index> GetTypes(std::vector<std::type_index> types) { return types; }
  virtual void GreateGizmo(VornEngine::SceneObject* object, VornEngine::Component* component, std::type_index type);
  virtual void DestroyGizmo(VornEngine::SceneObject* object);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  struct Icon {
    std::type_index Type;
    VornEngine::Ref<VornEngine::Mesh> Mesh;
    VornEngine::Ref<VornEngine::Material> Material;
  };
  struct BuiltIn {
    std::type_index Type;
    std::string MaterialName;
  };

  // ---- Steps ----
  void Initialize();
  void Cleanup();
  // Creates or destroys the icons to match whether the editor is open.
  void MatchEditorState();
  void CreateIcons();
  void DestroyIcons();
  // Each refreshes the cache once, and only when it changed an icon.
  void OnObjectAwaked(ExposeToEditor* object);
  void OnObjectDestroyed(ExposeToEditor* object);
  void OnMarkAsDestroyedChanged(ExposeToEditor* object);
  void OnComponentAdded(ExposeToEditor* object, VornEngine::Component* component);
  void OnComponentDestroyed(SpriteGizmo* gizmo);

  // ---- Helpers ----
  static IQvE* Editor();
  const Icon* ActiveIcon(std::type_index type) const;
  bool CreateFor(VornEngine::SceneObject& object);
  bool DestroyFor(VornEngine::SceneObject& object);
  void RemoveFromCache(SpriteGizmo& gizmo);
  void RefreshCache();
  VornEngine::Event<SpriteGizmo*>::Handler ComponentDestroyedHandler();

  std::vector<BuiltIn> m_builtIn;
  std::vector<Icon> m_registered;
  // Null before initialisation.
  std::optional<std::vector<Icon>> m_typeToMeshAndMaterial;
  std::optional<std::vector<std::type_index>> m_types;
  VornEngine::Ref<QvCommon::MeshesCache> m_meshesCache;
  float m_gizmoScale = 1;
  std::vector<VornEngine::ScopedConnection> m_editorConnections;
  std::vector<VornEngine::ScopedConnection> m_objectsConnections;
};

}  // namespace Arbelt::QvCommon
