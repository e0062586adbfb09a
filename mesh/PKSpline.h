#pragma once
// A bezier path swept into a tube: the path is sampled into control points, each with a roll, and a ring of
// quads is laid between every two of them.

#include <span>
#include <vector>

#include "mesh/BezierPoint.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKSpline {
 public:
  // A new mesh object holding the tube, or null when the path gives fewer than two control points.
  static Plykit::PolyMeshComponent* Extrude(std::span<const BezierPoint> bezierPoints, float radius, int columns,
                                            int rows, bool closeLoop, bool smooth);
  // Rebuilds `target` with the tube (a new mesh object when it is null) and returns it; fewer than two control
  // points leave the target as it was.
  static Plykit::PolyMeshComponent* Extrude(std::span<const BezierPoint> bezierPoints, float radius, int columns,
                                            int rows, bool closeLoop, bool smooth,
                                            Plykit::PolyMeshComponent* target);

  // `columns` samples per segment (fewer than one count as one), plus the end point of an open path. Both lists are
  // replaced.
  static void GetControlPoints(std::span<const BezierPoint> bezierPoints, int columns, bool closeLoop,
                               std::vector<VornEngine::Vector3>& points,
                               std::vector<VornEngine::Quaternion>& rotations);
  // How a ring at point i is turned: its z axis along the path there, no rotation where the path has no direction.
  static VornEngine::Quaternion GetRingRotation(std::span<const VornEngine::Vector3> points, int i, bool closeLoop);
};

}  // namespace Arbelt::PlykitIntegration
