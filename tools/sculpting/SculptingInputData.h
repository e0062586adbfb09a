#pragma once
// The brush input record that the front end fills on the main thread. The worker never reads it: each hand-over
// publishes a BrushSnapshot of it. Only the stroke flag is live, shared with the worker, so that clearing it stops
// new passes at once.

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "tools/sculpting/AdditionalParams.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/TransformModelData.h"

namespace Carvix {

struct SculptingInputData {
  // A stroke is held and passes should run.
  std::shared_ptr<std::atomic<bool>> keepRefreshing = std::make_shared<std::atomic<bool>>(false);
  bool autoCloseSeams = true;  // copy seam vertices after each pass
  float radius = 0.2f;         // world units
  float intensity = 0.15f;
  float pressure = 1.0f;       // passes use intensity * pressure
  VornEngine::Vector3 worldPoint;    // brush centre, world space
  VornEngine::Vector3 normalVector;  // hit normal, world space
  VornEngine::Vector3 brushWorldEuler;  // the heightmap preview's world Euler angles
  VornEngine::Ref<Carvix_Model> modelInput;
  TransformModelData modelTransformData;  // the model's placement when the brush hit it
  std::shared_ptr<AdditionalParams> addParams = std::make_shared<AdditionalParams>();
  // Counts the strokes begun with this record, so that the worker stamps a heightmap once a stroke.
  std::uint64_t stroke = 0;

  bool KeepRefreshing() const { return keepRefreshing->load(); }
  void SetKeepRefreshing(bool value) { keepRefreshing->store(value); }
};

}  // namespace Carvix
