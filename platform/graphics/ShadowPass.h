#pragma once
// One directional light's shadow map for one camera render, as the render loop hands it to a device: where the map
// looks from, how large it is, how receivers read it and what draws into it. Fitting and culling happened before
// (DirectionalShadows), so the recording back end keeps exactly what the GL back end draws.

#include <cstdint>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {

// One submesh drawn into the map.
struct ShadowCaster {
  Ref<Renderer> renderer;
  Ref<Mesh> mesh;
  std::uint64_t meshVersion = 0;  // the mesh's version when drawn
  int submesh = 0;
  Matrix4x4 matrix = Matrix4x4::identity;  // object to world
  CullMode cull = CullMode::Back;  // the material's culling; Off for TwoSided casting
  bool flipCulling = false;        // front faces are flipped: a mirrored matrix
};

struct ShadowPass {
  Ref<Light> light;
  // World to light space (Z flipped as a camera's) and the orthographic box around what the camera sees.
  Matrix4x4 view = Matrix4x4::identity;
  Matrix4x4 projection = Matrix4x4::identity;
  int resolution = 2048;  // the map is resolution x resolution texels
  bool soft = false;      // 3 x 3 filtered; otherwise one sample
  float strength = 1;     // 0 leaves receivers lit, 1 takes all of the light's share away
  // Both in world units: receivers move towards the light by depthBias and along their normal by normalBias.
  float depthBias = 0;
  float normalBias = 0;
  std::vector<ShadowCaster> casters;
};

}  // namespace VornEngine
