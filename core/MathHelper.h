#pragma once
// Fixed-tolerance comparisons, ray tests and distances shared by the handles, the scene camera and picking.
// Only the operations the editor calls are here; the textbook geometry it never calls is left out.

#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class MathHelper {
 public:
  // ---- Numbers ----
  // 1 for 0; otherwise ceil(log10(|x| + 0.5)), so 99.6 gives 3 and 0.2 gives 0.
  static float CountOfDigits(float x);

  // ---- Comparisons ----
  // The squared distance of a and b is at most the squared epsilon.
  static bool Approximately(const VornEngine::Vector3& a, const VornEngine::Vector3& b, float sqrEpsilon);
  // The four-component dot product of a and b is at least 1 - range.
  static bool Approximately(const VornEngine::Quaternion& a, const VornEngine::Quaternion& b, float range);

  // ---- Ray tests ----
  // The nearer root of the ray's line and the sphere, in units of the direction's length: negative when the origin
  // is inside or the sphere lies behind; -1 when the line misses it.
  static float RaySphereIntertsect(const VornEngine::Vector3& r0, const VornEngine::Vector3& d,
                                   const VornEngine::Vector3& s, float radius);
  // Moller-Trumbore; edges and vertices count as hits, a ray parallel to the plane or starting on it misses.
  // On a miss distance is 0 and point the zero vector.
  static bool RayIntersectsTriangle(const VornEngine::Ray& ray, const VornEngine::Vector3& a,
                                    const VornEngine::Vector3& b, const VornEngine::Vector3& c, float& distance,
                                    VornEngine::Vector3& point);

  // ---- Distances ----
  // The point of segment a-b nearest to the point (a for a zero-length segment).
  static VornEngine::Vector3 ProjectPointOnLineSegment(const VornEngine::Vector3& a, const VornEngine::Vector3& b,
                                                       const VornEngine::Vector3& point);
  // 0: the projection lies on the segment; 1: before a; 2: beyond b.
  static int PointOnWhichSideOfLineSegment(const VornEngine::Vector3& a, const VornEngine::Vector3& b,
                                           const VornEngine::Vector3& point);
  static float DistanceToLine(const VornEngine::Vector3& point, const VornEngine::Vector3& a,
                              const VornEngine::Vector3& b);
  // Distance to the mean of the positions; the list must not be empty.
  static float DistanceToFace(const VornEngine::Vector3& point, const std::vector<VornEngine::Vector3>& positions);
};

}  // namespace Arbelt::QvCommon
