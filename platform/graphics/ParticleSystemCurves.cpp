/*
 * Copies and compares min-max curves and gradients by content, not by pointer. Assignment clones
 * every curve or gradient through Owned, and the header's copy constructors run through the same
 * assignment, so both ways of copying follow one rule.
 */
#include "platform/graphics/ParticleSystemCurves.h"

namespace VornEngine {

using ParticleDetail::Owned;
using ParticleDetail::SameContent;

MinMaxCurve& MinMaxCurve::operator=(const MinMaxCurve& other) {
  // Going on would swap each curve for a fresh clone, leaving pointers taken from this value
  // behind.
  if (this == &other) return *this;
  mode = other.mode;
  curveMultiplier = other.curveMultiplier;
  // A moved-from source holds null pointers; Owned turns those into default objects.
  curveMax = Owned(other.curveMax);
  curveMin = Owned(other.curveMin);
  curve = Owned(other.curve);
  constantMax = other.constantMax;
  constantMin = other.constantMin;
  constant = other.constant;
  return *this;
}

bool MinMaxCurve::operator==(const MinMaxCurve& other) const {
  // Fields the mode does not use count too: two Constant curves with equal constants but
  // constantMax 2 and 3 differ.
  return mode == other.mode && curveMultiplier == other.curveMultiplier && SameContent(curveMax, other.curveMax) &&
         SameContent(curveMin, other.curveMin) && SameContent(curve, other.curve) &&
         constantMax == other.constantMax && constantMin == other.constantMin && constant == other.constant;
}

MinMaxGradient& MinMaxGradient::operator=(const MinMaxGradient& other) {
  if (this == &other) return *this;
  mode = other.mode;
  gradientMax = Owned(other.gradientMax);
  gradientMin = Owned(other.gradientMin);
  gradient = Owned(other.gradient);
  colorMax = other.colorMax;
  colorMin = other.colorMin;
  color = other.color;
  return *this;
}

bool MinMaxGradient::operator==(const MinMaxGradient& other) const {
  return mode == other.mode && SameContent(gradientMax, other.gradientMax) &&
         SameContent(gradientMin, other.gradientMin) && SameContent(gradient, other.gradient) &&
         colorMax == other.colorMax && colorMin == other.colorMin && color == other.color;
}

}  // namespace VornEngine
