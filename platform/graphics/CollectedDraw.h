#pragma once
// A draw of something the scene shows without a renderer of its own (a terrain's surface and trees), handed to the
// render loop for one camera render by a RenderLoop::CollectingDraws handler.

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace VornEngine {

struct CollectedDraw {
  Ref<Mesh> mesh;
  int submesh = 0;
  Ref<VornEngine::Material> material;
  Matrix4x4 matrix = Matrix4x4::identity;   // object to world
  std::vector<Matrix4x4> instanceMatrices;  // one instanced call when not empty; matrix is then unused
  // The world box the loop culls by, around every instance.
  VornEngine::Bounds bounds;
  int layer = 0;
};

}  // namespace VornEngine
