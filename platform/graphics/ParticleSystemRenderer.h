/*
 * Holds the drawing settings of a particle system as plain values behind getter and setter pairs,
 * and answers the renderer's bounds queries without using them. The settings live together in one
 * private struct, whose initializers are the state of a new renderer. Setters write straight into
 * that struct and do nothing else, so they can be called in any order and one never alters
 * another's value. Two settings refer to other objects, a mesh and a material, and are held
 * through Ref.
 */
#pragma once
// The renderer of a particle system. With no particles it draws nothing, and it is left out of fitted bounds and
// previews.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/ParticleSystemRenderMode.h"
#include "platform/graphics/ParticleSystemRenderSpace.h"
#include "platform/graphics/ParticleSystemSortMode.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteMaskInteraction.h"

namespace VornEngine {

class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;

  // A zero box at the object's position.
  VornEngine::Bounds Bounds() const override;
  // A box of zero size still has a position, so counting it would stretch a fitted box out to this
  // object although nothing is visible there.
  bool ExcludedFromBounds() const override { return true; }

  // ---- Stored settings ----
  // Kept so that saved scenes carry them; nothing draws particles.
  VornEngine::Mesh* Mesh() const { return m_stored.mesh.Get(); }
  void SetMesh(VornEngine::Mesh* mesh) { m_stored.mesh = mesh; }
  ParticleSystemRenderSpace Alignment() const { return m_stored.alignment; }
  // Enum settings are stored without a range check; a value cast from a number reads back as the
  // same number.
  void SetAlignment(ParticleSystemRenderSpace alignment) { m_stored.alignment = alignment; }
  ParticleSystemRenderMode RenderMode() const { return m_stored.renderMode; }
  void SetRenderMode(ParticleSystemRenderMode mode) { m_stored.renderMode = mode; }
  ParticleSystemSortMode SortMode() const { return m_stored.sortMode; }
  void SetSortMode(ParticleSystemSortMode mode) { m_stored.sortMode = mode; }
  float LengthScale() const { return m_stored.lengthScale; }
  void SetLengthScale(float scale) { m_stored.lengthScale = scale; }
  float VelocityScale() const { return m_stored.velocityScale; }
  void SetVelocityScale(float scale) { m_stored.velocityScale = scale; }
  float CameraVelocityScale() const { return m_stored.cameraVelocityScale; }
  void SetCameraVelocityScale(float scale) { m_stored.cameraVelocityScale = scale; }
  float NormalDirection() const { return m_stored.normalDirection; }
  void SetNormalDirection(float direction) { m_stored.normalDirection = direction; }
  float SortingFudge() const { return m_stored.sortingFudge; }
  void SetSortingFudge(float fudge) { m_stored.sortingFudge = fudge; }
  float MinParticleSize() const { return m_stored.minParticleSize; }
  // Stored as given, with no clamp and no comparison with the maximum: after
  // SetMinParticleSize(0.8f) on a new renderer the getters return 0.8 and 0.5.
  void SetMinParticleSize(float size) { m_stored.minParticleSize = size; }
  float MaxParticleSize() const { return m_stored.maxParticleSize; }
  void SetMaxParticleSize(float size) { m_stored.maxParticleSize = size; }
  // Returns a reference into the stored settings, as Flip() does, so a caller that keeps it sees
  // later SetPivot() calls; copy the vector to keep the old value.
  const Vector3& Pivot() const { return m_stored.pivot; }
  void SetPivot(const Vector3& pivot) { m_stored.pivot = pivot; }
  SpriteMaskInteraction MaskInteraction() const { return m_stored.maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { m_stored.maskInteraction = interaction; }
  VornEngine::Material* TrailMaterial() const { return m_stored.trailMaterial.Get(); }
  void SetTrailMaterial(VornEngine::Material* material) { m_stored.trailMaterial = material; }
  bool EnableGPUInstancing() const { return m_stored.enableGPUInstancing; }
  void SetEnableGPUInstancing(bool enable) { m_stored.enableGPUInstancing = enable; }
  float ShadowBias() const { return m_stored.shadowBias; }
  void SetShadowBias(float bias) { m_stored.shadowBias = bias; }
  const Vector3& Flip() const { return m_stored.flip; }
  void SetFlip(const Vector3& flip) { m_stored.flip = flip; }
  bool AllowRoll() const { return m_stored.allowRoll; }
  void SetAllowRoll(bool allow) { m_stored.allowRoll = allow; }

 private:
  // A new setting needs a field with its default here and an accessor pair above. Changing an
  // initializer changes what a new renderer reports until the matching setter is called.
  struct StoredSettings {
    // The type is written with its namespace because inside this class the plain name Mesh finds
    // the accessor function instead.
    Ref<VornEngine::Mesh> mesh;
    ParticleSystemRenderSpace alignment = ParticleSystemRenderSpace::View;
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    ParticleSystemSortMode sortMode = ParticleSystemSortMode::None;
    float lengthScale = 2;
    float velocityScale = 0;
    float cameraVelocityScale = 0;
    float normalDirection = 1;
    float sortingFudge = 0;
    float minParticleSize = 0;
    float maxParticleSize = 0.5f;
    // Has no initializer here, so it starts as whatever Vector3's default constructor makes, like
    // flip below.
    Vector3 pivot;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    Ref<VornEngine::Material> trailMaterial;
    bool enableGPUInstancing = true;
    float shadowBias = 0;
    Vector3 flip;
    bool allowRoll = true;
  } m_stored;
};

}  // namespace VornEngine
