#pragma once
// The area tool's decal: a box drawn with the brush decal material, turned so its local z points down. The area lies
// in the box's local XY plane, local Y along world Z, so the footprint's world x and z are the local x and y scales
// and the local z scale stays the projection depth. The terrain extension serves one at a time. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Renderer.h"
#include "terrain/TerrainToolServices.h"

namespace Arbelt::QvTerrain {

class TerrainAreaProjector : public VornEngine::ScriptBehaviour, public ITerrainAreaProjector {
 public:
  VornEngine::Texture2D* Brush() const override;
  void SetBrush(VornEngine::Texture2D* texture) override;
  float BrushOpacity() const override;
  void SetBrushOpacity(float value) override;
  VornEngine::Vector3 Position() const override;
  void SetPosition(const VornEngine::Vector3& value) override;
  // (local x, local z, local y): the footprint in x and z, the projection depth in y.
  VornEngine::Vector3 Scale() const override;
  void SetScale(const VornEngine::Vector3& value) override;
  void Destroy() override;

 protected:
  void OnCreate() override;

 private:
  VornEngine::Material* DecalMaterial() const;

  VornEngine::Ref<VornEngine::Renderer> m_decal;
};

// A new area projector on its own object.
TerrainAreaProjector* CreateTerrainAreaProjector();

}  // namespace Arbelt::QvTerrain
