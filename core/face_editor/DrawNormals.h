#pragma once
// Settings for showing an object's normals; only data, read by whoever draws them.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace MeshTools {

class DrawNormals : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Color Color{};
  float Length = 0;
  bool Show = false;
};

}  // namespace MeshTools
