/*
 * Copies a record, its brush parameters and its model's normal settings into one value in a single
 * call, while the stroke flag and the model's state stay shared with their owners.
 */
#include "tools/sculpting/BrushSnapshot.h"

#include "tools/sculpting/SculptingInputData.h"

namespace Carvix {

std::optional<BrushSnapshot> BrushSnapshot::Take(const SculptingInputData& record) {
  const Carvix_Model* model = record.modelInput.Get();
  if (!model) return std::nullopt;
  BrushSnapshot s;
  // Shared, not copied as a value, so a change of the flag after the hand-over still reaches a
  // pass that has yet to test it.
  s.keepRefreshing = record.keepRefreshing;
  s.autoCloseSeams = record.autoCloseSeams;
  s.radius = record.radius;
  s.intensity = record.intensity;
  s.pressure = record.pressure;
  s.worldPoint = record.worldPoint;
  s.normalVector = record.normalVector;
  s.brushWorldEuler = record.brushWorldEuler;
  s.modelTransformData = record.modelTransformData;
  // The record must have its addParams set by now.
  const AdditionalParams& p = *record.addParams;
  s.brushState = p.brushState;
  s.sculptType = p.sculptType;
  s.customDirObjVec = p.customDirObjVec;
  s.customDir = p.customDir;
  s.radiusType = p.radiusType;
  s.targetHeight = p.targetHeight;
  s.grabDirection = p.grabDirection;
  s.noiseDirections = p.noiseDirections;
  s.smoothingType = p.smoothingType;
  // The brush reference is resolved here; the pass gets only this flag and the samples.
  s.hasHeightmapBrush = static_cast<bool>(p.heightmapBrush);
  if (s.hasHeightmapBrush) s.heightmapSamples = p.heightmapBrush->pixelData;
  s.distanceLimit = p.distanceLimit;
  s.distanceLimitUnits = p.distanceLimitUnits;
  s.model = model->State();
  s.recalculateNormals = model->recalculateNormals;
  s.alternativeNormalsRecalculation = model->alternativeNormalsRecalculation;
  s.normalsAngle = model->normalsAngle;
  s.stroke = record.stroke;
  return s;
}

}  // namespace Carvix
