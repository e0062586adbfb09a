#pragma once
// The terrain editor's extension. Once the editor exists it registers the window type "TerrainEditor" (at most one
// window), the inspector's terrain block (unless the terrain type is mapped already), the create-menu entry "3D
// Object/…Terrain" and the styling of its templates, and it serves the brush projector (a new one per request) and
// the area tool's projector (one, made on first request and again once destroyed) as IOC fallbacks until the editor
// closes.

#include <vector>

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine {
class Terrain;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class ITerrainAreaProjector;
class TerrainProjectorBase;

class TerrainInit : public QvCommon::EditorExtension {
 public:
  static constexpr const char* kWindowTypeName = "TerrainEditor";
  static constexpr const char* kMenuPath = "3D Object/ID_QvTerrain_MenuGameObject_Terrain";
  static constexpr const char* kWindowIcon = "QvT_TerrainEditorWindow";

  // ---- Template fields (each may be unset; TerrainEditorTemplates fills them) ----
  VornEngine::Ref<VornEngine::SceneObject> m_terrainView;
  VornEngine::Ref<VornEngine::SceneObject> m_terrainComponentEditor;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_prefabs;

  // A default terrain with its collider, added to the scene through the placement model and selected; none when
  // nothing could be made.
  static VornEngine::Terrain* CreateTerrain();
  // A default terrain under the parent (none: the scene root), keeping its world position; not static.
  static VornEngine::SceneObject* InstantiateTerrain(VornEngine::Transform* parent);
  // A free window of the type, without region split, flexible size 0.3.
  static void OpenTerrainEditor();
  // Whether a window manager knows the type (the menu greys its entry out otherwise).
  static bool CanOpenTerrainEditor();

  TerrainProjectorBase* InstantiateTerrainProjector();
  // The one area projector: made on the first call and again after it was destroyed.
  ITerrainAreaProjector* InstantiateTerrainAreaProjector();

 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;

 private:
  void AddMissingServices();
  void Register();
  void UnregisterFallbacks();

  VornEngine::Ref<VornEngine::SceneObject> m_terrainAreaProjector;
  bool m_fallbacksRegistered = false;
};

}  // namespace Arbelt::QvTerrain
