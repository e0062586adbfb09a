#pragma once
// The scene of the shadow tests: a 4 x 4 "Standard" ground at y = 0, an occluder above it, a directional light
// shining down and towards +Z at 60 degrees with soft shadows of strength 1, and a camera straight above looking
// down (screen right +X, screen up +Z) into a target. The occluder's shadow falls on the ground at
// (0, 0, 0.8), which the camera sees beside the occluder; (0, 0, -1.5) stays lit.

#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderTexture.h"

namespace Tavrin::Testing {

struct ShadowScene {
  static constexpr VornEngine::Vector3 kShadowed{0, 0, 0.8f};
  static constexpr VornEngine::Vector3 kLit{0, 0, -1.5f};

  VornEngine::Camera* camera = nullptr;
  VornEngine::Light* light = nullptr;
  VornEngine::MeshRenderer* ground = nullptr;
  VornEngine::MeshRenderer* occluder = nullptr;

  // The occluder's mesh sits with its centre at (0, 1, 0); target may be null (the screen).
  static ShadowScene Make(VornEngine::RenderTexture* target, VornEngine::Mesh* occluderMesh);
  // Removes the scene's objects at once, so the next case starts from an empty scene.
  void DestroyImmediate() const;
};

}  // namespace Tavrin::Testing
