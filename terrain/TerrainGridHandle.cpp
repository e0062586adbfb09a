/*
 * Keeps a grid handle's colour, depth test and height in step with its state. Setters called
 * before OnCreate find no renderer and only store their value, which OnCreate then applies. The
 * height is split into a base and an offset, joined on writing the position and parted again on
 * reading it.
 */
#include "terrain/TerrainGridHandle.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::QvTerrain {

void TerrainGridHandle::OnCreate() {
  m_renderer = SceneObject()->GetComponent<VornEngine::Renderer>();
  // Colouring one handle must leave the others alone, so each takes its own material.
  if (VornEngine::Renderer* renderer = m_renderer.Get()) renderer->Material();
  UpdateVisualState();
  UpdateZTest();
}

void TerrainGridHandle::SetIsPointerOver(bool value) {
  m_isPointerOver = value;
  UpdateVisualState();
}

void TerrainGridHandle::SetIsSelected(bool value) {
  m_isSelected = value;
  UpdateVisualState();
}

void TerrainGridHandle::SetZTest(bool value) {
  if (m_zTest == value) return;
  m_zTest = value;
  UpdateZTest();
}

void TerrainGridHandle::UpdateVisualState() {
  VornEngine::Renderer* renderer = m_renderer.Get();
  VornEngine::Material* material = renderer ? renderer->Material() : nullptr;
  if (!material) return;
  material->SetColor(m_isSelected ? m_selectedColor : m_isPointerOver ? m_pointerOverColor : m_normalColor);
}

void TerrainGridHandle::UpdateZTest() {
  VornEngine::Renderer* renderer = m_renderer.Get();
  VornEngine::Material* material = renderer ? renderer->Material() : nullptr;
  if (material) material->SetFloat("_ZTest", m_zTest ? 2.0f : 0.0f);
}

// Puts the handle right on its base and so drops the offset it had; the offset has to be set after
// this call. With a base of 12, SetLocalPostion with y = 3 gives a local Y of 15, and
// GetLocalPosition returns 3 again.
void TerrainGridHandle::SetTerrainHeight(float height) {
  m_terrainHeight = height;
  VornEngine::Vector3 local = Transform()->LocalPosition();
  local.y = height;
  Transform()->SetLocalPosition(local);
}

void TerrainGridHandle::SetLocalPostion(const VornEngine::Vector3& p) {
  Transform()->SetLocalPosition({p.x, p.y + m_terrainHeight, p.z});
}

VornEngine::Vector3 TerrainGridHandle::GetLocalPosition() const {
  VornEngine::Vector3 local = Transform()->LocalPosition();
  local.y -= m_terrainHeight;
  return local;
}

}  // namespace Arbelt::QvTerrain
