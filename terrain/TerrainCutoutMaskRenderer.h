#pragma once
// Takes the top-down silhouette of scene objects with an orthographic camera of its own: the objects are copied
// (scripts taken off so none runs), turned so their tops face the camera, put on a layer only the camera sees and
// drawn into a temporary target cleared to transparent black. The originals are back under their parents, where
// they were, before anything is drawn. It serves as the fallback ITerrainCutoutMaskRenderer while it lives.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "terrain/TerrainToolServices.h"

namespace VornEngine {
struct Quaternion;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class TerrainCutoutMaskRenderer : public VornEngine::ScriptBehaviour, public ITerrainCutoutMaskRenderer {
 public:
  VornEngine::Camera* Camera() const { return m_camera.Get(); }
  // Taken over disabled; the next CreateMask enables it only while it draws.
  void SetCamera(VornEngine::Camera* camera);
  int ObjectImageLayer() const override { return m_objectImageLayer; }
  void SetObjectImageLayer(int layer) override;
  bool DestroyScripts() const { return m_destroyScripts; }
  void SetDestroyScripts(bool value) { m_destroyScripts = value; }
  int SnapshotTextureWidth() const { return m_snapshotTextureWidth; }
  int SnapshotTextureHeight() const { return m_snapshotTextureHeight; }
  void SetSnapshotTextureSize(int width, int height);

  VornEngine::Texture2D* CreateMask(const VornEngine::TerrainData* data,
                                    const std::vector<VornEngine::SceneObject*>& objects,
                                    bool terrainScaleMask) override;
  VornEngine::Texture2D* CreateTerrainMask(const VornEngine::TerrainData* data,
                                           const std::vector<VornEngine::SceneObject*>& objects,
                                           const VornEngine::Vector3& centre) override;
  // position is the world point the picture is centred on for a terrain-scale mask (a terrain's centre lines the
  // picture up with it); rotation turns the copies towards the camera, which looks along its own +Z.
  VornEngine::Texture2D* CreateMask(const VornEngine::TerrainData* data,
                                    const std::vector<VornEngine::SceneObject*>& objects, bool terrainScaleMask,
                                    const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation);
  // The object and every descendant, inactive ones included.
  static void SetLayerRecursively(VornEngine::SceneObject& object, int layer);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Texture2D* RenderPicture();

  VornEngine::Ref<VornEngine::Camera> m_camera;
  int m_objectImageLayer = 15;
  bool m_destroyScripts = true;
  int m_snapshotTextureWidth = 513;
  int m_snapshotTextureHeight = 513;
  VornEngine::Vector3 m_defaultPosition{0, 0, 0};
  VornEngine::Vector3 m_defaultRotation{-90, 0, 0};
};

}  // namespace Arbelt::QvTerrain
