#pragma once
// The base of everything the render loop draws on a scene object: the material slots, per-draw value overrides, the
// world box the loop culls by and the mesh it draws. Submesh i draws with material i; extra materials redraw the
// last submesh and an empty slot draws nothing.
//
// Material() and Materials() give the renderer its own copies, made on first access, so that editing them leaves
// the shared materials (and every other renderer using them) alone.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/ShadowCastingMode.h"

namespace VornEngine {

class Mesh;

class Renderer : public Component {
 public:
  ~Renderer() override;
  // Copies the settings (as Instantiate does); which materials are this renderer's own copies stays its own.
  Renderer& operator=(const Renderer& other);

  // ---- Switches ----
  // A renderer's own switch: a disabled one is skipped by the loop but still drawn by a command buffer.
  bool Enabled() const { return m_rendererEnabled; }
  void SetEnabled(bool enabled) { m_rendererEnabled = enabled; }
  // Nothing draws it, buffers included.
  bool ForceRenderingOff() const { return m_forceRenderingOff; }
  void SetForceRenderingOff(bool off) { m_forceRenderingOff = off; }

  // ---- Shared materials ----
  // Entries may be null (empty slots); a destroyed material reads as null.
  std::vector<VornEngine::Material*> SharedMaterials() const;
  void SetSharedMaterials(const std::vector<VornEngine::Material*>& materials);
  int MaterialCount() const { return static_cast<int>(m_materials.size()); }
  // Slot 0; setting it on a renderer without slots makes one.
  VornEngine::Material* SharedMaterial() const;
  void SetSharedMaterial(VornEngine::Material* material);

  // ---- Own materials ----
  // Slot 0 as this renderer's own copy, made on first access; null for an empty slot.
  VornEngine::Material* Material();
  // Every slot as this renderer's own copy; empty slots stay null.
  std::vector<VornEngine::Material*> Materials();

  // ---- Per-draw values ----
  // Copies out the renderer-wide block (or the slot's); clears the block when none is set.
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
  // Keeps a copy; null removes it. A negative index throws ArgumentOutOfRangeException.
  void SetPropertyBlock(const MaterialPropertyBlock* block);
  void SetPropertyBlock(const MaterialPropertyBlock* block, int materialIndex);
  // What a draw of the slot uses: the slot's block, else the renderer-wide one, else null.
  const MaterialPropertyBlock* PropertyBlockFor(int materialIndex) const;

  // ---- Shadows (drawn with a lit shader only) ----
  VornEngine::ShadowCastingMode ShadowCastingMode() const { return m_shadowCastingMode; }
  void SetShadowCastingMode(VornEngine::ShadowCastingMode mode) { m_shadowCastingMode = mode; }
  bool ReceiveShadows() const { return m_receiveShadows; }
  void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }
  bool IsPartOfStaticBatch() const { return false; }

  // ---- For the render loop ----
  // The world box the loop culls by.
  virtual VornEngine::Bounds Bounds() const = 0;
  // The mesh a draw uses; null draws nothing.
  virtual Mesh* DrawnMesh() const { return nullptr; }
  // Left out of fitted bounds and previews (particles).
  virtual bool ExcludedFromBounds() const { return false; }
  // Drawn by some camera in the last frame the loop rendered.
  bool IsVisible() const { return m_visible; }
  void SetVisibleThisFrame(bool visible) { m_visible = visible; }
  // Rises with every renderer made; breaks sorting ties.
  std::uint64_t CreationOrder() const { return m_creationOrder; }
  // Every live renderer in creation order, enabled or not.
  static const std::vector<Renderer*>& AllRenderers();

 protected:
  Renderer();
  // The world box around a local box placed by the matrix.
  static VornEngine::Bounds WorldBox(const Matrix4x4& localToWorld, const VornEngine::Bounds& local);

 private:
  // The slot's material as this renderer's own copy, made when it is not one yet.
  VornEngine::Material* OwnCopyAt(std::size_t slot);

  std::uint64_t m_creationOrder;
  bool m_rendererEnabled = true;
  bool m_forceRenderingOff = false;
  bool m_visible = false;
  std::vector<Ref<VornEngine::Material>> m_materials;
  std::vector<Ref<VornEngine::Material>> m_ownCopies;  // copies this renderer made; never shared by clones
  std::optional<MaterialPropertyBlock> m_block;
  std::map<int, MaterialPropertyBlock> m_slotBlocks;
  VornEngine::ShadowCastingMode m_shadowCastingMode = VornEngine::ShadowCastingMode::On;
  bool m_receiveShadows = true;
};

}  // namespace VornEngine
