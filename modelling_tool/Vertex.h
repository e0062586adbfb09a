#pragma once
// One face corner of a subdivision mesh with the attributes it may carry; which are meaningful is told by a
// VertexContent mask beside it.

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::DeDudaziv::Wenvik {

struct Vertex {
  int posIndex = 0;
  VornEngine::Vector3 position;
  VornEngine::Vector3 normal;
  VornEngine::Vector3 tangent;
  VornEngine::Vector2 uv0;
  VornEngine::Vector2 uv1;
  VornEngine::Vector2 uv2;
  VornEngine::Vector2 uv3;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
