#pragma once
// The brush kind of a brush input record and its parameters.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "tools/sculpting/BrushKinds.h"
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"

namespace Carvix {

struct AdditionalParams {
  BrushState brushState = BrushState::Raise;
  SculptType sculptType = SculptType::SurfaceNormal;
  VornEngine::Ref<VornEngine::SceneObject> customDirObj;  // whose forward CustomObjectForwardDirection uses
  VornEngine::Vector3 customDirObjVec;                    // that forward, sampled by the brush ray
  VornEngine::Vector3 customDir;                          // the fixed direction of CustomDirection
  RadiusType radiusType = RadiusType::Expontential;
  float targetHeight = 1.0f;                              // above the model's origin, for SetHeight
  VornEngine::Vector3 grabOrigin;                         // pointer (x, y, 0) in pixels at a stroke's first step
  VornEngine::Vector3 grabDirection;                      // world drag vector of a grab stroke
  NoiseDirections noiseDirections = NoiseDirections::VertexNormal;
  SmoothingType smoothingType = SmoothingType::LaplacianFilter;
  VornEngine::Ref<Carvix_HeightmapBrushSrc> heightmapBrush;
  bool heightmapHorizontalBrush = true;  // carried for callers
  float heightmapYRotationOffset = 0.0f;  // carried for callers; the preview shows it
  bool distanceLimit = false;
  float distanceLimitUnits = 1.0f;  // its absolute value is used
};

}  // namespace Carvix
