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
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/LightProbeUsage.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/MotionVectorGenerationMode.h"
#include "platform/graphics/ReflectionProbeUsage.h"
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

  // ---- Stored settings ----
  // Kept so that saved scenes carry them; nothing draws motion vectors, probes, sorting layers or light maps.
  VornEngine::MotionVectorGenerationMode MotionVectorGenerationMode() const { return m_stored.motionVectors; }
  void SetMotionVectorGenerationMode(VornEngine::MotionVectorGenerationMode mode) { m_stored.motionVectors = mode; }
  VornEngine::LightProbeUsage LightProbeUsage() const { return m_stored.lightProbes; }
  void SetLightProbeUsage(VornEngine::LightProbeUsage usage) { m_stored.lightProbes = usage; }
  VornEngine::ReflectionProbeUsage ReflectionProbeUsage() const { return m_stored.reflectionProbes; }
  void SetReflectionProbeUsage(VornEngine::ReflectionProbeUsage usage) { m_stored.reflectionProbes = usage; }
  std::uint32_t RenderingLayerMask() const { return m_stored.renderingLayerMask; }
  void SetRenderingLayerMask(std::uint32_t mask) { m_stored.renderingLayerMask = mask; }
  const std::string& SortingLayerName() const { return m_stored.sortingLayerName; }
  void SetSortingLayerName(const std::string& name) { m_stored.sortingLayerName = name; }
  int SortingLayerID() const { return m_stored.sortingLayerID; }
  void SetSortingLayerID(int id) { m_stored.sortingLayerID = id; }
  int SortingOrder() const { return m_stored.sortingOrder; }
  void SetSortingOrder(int order) { m_stored.sortingOrder = order; }
  bool AllowOcclusionWhenDynamic() const { return m_stored.allowOcclusionWhenDynamic; }
  void SetAllowOcclusionWhenDynamic(bool allow) { m_stored.allowOcclusionWhenDynamic = allow; }
  VornEngine::SceneObject* LightProbeProxyVolumeOverride() const { return m_stored.proxyVolumeOverride.Get(); }
  void SetLightProbeProxyVolumeOverride(VornEngine::SceneObject* object) { m_stored.proxyVolumeOverride = object; }
  VornEngine::Transform* ProbeAnchor() const { return m_stored.probeAnchor.Get(); }
  void SetProbeAnchor(VornEngine::Transform* anchor) { m_stored.probeAnchor = anchor; }
  // -1: not light-mapped.
  int LightmapIndex() const { return m_stored.lightmapIndex; }
  void SetLightmapIndex(int index) { m_stored.lightmapIndex = index; }
  int RealtimeLightmapIndex() const { return m_stored.realtimeLightmapIndex; }
  void SetRealtimeLightmapIndex(int index) { m_stored.realtimeLightmapIndex = index; }
  // Scale in x and y, offset in z and w.
  const Vector4& LightmapScaleOffset() const { return m_stored.lightmapScaleOffset; }
  void SetLightmapScaleOffset(const Vector4& scaleOffset) { m_stored.lightmapScaleOffset = scaleOffset; }
  const Vector4& RealtimeLightmapScaleOffset() const { return m_stored.realtimeLightmapScaleOffset; }
  void SetRealtimeLightmapScaleOffset(const Vector4& scaleOffset) { m_stored.realtimeLightmapScaleOffset = scaleOffset; }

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
  struct StoredSettings {
    VornEngine::MotionVectorGenerationMode motionVectors = VornEngine::MotionVectorGenerationMode::Object;
    VornEngine::LightProbeUsage lightProbes = VornEngine::LightProbeUsage::BlendProbes;
    VornEngine::ReflectionProbeUsage reflectionProbes = VornEngine::ReflectionProbeUsage::BlendProbes;
    std::uint32_t renderingLayerMask = 1;
    std::string sortingLayerName = "Default";
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool allowOcclusionWhenDynamic = true;
    Ref<VornEngine::SceneObject> proxyVolumeOverride;
    Ref<VornEngine::Transform> probeAnchor;
    int lightmapIndex = -1;
    int realtimeLightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    Vector4 realtimeLightmapScaleOffset{1, 1, 0, 0};
  } m_stored;
};

}  // namespace VornEngine
