#pragma once
// One consistent copy of a brush input record and of what a pass reads of its model, taken on the main thread at a
// hand-over. A pass reads nothing else: no engine object, no record the main thread keeps writing.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Vector3.h"
#include "tools/sculpting/BrushKinds.h"
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"
#include "tools/sculpting/SculptState.h"
#include "tools/sculpting/TransformModelData.h"

namespace Carvix {

struct SculptingInputData;

struct BrushSnapshot {
  // The record's live stroke flag.
  std::shared_ptr<const std::atomic<bool>> keepRefreshing;
  bool autoCloseSeams = true;
  float radius = 0.0f;
  float intensity = 0.0f;
  float pressure = 0.0f;
  VornEngine::Vector3 worldPoint;
  VornEngine::Vector3 normalVector;
  VornEngine::Vector3 brushWorldEuler;
  TransformModelData modelTransformData;
  // The record's AdditionalParams values.
  BrushState brushState = BrushState::None;
  SculptType sculptType = SculptType::SurfaceNormal;
  VornEngine::Vector3 customDirObjVec;
  VornEngine::Vector3 customDir;
  RadiusType radiusType = RadiusType::Expontential;
  float targetHeight = 0.0f;
  VornEngine::Vector3 grabDirection;
  NoiseDirections noiseDirections = NoiseDirections::VertexNormal;
  SmoothingType smoothingType = SmoothingType::LaplacianFilter;
  bool hasHeightmapBrush = false;
  Carvix_HeightmapBrushSrc::PixelList heightmapSamples;  // null without a brush or samples
  bool distanceLimit = false;
  float distanceLimitUnits = 0.0f;
  // The model's shared state and the normal settings a pass reads.
  std::shared_ptr<SculptState> model;
  bool recalculateNormals = false;
  bool alternativeNormalsRecalculation = false;
  float normalsAngle = 0.0f;
  // The record's stroke count.
  std::uint64_t stroke = 0;

  // None when the record has no live model.
  static std::optional<BrushSnapshot> Take(const SculptingInputData& record);
};

}  // namespace Carvix
