/*
 * Keeps a renderer's material slots, its value blocks and its entry in the list of live renderers,
 * which the constructor adds and the destructor removes. The shared setters write the slots
 * directly. The own-material getters first swap a slot's material for a private copy and remember
 * it in m_ownCopies, so the shared getters return that copy from then on. Draws look up their
 * value block through PropertyBlockFor.
 */
#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/LiveComponentList.h"

namespace VornEngine {

namespace {

// Only negative indices are refused. An index past the last slot is accepted, so a block can be
// set before its material exists.
void RequireSlotIndex(int materialIndex) {
  if (materialIndex < 0) throw ArgumentOutOfRangeException("The material index is negative.", "materialIndex");
}

}  // namespace

// ---- Life ----

Renderer::Renderer() : m_creationOrder(LiveComponentList<Renderer>::Add(this)) {}

Renderer::~Renderer() { LiveComponentList<Renderer>::Remove(this); }

// Members are copied by hand, so a new setting must be added here too. m_ownCopies stays behind: a
// clone treats the source's copies as shared and makes its own on first access. Creation order and
// visibility also stay per object.
Renderer& Renderer::operator=(const Renderer& other) {
  Component::operator=(other);
  m_rendererEnabled = other.m_rendererEnabled;
  m_forceRenderingOff = other.m_forceRenderingOff;
  m_materials = other.m_materials;
  m_block = other.m_block;
  m_slotBlocks = other.m_slotBlocks;
  m_shadowCastingMode = other.m_shadowCastingMode;
  m_receiveShadows = other.m_receiveShadows;
  m_stored = other.m_stored;
  return *this;
}

const std::vector<Renderer*>& Renderer::AllRenderers() { return LiveComponentList<Renderer>::Live(); }

// ---- Shared materials ----

std::vector<VornEngine::Material*> Renderer::SharedMaterials() const {
  std::vector<VornEngine::Material*> materials;
  materials.reserve(m_materials.size());
  for (const Ref<VornEngine::Material>& material : m_materials) materials.push_back(material.Get());
  return materials;
}

void Renderer::SetSharedMaterials(const std::vector<VornEngine::Material*>& materials) {
  m_materials.assign(materials.begin(), materials.end());
}

VornEngine::Material* Renderer::SharedMaterial() const {
  return m_materials.empty() ? nullptr : m_materials.front().Get();
}

void Renderer::SetSharedMaterial(VornEngine::Material* material) {
  if (m_materials.empty()) {
    m_materials.emplace_back(material);
  } else {
    m_materials.front() = material;
  }
}

// ---- Own materials ----

VornEngine::Material* Renderer::OwnCopyAt(std::size_t slot) {
  VornEngine::Material* shared = m_materials[slot].Get();
  if (!shared) return nullptr;
  // A copy made earlier is handed out again, so repeated calls return one object. One shared
  // material in two slots still gives two copies, because the second slot holds the original until
  // its own turn.
  if (std::find(m_ownCopies.begin(), m_ownCopies.end(), m_materials[slot]) != m_ownCopies.end()) return shared;
  VornEngine::Material* copy = VornEngine::Material::Create(*shared);
  copy->SetName(shared->Name() + " (Instance)");
  // Entries whose copy has been destroyed read as null and are dropped here, which keeps the list
  // from growing with dead ones.
  std::erase_if(m_ownCopies, [](const Ref<VornEngine::Material>& own) { return !own; });
  m_ownCopies.emplace_back(copy);
  m_materials[slot] = copy;
  return copy;
}

VornEngine::Material* Renderer::Material() { return m_materials.empty() ? nullptr : OwnCopyAt(0); }

std::vector<VornEngine::Material*> Renderer::Materials() {
  std::vector<VornEngine::Material*> materials;
  materials.reserve(m_materials.size());
  for (std::size_t slot = 0; slot < m_materials.size(); ++slot) materials.push_back(OwnCopyAt(slot));
  return materials;
}

// ---- Per-draw values ----

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
  if (m_block) {
    block = *m_block;
  } else {
    block.Clear();
  }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
  RequireSlotIndex(materialIndex);
  const auto found = m_slotBlocks.find(materialIndex);
  if (found != m_slotBlocks.end()) {
    block = found->second;
  } else {
    block.Clear();
  }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
  if (block) {
    m_block = *block;
  } else {
    m_block.reset();
  }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block, int materialIndex) {
  RequireSlotIndex(materialIndex);
  if (block) {
    m_slotBlocks[materialIndex] = *block;
  } else {
    m_slotBlocks.erase(materialIndex);
  }
}

// A slot's block replaces the renderer-wide one whole; the two are never merged. Even an empty
// slot block wins until it is removed with null. The pointer aims into this renderer's storage and
// dangles once that block is removed.
const MaterialPropertyBlock* Renderer::PropertyBlockFor(int materialIndex) const {
  const auto found = m_slotBlocks.find(materialIndex);
  if (found != m_slotBlocks.end()) return &found->second;
  return m_block ? &*m_block : nullptr;
}

// ---- Bounds ----

VornEngine::Bounds Renderer::WorldBox(const Matrix4x4& localToWorld, const VornEngine::Bounds& local) {
  // The box around the placed box: each world half-extent sums the absolute matrix entries times the local ones.
  const Vector3 center = localToWorld.MultiplyPoint3x4(local.center);
  const Vector3& e = local.extents;
  // A quarter turn about z (m01 = -1, m10 = 1) takes extents (2, 1, 0) to (1, 2, 0); without the
  // absolute values x would come out as -1.
  const Vector3 extents{
      std::abs(localToWorld.m00) * e.x + std::abs(localToWorld.m01) * e.y + std::abs(localToWorld.m02) * e.z,
      std::abs(localToWorld.m10) * e.x + std::abs(localToWorld.m11) * e.y + std::abs(localToWorld.m12) * e.z,
      std::abs(localToWorld.m20) * e.x + std::abs(localToWorld.m21) * e.y + std::abs(localToWorld.m22) * e.z};
  return {center, extents * 2.0f};
}

}  // namespace VornEngine
