#pragma once
// A heightmap stamp under the pointer: a brush marker follows the surface under the pointer and each press stamps
// the heightmap once through the front end's custom sculpting entry point (the release ends the stroke, so every
// press is one undo step). While the worker is busy the frame is skipped rather than waited out.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Carvix::Examples {

class CXExampleCustomHeightmapSculpting : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<Carvix_Realtime> realtimeSculpting;
  VornEngine::Ref<VornEngine::Camera> mainCam;
  VornEngine::Ref<VornEngine::Transform> sampleBrush;
  VornEngine::Ref<Carvix_Model> targetModel;
  float customRadius = 0.75f;
  float customIntensity = 0.3f;
  float customHeightmapRotation = 0.0f;  // degrees
  VornEngine::Ref<Carvix_HeightmapBrushSrc> heightmapBrushObject;

 protected:
  void OnUpdate() override;
};

}  // namespace Carvix::Examples
