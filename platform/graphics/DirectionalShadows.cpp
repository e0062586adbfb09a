/*
 * Decides what one camera's shadow map covers and which submeshes go into it; nothing is drawn
 * here. Plan picks the casting light, passes every renderer through Consider and measures the
 * survivors in light space. What the camera's frustum touches sets the extent across the map,
 * while casters outside the frustum stay in as long as they can throw a shadow into it. The result
 * carries matrices, biases and one entry per caster submesh, and is empty as soon as light,
 * visible receiver or caster is lacking.
 */
#include "platform/graphics/DirectionalShadows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {

namespace {

// A little room around the fitted box, so surfaces on its faces are not clipped by rounding.
constexpr float kMarginFraction = 0.01f;
// Keeps the box from having zero thickness when everything in it is flat or tiny.
constexpr float kMinimumMargin = 1e-3f;

// The first match in AllLights order wins, so of two lights that qualify the later one casts
// nothing. Plan relies on the strength being above 0 here and caps just the upper end.
Light* CastingLight() {
  for (Light* light : Light::AllLights()) {
    if (light->IsActiveAndEnabled() && light->Type() == LightType::Directional &&
        light->Shadows() != LightShadows::None && light->ShadowStrength() > 0) {
      return light;
    }
  }
  return nullptr;
}

// A box in light space: x and y across the map, z the distance along the light.
struct LightBox {
  // Starts inside out, so the first Add takes over the other box's values whole.
  Vector3 min{1e30f, 1e30f, 1e30f};
  Vector3 max{-1e30f, -1e30f, -1e30f};

  bool Empty() const { return min.x > max.x; }
  void Add(const LightBox& other) {
    min = Vector3::Min(min, other.min);
    max = Vector3::Max(max, other.max);
  }
  // Leaves z out: a caster far up the light still shadows what lies below it. Touching edges count
  // as overlap.
  bool OverlapsAcross(const LightBox& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
};

LightBox InLightSpace(const Matrix4x4& view, const Bounds& bounds) {
  LightBox box;
  Vector3 lo = bounds.Min(), hi = bounds.Max();
  // Bits 0, 1 and 2 of corner choose the high x, y and z, so corner 5 is (hi.x, lo.y, hi.z). All
  // eight are needed because the light's rotation can make any of them the extreme.
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 point{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    Vector3 p = view.MultiplyPoint3x4(point);
    Vector3 along{p.x, p.y, -p.z};  // the view looks down -Z
    box.min = Vector3::Min(box.min, along);
    box.max = Vector3::Max(box.max, along);
  }
  return box;
}

// What a renderer is to the shadows: its submeshes drawn with a lit material, and whether it casts and receives.
struct Candidate {
  Renderer* renderer = nullptr;
  Mesh* mesh = nullptr;
  std::vector<std::pair<int, Material*>> litSubmeshes;  // (submesh, its material)
  bool casts = false;
  LightBox box;
};

// Leaves the box for Plan to fill, once Plan knows that the renderer casts or receives at all.
std::optional<Candidate> Consider(Renderer& renderer, int cameraMask, const Light& light) {
  const SceneObject* object = renderer.SceneObject();
  if (!renderer.Enabled() || renderer.ForceRenderingOff() || !object || !object->ActiveInHierarchy() ||
      !LayerMask{cameraMask}.Contains(object->Layer()) || !light.LightsLayer(object->Layer())) {
    return std::nullopt;
  }
  Mesh* mesh = renderer.DrawnMesh();
  if (!mesh || mesh->SubMeshCount() == 0 || !mesh->CanDraw()) return std::nullopt;
  Candidate candidate;
  candidate.renderer = &renderer;
  candidate.mesh = mesh;
  std::vector<Material*> materials = renderer.SharedMaterials();
  for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
    Material* material = materials[slot];
    // Slots past the last submesh fold onto it: with 2 submeshes and 3 materials, slots 0, 1, 2
    // give submeshes 0, 1, 1. The check below keeps the first lit material of each, so no submesh
    // enters the map twice.
    int submesh = std::min(slot, mesh->SubMeshCount() - 1);
    if (!material || !material->Shader() || !material->Shader()->IsLit()) continue;
    if (mesh->GetTopology(submesh) != MeshTopology::Triangles) continue;
    bool drawn = std::any_of(candidate.litSubmeshes.begin(), candidate.litSubmeshes.end(),
                             [submesh](const auto& entry) { return entry.first == submesh; });
    if (!drawn) candidate.litSubmeshes.emplace_back(submesh, material);
  }
  if (candidate.litSubmeshes.empty()) return std::nullopt;
  candidate.casts = renderer.ShadowCastingMode() != ShadowCastingMode::Off;
  return candidate;
}

// Uses the cull mode of the shader's first pass, resolved through the material and the submesh's
// property block. A shader without passes falls back to culling back faces.
CullMode CasterCulling(const Renderer& renderer, const Material& material, int submesh) {
  if (renderer.ShadowCastingMode() == ShadowCastingMode::TwoSided) return CullMode::Off;
  Shader* shader = material.Shader();
  if (!shader || shader->PassCount() == 0) return CullMode::Back;
  return static_cast<CullMode>(ResolveRenderState(shader->Pass(0).cull, material, renderer.PropertyBlockFor(submesh)));
}

}  // namespace

int DirectionalShadows::MapSize(LightShadowResolution resolution) {
  int size = 2048;
  switch (resolution) {
    case LightShadowResolution::Low: size = 512; break;
    case LightShadowResolution::Medium: size = 1024; break;
    case LightShadowResolution::High:
    case LightShadowResolution::FromQualitySettings: size = 2048; break;
    case LightShadowResolution::VeryHigh: size = 4096; break;
  }
  return std::min(size, SystemInfo::MaxTextureSize());
}

std::optional<ShadowPass> DirectionalShadows::Plan(const Camera& camera) {
  Light* light = CastingLight();
  if (!light) return std::nullopt;
  // Looking along the light as a camera looks along its +Z.
  Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) *
                   Matrix4x4::TRS(Vector3::zero, light->Transform()->Rotation(), Vector3::one).Inverse();
  std::array<Plane, 6> planes = camera.CalculateFrustumPlanes();

  // Across: what the camera sees of casters and receivers. Along: from the nearest caster in front of them to the
  // farthest of them.
  LightBox seen;
  bool receiverSeen = false;
  std::vector<Candidate> casters;
  for (Renderer* renderer : Renderer::AllRenderers()) {
    std::optional<Candidate> candidate = Consider(*renderer, camera.CullingMask(), *light);
    if (!candidate) continue;
    bool drawn = renderer->ShadowCastingMode() != ShadowCastingMode::ShadowsOnly;
    // A ShadowsOnly renderer is not seen itself, so it cannot receive and cannot by itself call
    // for a map.
    bool receives = drawn && renderer->ReceiveShadows();
    if (!candidate->casts && !receives) continue;
    Bounds bounds = renderer->Bounds();
    candidate->box = InLightSpace(view, bounds);
    // Bounds that miss the frustum do not widen the fitted area, yet their caster is still listed
    // below, as its shadow may fall into view.
    if (Matrix4x4::PlanesIntersectBox(planes, bounds)) {
      seen.Add(candidate->box);
      receiverSeen = receiverSeen || receives;
    }
    if (candidate->casts) casters.push_back(std::move(*candidate));
  }
  // Past this point seen holds at least one real box, so the sizes computed from it make sense.
  if (!receiverSeen) return std::nullopt;
  // Drops casters that lie beside the box, and those that start beyond the farthest visible thing,
  // since their shadows fall away from it.
  std::erase_if(casters, [&seen](const Candidate& caster) {
    return !caster.box.OverlapsAcross(seen) || caster.box.min.z > seen.max.z;
  });
  if (casters.empty()) return std::nullopt;

  float nearest = seen.min.z;
  for (const Candidate& caster : casters) nearest = std::min(nearest, caster.box.min.z);
  Vector3 size = seen.max - seen.min;
  // For a box 20 x 10 across and 30 deep the margin is 1% of 30, which is 0.3.
  float margin = std::max(kMinimumMargin, kMarginFraction * std::max({size.x, size.y, seen.max.z - nearest}));

  ShadowPass pass;
  pass.light = light;
  pass.view = view;
  pass.projection = Matrix4x4::Ortho(seen.min.x - margin, seen.max.x + margin, seen.min.y - margin,
                                     seen.max.y + margin, nearest - margin, seen.max.z + margin);
  pass.resolution = MapSize(light->ShadowResolution());
  pass.soft = light->Shadows() == LightShadows::Soft;
  pass.strength = std::min(light->ShadowStrength(), 1.0f);
  pass.depthBias = std::max(light->ShadowBias(), 0.0f);
  // The normal bias counts map texels, so it keeps pace with how coarse the fitted map is.
  float texel = (std::max(size.x, size.y) + 2 * margin) / static_cast<float>(pass.resolution);
  // With that box and a 2048 map a texel is (20 + 0.6) / 2048, about 0.01 world units, so a normal
  // bias of 2 becomes about 0.02.
  pass.normalBias = std::max(light->ShadowNormalBias(), 0.0f) * texel;
  for (const Candidate& caster : casters) {
    Matrix4x4 matrix = caster.renderer->Transform()->LocalToWorldMatrix();
    for (const auto& [submesh, material] : caster.litSubmeshes) {
      ShadowCaster entry;
      entry.renderer = caster.renderer;
      entry.mesh = caster.mesh;
      entry.meshVersion = caster.mesh->Version();
      entry.submesh = submesh;
      entry.matrix = matrix;
      entry.cull = CasterCulling(*caster.renderer, *material, submesh);
      // A negative determinant means a mirrored transform, which reverses the triangles' winding
      // and so swaps the faces that culling removes.
      entry.flipCulling = matrix.Determinant() < 0;
      pass.casters.push_back(entry);
    }
  }
  return pass;
}

}  // namespace VornEngine
