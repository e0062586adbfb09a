#pragma once
// The texture frame of one triangle: how mesh-local space moves along U (Binormal) and V (Tangent), and their cross
// product. Left unnormalised so that lengths keep the texture's scale on the face.

#include "platform/engine/Vector3.h"

namespace MeshTools {

struct TBNBasis {
  VornEngine::Vector3 Tangent;
  VornEngine::Vector3 Binormal;
  VornEngine::Vector3 Normal;
};

}  // namespace MeshTools
