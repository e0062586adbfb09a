/*
 * Carries the area's brush, opacity, position and footprint on one object's decal material and
 * transform, with no copies of its own. The renderer is taken once at creation and the material is
 * fetched through it on each access. Without either, reads give null or zero and writes do
 * nothing.
 */
#include "terrain/TerrainAreaProjector.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "terrain/TerrainProjector.h"

namespace Arbelt::QvTerrain {

VornEngine::Material* TerrainAreaProjector::DecalMaterial() const {
  VornEngine::Renderer* decal = m_decal.Get();
  return decal ? decal->SharedMaterial() : nullptr;
}

VornEngine::Texture2D* TerrainAreaProjector::Brush() const {
  const VornEngine::Material* material = DecalMaterial();
  return material ? dynamic_cast<VornEngine::Texture2D*>(material->GetTexture("_MainTex")) : nullptr;
}

void TerrainAreaProjector::SetBrush(VornEngine::Texture2D* texture) {
  if (VornEngine::Material* material = DecalMaterial()) material->SetTexture("_MainTex", texture);
}

float TerrainAreaProjector::BrushOpacity() const {
  const VornEngine::Material* material = DecalMaterial();
  return material ? material->GetColor("_Color").a : 0;
}

void TerrainAreaProjector::SetBrushOpacity(float value) {
  VornEngine::Material* material = DecalMaterial();
  if (!material) return;
  // The whole colour is read back first so that only its alpha changes and the tint stays.
  VornEngine::Color color = material->GetColor("_Color");
  color.a = value;
  material->SetColor("_Color", color);
}

VornEngine::Vector3 TerrainAreaProjector::Position() const { return Transform()->Position(); }

void TerrainAreaProjector::SetPosition(const VornEngine::Vector3& value) { Transform()->SetPosition(value); }

VornEngine::Vector3 TerrainAreaProjector::Scale() const {
  const VornEngine::Vector3& local = Transform()->LocalScale();
  return {local.x, local.z, local.y};
}

void TerrainAreaProjector::SetScale(const VornEngine::Vector3& value) {
  // The y of the value is ignored and the present depth is written back: (6, 9, 4) over a depth of
  // 50 gives the local scale (6, 4, 50).
  Transform()->SetLocalScale({value.x, value.z, Transform()->LocalScale().z});
}

// Removes the whole object, not just this component.
void TerrainAreaProjector::Destroy() { VornEngine::Object::Destroy(SceneObject()); }

void TerrainAreaProjector::OnCreate() { m_decal = GetComponent<VornEngine::Renderer>(); }

TerrainAreaProjector* CreateTerrainAreaProjector() {
  return CreateBrushDecalObject("TerrainAreaProjector")->AddComponent<TerrainAreaProjector>();
}

}  // namespace Arbelt::QvTerrain
