#pragma once
// Small 2D helpers of the UV tools.

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Arbelt::PlykitIntegration::PKMath {

VornEngine::Vector2 DivideBy(VornEngine::Vector2 v, VornEngine::Vector2 o);
// Degrees; clockwise for a positive angle with y pointing up.
VornEngine::Vector2 RotateAroundPoint(VornEngine::Vector2 v, VornEngine::Vector2 origin, float theta);
// The squared distance from p to the segment l0..l1.
float SqDistanceTo(VornEngine::Vector2 l0, VornEngine::Vector2 l1, VornEngine::Vector2 p);
// Either end inside the rectangle (edges included), or the segment crossing a side (bottom, right, top, left).
bool Intersects(VornEngine::Vector2 min, VornEngine::Vector2 max, VornEngine::Vector2 uv0, VornEngine::Vector2 uv1);
// Parallel segments never intersect; ends count.
bool SegIntersects(VornEngine::Vector2 a1, VornEngine::Vector2 a2, VornEngine::Vector2 b1, VornEngine::Vector2 b2);
// Every component differs by less than delta.
bool Approx2(VornEngine::Vector2 a, VornEngine::Vector2 b, float delta);
bool Approx3(VornEngine::Vector3 a, VornEngine::Vector3 b, float delta);
bool Approx4(VornEngine::Vector4 a, VornEngine::Vector4 b, float delta);

}  // namespace Arbelt::PlykitIntegration::PKMath
