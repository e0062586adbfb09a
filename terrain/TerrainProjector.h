#pragma once
// The brush cursor of a terrain window. TerrainProjectorBase follows the pointer of the active scene window onto the
// terrain under it and turns presses of the primary pointer there into strokes of its brush: BeginPaint on the press
// frame, one Paint a held frame, EndPaint on release wherever the pointer then is. Rays are cast only when the
// pointer or the camera moved. TerrainProjector shows the brush shape as a decal projected down onto the terrain.
// While its object is inactive the projector does nothing. Main thread only.

#include <memory>
#include <string>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Renderer.h"
#include "platform/terrain/Terrain.h"

namespace VornEngine {
class SceneObject;
class Texture2D;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvTerrain {

class Brush;

class TerrainProjectorBase : public VornEngine::ScriptBehaviour {
 public:
  // ---- Brush ----
  virtual const std::shared_ptr<QvTerrain::Brush>& TerrainBrush() const { return m_terrainBrush; }
  // A brush replaced or taken away while it paints ends its stroke first, so the stroke keeps its undo step.
  virtual void SetTerrainBrush(std::shared_ptr<QvTerrain::Brush> brush);
  // The brush shape. Set needs a brush (the panels set TerrainBrush first).
  virtual VornEngine::Texture2D* Brush() const = 0;
  virtual void SetBrush(VornEngine::Texture2D* texture) = 0;
  // The footprint's width: the object's local scale x and y (z, the projection depth, is kept) and the brush's
  // Radius of half of it.
  virtual float Size() const;
  virtual void SetSize(float value);
  // Percent, 0 to 100; the brush gets it as a fraction.
  virtual float Opacity() const { return m_opacity; }
  virtual void SetOpacity(float value) { m_opacity = value; }
  // False: the per-frame step does nothing.
  bool HandleInput() const { return m_handleInput; }
  void SetHandleInput(bool value) { m_handleInput = value; }

 protected:
  // Resolves the editor and hides the decal.
  void OnCreate() override;
  virtual void Enable(bool enabled) = 0;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  // Casts the pointer's ray when the pointer or the camera moved; false when it found no terrain this frame.
  bool Track(const VornEngine::Vector2& pointer, VornEngine::Transform& camera);
  void EndStroke();
  // The decal draws only where the camera's depth texture shows a surface: the camera showing it is asked for one,
  // and a camera that had not asked before goes back to none once the cursor leaves it.
  void AskForDepth(VornEngine::Camera& camera);
  void ReleaseDepth();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  std::shared_ptr<QvTerrain::Brush> m_terrainBrush;
  VornEngine::Vector2 m_prevPos;
  VornEngine::Vector3 m_prevCamPos;
  VornEngine::Quaternion m_prevCamRot{0, 0, 0, 0};
  VornEngine::Vector3 m_position;
  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  VornEngine::Ref<VornEngine::Camera> m_depthCamera;  // asked for its depth texture by the projector alone
  float m_opacity = 0;
  bool m_handleInput = true;
};

class TerrainProjector : public TerrainProjectorBase {
 public:
  // The decal material's "_MainTex", also given to the brush as its shape.
  VornEngine::Texture2D* Brush() const override;
  void SetBrush(VornEngine::Texture2D* texture) override;

 protected:
  void OnCreate() override;
  // Shows or hides the decal renderer.
  void Enable(bool enabled) override;

 private:
  VornEngine::Ref<VornEngine::Renderer> m_decal;
};

// A new object of a unit box whose renderer draws the brush decal material, turned so that its local z points down
// and stretched to the projection depth along it.
VornEngine::SceneObject* CreateBrushDecalObject(std::string name);

// A new projector on its own object: a box whose renderer draws the brush decal material, turned so that its local z
// points down, the projection depth.
TerrainProjectorBase* CreateTerrainProjector();

}  // namespace Arbelt::QvTerrain
