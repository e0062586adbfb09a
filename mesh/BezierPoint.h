#pragma once
// One point of a bezier path with its two handles (absolute positions, not offsets) and the roll of the tube there.

#include <span>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::PlykitIntegration {

enum class BezierTangentMode { Free = 0, Aligned = 1, Mirrored = 2 };
enum class BezierTangentDirection { In = 0, Out = 1 };

struct BezierPoint {
  BezierPoint() = default;
  BezierPoint(VornEngine::Vector3 position, VornEngine::Vector3 tangentIn, VornEngine::Vector3 tangentOut,
              VornEngine::Quaternion rotation)
      : position(position), tangentIn(tangentIn), tangentOut(tangentOut), rotation(rotation) {}

  // Moves the point with both handles.
  void SetPosition(VornEngine::Vector3 p);
  // Stores the handle, then makes the other one follow it as the mode asks.
  void SetTangentIn(VornEngine::Vector3 tangent, BezierTangentMode mode);
  void SetTangentOut(VornEngine::Vector3 tangent, BezierTangentMode mode);
  // The handle of `master` stays; the other one follows it.
  void EnforceTangentMode(BezierTangentDirection master, BezierTangentMode mode);

  // The cubic from a to b through a's out handle and b's in handle, t clamped to 0..1.
  static VornEngine::Vector3 CubicPosition(const BezierPoint& a, const BezierPoint& b, float t);
  // The quadratic from a to b through a's out handle, t as given.
  static VornEngine::Vector3 QuadraticPosition(const BezierPoint& a, const BezierPoint& b, float t);
  // The way the path runs through point `index`, judged a tenth of the way towards each neighbour; a negative
  // neighbour index means the path ends there.
  static VornEngine::Vector3 GetLookDirection(std::span<const BezierPoint> points, int index, int previous, int next);

  VornEngine::Vector3 position;
  VornEngine::Vector3 tangentIn;
  VornEngine::Vector3 tangentOut;
  VornEngine::Quaternion rotation = VornEngine::Quaternion::identity;
};

}  // namespace Arbelt::PlykitIntegration
