#include "mesh/PKSpline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "platform/engine/Mathf.h"
#include "platform/plykit/PositionNumbers.h"
#include "platform/plykit/ShapeObjects.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

constexpr float kZeroDirection = 0.0001f;
// A mesh made without a target is named so.
constexpr const char* kTubeName = "Bezier Shape";

// The s + 1 points of a flat ring of the radius round the origin, at steps 0..s round the circle (the last at 360
// degrees, not at 0). Every ring of a sweep is this one turned and moved.
std::vector<Vector3> Circle(float radius, int s) {
  std::vector<Vector3> circle(static_cast<size_t>(s + 1));
  for (int step = 0; step <= s; ++step) {
    const float angle = static_cast<float>(step) / static_cast<float>(s) * 360 * VornEngine::Mathf::Deg2Rad;
    circle[static_cast<size_t>(step)] = Vector3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
  }
  return circle;
}

void RingPoints(Quaternion q, Vector3 o, const std::vector<Vector3>& circle, std::vector<Vector3>& ring) {
  ring.resize(circle.size());
  for (size_t step = 0; step < circle.size(); ++step) ring[step] = o + q * circle[step];
}

// The sweep's faces in order. A face of the mesh being rebuilt that nothing else holds (no undo record, no
// selection) is filled anew in place instead of being freed and made again, and keeps its outline when its
// indexes are the same (a drag sweeps the same rings again): making and freeing the faces' records was a good part
// of a rebuild. Either way it ends as a new face would: only the indexes and smoothing set.
class FaceMaker {
 public:
  FaceMaker(const Plykit::FaceList* old, bool smooth) : m_old(old) {
    if (smooth) m_fields.SetSmoothingGroup(2);
  }
  std::shared_ptr<Plykit::Face> Make(std::initializer_list<int> indexes) {
    const size_t k = m_made++;
    if (m_old && k < m_old->size() && (*m_old)[k].use_count() == 1) {
      const std::shared_ptr<Plykit::Face>& face = (*m_old)[k];
      if (!std::equal(indexes.begin(), indexes.end(), face->Indexes().begin(), face->Indexes().end()))
        face->SetIndexes(indexes);
      face->CopyFields(m_fields);
      return face;
    }
    auto face = std::make_shared<Plykit::Face>(indexes);
    if (m_fields.SmoothingGroup() != 0) face->SetSmoothingGroup(m_fields.SmoothingGroup());
    return face;
  }

 private:
  const Plykit::FaceList* m_old;
  Plykit::Face m_fields;
  size_t m_made = 0;
};

// The positions come with their group numbers by position: each ring point is numbered once, and every vertex
// copied from it takes its number, as grouping the copies again would give it.
bool Sweep(std::span<const Vector3> points, std::span<const Quaternion> rotations, float radius, int rows,
           bool closeLoop, FaceMaker& maker, std::vector<Vector3>& positions, std::vector<int>& numbers,
           Plykit::FaceList& faces) {
  const int m = static_cast<int>(points.size());
  if (m < 2) return false;
  const int r = std::max(3, rows);
  const int segments = closeLoop ? m : m - 1;
  const bool useRotations = rotations.size() == points.size();
  positions.reserve(static_cast<size_t>(segments * 4 * r));
  numbers.reserve(positions.capacity());
  faces.reserve(static_cast<size_t>(segments * r));
  const auto orientation = [&](int i) {
    const Quaternion q = PKSpline::GetRingRotation(points, i, closeLoop);
    return useRotations ? q * rotations[static_cast<size_t>(i)] : q;
  };
  // Each segment has four vertices per side of its own: a side's start and end on the ring at each end of the
  // segment. Every point's ring is made once and serves both segments it ends.
  const std::vector<Vector3> circle = Circle(radius, r);
  std::vector<Vector3> rings[2];
  std::vector<int> ringNumbers[2];
  Plykit::PositionNumbers byPosition;
  byPosition.Reserve(static_cast<size_t>((segments + 1) * (r + 1)));
  const auto number = [&](const std::vector<Vector3>& ring, std::vector<int>& out) {
    out.resize(ring.size());
    for (size_t k = 0; k < ring.size(); ++k) out[k] = byPosition.Add(ring[k]);
  };
  RingPoints(orientation(0), points[0], circle, rings[0]);
  number(rings[0], ringNumbers[0]);
  for (int i = 0; i < segments; ++i) {
    const int next = (i + 1) % m;
    const int first = static_cast<int>(positions.size());
    const int start = i % 2;
    const int end = 1 - start;
    RingPoints(orientation(next), points[static_cast<size_t>(next)], circle, rings[end]);
    number(rings[end], ringNumbers[end]);
    for (int side : {start, end})
      for (int e = 0; e < r; ++e)
        for (int k : {e, e + 1}) {
          positions.push_back(rings[side][static_cast<size_t>(k)]);
          numbers.push_back(ringNumbers[side][static_cast<size_t>(k)]);
        }
    for (int e = 0; e < r; ++e) {
      const int a = first + 2 * e;
      const int b = a + 1;
      const int c = a + 2 * r;
      const int d = c + 1;
      faces.push_back(maker.Make({a, b, c, c, b, d}));
    }
  }
  return true;
}

}  // namespace

Plykit::PolyMeshComponent* PKSpline::Extrude(std::span<const BezierPoint> bezierPoints, float radius, int columns,
                                             int rows, bool closeLoop, bool smooth) {
  return Extrude(bezierPoints, radius, columns, rows, closeLoop, smooth, nullptr);
}

Plykit::PolyMeshComponent* PKSpline::Extrude(std::span<const BezierPoint> bezierPoints, float radius, int columns,
                                             int rows, bool closeLoop, bool smooth,
                                             Plykit::PolyMeshComponent* target) {
  std::vector<Vector3> points;
  std::vector<Quaternion> rotations;
  GetControlPoints(bezierPoints, columns, closeLoop, points, rotations);
  std::vector<Vector3> positions;
  std::vector<int> numbers;
  Plykit::FaceList faces;
  FaceMaker maker(target ? &target->Mesh().Faces() : nullptr, smooth);
  if (!Sweep(points, rotations, radius, rows, closeLoop, maker, positions, numbers, faces)) return target;
  if (target) {
    target->RebuildWithLookup(std::move(positions), std::move(faces), std::move(numbers));
    return target;
  }
  Plykit::PolyMesh mesh;
  mesh.RebuildWithLookup(std::move(positions), std::move(faces), std::move(numbers));
  return Plykit::CreateMeshObject(std::move(mesh), kTubeName);
}

void PKSpline::GetControlPoints(std::span<const BezierPoint> bezierPoints, int columns, bool closeLoop,
                                std::vector<Vector3>& points, std::vector<Quaternion>& rotations) {
  points.clear();
  rotations.clear();
  const int n = static_cast<int>(bezierPoints.size());
  const int segments = closeLoop ? n : n - 1;
  // No columns would sample at j / 0; one is the fewest that still reaches along the path.
  columns = std::max(1, columns);
  for (int i = 0; i < segments; ++i) {
    const BezierPoint& a = bezierPoints[static_cast<size_t>(i)];
    const BezierPoint& b = bezierPoints[static_cast<size_t>((i + 1) % n)];
    const int k = columns + (!closeLoop && i == segments - 1 ? 1 : 0);
    for (int j = 0; j < k; ++j) {
      points.push_back(BezierPoint::CubicPosition(a, b, static_cast<float>(j) / static_cast<float>(columns)));
      // A segment of one sample holds the start rotation (0 / 0 otherwise).
      const float fraction = k == 1 ? 0.0f : static_cast<float>(j) / static_cast<float>(k - 1);
      rotations.push_back(Quaternion::Slerp(a.rotation, b.rotation, fraction));
    }
  }
}

Quaternion PKSpline::GetRingRotation(std::span<const Vector3> points, int i, bool closeLoop) {
  const int m = static_cast<int>(points.size());
  const auto p = [&](int index) { return points[static_cast<size_t>(index)]; };
  Vector3 direction;
  if (closeLoop || (i > 0 && i < m - 1)) {
    const Vector3 coming = (p(i) - p(i == 0 ? m - 1 : i - 1)).Normalized();
    const Vector3 leaving = (p((i + 1) % m) - p(i)).Normalized();
    direction = (coming + leaving) / 2;
  } else {
    direction = i == 0 ? p(1) - p(0) : p(i) - p(i - 1);
  }
  direction = direction.Normalized();
  // A path running straight up still has a direction to face along; only a path with none leaves the ring flat.
  const bool zero = std::fabs(direction.x) <= kZeroDirection && std::fabs(direction.y) <= kZeroDirection &&
                    std::fabs(direction.z) <= kZeroDirection;
  return zero ? Quaternion::identity : Quaternion::LookRotation(direction);
}

}  // namespace Arbelt::PlykitIntegration
