#include "platform/plykit/ScenePicking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/ScreenProjection.h"
#include "platform/plykit/SortByAddress.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

struct ScreenRect {
  float xMin, yMin, xMax, yMax;

  bool Contains(const Vector3& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  bool ContainsStrictly(const Vector3& p) const { return p.x > xMin && p.x < xMax && p.y > yMin && p.y < yMax; }
};

// Whether the convex polygon and the rectangle overlap (touching is no overlap): no separating axis among the
// rectangle's two axes and the polygon's edge normals.
bool ConvexOverlapsRect(const std::vector<Vector2>& polygon, const ScreenRect& rect) {
  auto separated = [&](const Vector2& axis) {
    float pMin = Vector2::Dot(polygon[0], axis), pMax = pMin;
    for (const Vector2& p : polygon) {
      float d = Vector2::Dot(p, axis);
      pMin = std::min(pMin, d);
      pMax = std::max(pMax, d);
    }
    std::array<Vector2, 4> corners = {Vector2{rect.xMin, rect.yMin}, Vector2{rect.xMax, rect.yMin},
                                      Vector2{rect.xMax, rect.yMax}, Vector2{rect.xMin, rect.yMax}};
    float rMin = Vector2::Dot(corners[0], axis), rMax = rMin;
    for (const Vector2& c : corners) {
      float d = Vector2::Dot(c, axis);
      rMin = std::min(rMin, d);
      rMax = std::max(rMax, d);
    }
    return pMax <= rMin || pMin >= rMax;
  };
  if (separated({1, 0}) || separated({0, 1})) return false;
  for (size_t k = 0; k < polygon.size(); ++k) {
    Vector2 edge = polygon[(k + 1) % polygon.size()] - polygon[k];
    Vector2 normal{-edge.y, edge.x};
    if (normal.x == 0 && normal.y == 0) continue;
    if (separated(normal)) return false;
  }
  return true;
}

// One mesh's corners as the camera sees them, projected once per pick: `screen[i]` is position i's screen point
// (z = depth along the camera's forward).
struct ProjectedMesh {
  const VornEngine::ScreenProjection& projection;
  VornEngine::Matrix4x4 localToWorld;
  const std::vector<Vector3>& positions;
  const std::vector<Vector3>& screen;
  float nearPlane;

  bool InFront(int i) const { return screen[i].z >= nearPlane; }
};

// The screen outline of the part of the triangle at or beyond the near plane, into `outline` (replaced); empty when
// none of it is. Clipping happens in world space, where depth is linear, before projecting.
void VisibleOutline(const ProjectedMesh& mesh, const std::array<int, 3>& triangle, std::vector<Vector2>& outline) {
  outline.clear();
  for (size_t k = 0; k < 3; ++k) {
    const int a = triangle[k], b = triangle[(k + 1) % 3];
    const Vector3& sa = mesh.screen[a];
    const Vector3& sb = mesh.screen[b];
    bool aIn = mesh.InFront(a), bIn = mesh.InFront(b);
    if (aIn) outline.push_back({sa.x, sa.y});
    if (aIn != bIn) {
      float t = (mesh.nearPlane - sa.z) / (sb.z - sa.z);
      const Vector3 wa = mesh.localToWorld.MultiplyPoint3x4(mesh.positions[a]);
      const Vector3 wb = mesh.localToWorld.MultiplyPoint3x4(mesh.positions[b]);
      Vector3 crossing = mesh.projection.WorldToScreenPoint(wa + (wb - wa) * t);
      outline.push_back({crossing.x, crossing.y});
    }
  }
}

bool FiniteOnScreen(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Whether the triangle's part in front of the near plane overlaps the rectangle. A triangle wholly in front is
// settled by its corners where they decide it (one strictly inside; all beyond one side, the rectangle's own
// separating axes); the rest go through the clipped outline. `outline` is scratch space kept by the caller.
bool TriangleOverlaps(const ProjectedMesh& mesh, const std::array<int, 3>& triangle, const ScreenRect& rect,
                      std::vector<Vector2>& outline) {
  const Vector3& a = mesh.screen[triangle[0]];
  const Vector3& b = mesh.screen[triangle[1]];
  const Vector3& c = mesh.screen[triangle[2]];
  if (mesh.InFront(triangle[0]) && mesh.InFront(triangle[1]) && mesh.InFront(triangle[2]) && FiniteOnScreen(a) &&
      FiniteOnScreen(b) && FiniteOnScreen(c)) {
    if (rect.ContainsStrictly(a) || rect.ContainsStrictly(b) || rect.ContainsStrictly(c)) return true;
    if ((a.x <= rect.xMin && b.x <= rect.xMin && c.x <= rect.xMin) ||
        (a.x >= rect.xMax && b.x >= rect.xMax && c.x >= rect.xMax) ||
        (a.y <= rect.yMin && b.y <= rect.yMin && c.y <= rect.yMin) ||
        (a.y >= rect.yMax && b.y >= rect.yMax && c.y >= rect.yMax))
      return false;
  }
  VisibleOutline(mesh, triangle, outline);
  return outline.size() >= 3 && ConvexOverlapsRect(outline, rect);
}

bool FacePicked(const ProjectedMesh& mesh, const Face& face, const ScreenRect& rect, bool partial,
                std::vector<Vector2>& outline) {
  int count = static_cast<int>(mesh.screen.size());
  const std::vector<int>& indexes = face.Indexes();
  if (std::any_of(indexes.begin(), indexes.end(), [&](int i) { return i < 0 || i >= count; })) return false;
  if (!partial) {
    const std::vector<int>& distinct = face.DistinctIndexes();
    return !distinct.empty() && std::all_of(distinct.begin(), distinct.end(), [&](int i) {
      return mesh.InFront(i) && rect.Contains(mesh.screen[i]);
    });
  }
  for (size_t t = 0; t + 2 < indexes.size(); t += 3)
    if (TriangleOverlaps(mesh, {indexes[t], indexes[t + 1], indexes[t + 2]}, rect, outline)) return true;
  return false;
}

}  // namespace

// ---- Rays ----

std::vector<FaceCrossing> FaceRaycastAll(const VornEngine::Ray& worldRay, const PolyMeshComponent& component,
                                         bool nearestOnly) {
  VornEngine::Matrix4x4 worldToLocal = component.Transform()->LocalToWorldMatrix().Inverse();
  VornEngine::Ray local(worldToLocal.MultiplyPoint3x4(worldRay.Origin()),
                        worldToLocal.MultiplyVector(worldRay.Direction()));
  return FaceRaycastAll(component.Mesh(), local, nearestOnly);
}

Face* PickFace(const VornEngine::Camera& camera, const Vector3& screenPoint, const PolyMeshComponent& component) {
  std::vector<FaceCrossing> crossings = FaceRaycastAll(camera.ScreenPointToRay(screenPoint), component, true);
  return crossings.empty() ? nullptr : crossings.front().face;
}

// ---- Rectangles ----

std::map<PolyMeshComponent*, std::set<Face*>> PickFacesInRect(const VornEngine::Camera& camera,
                                                              const VornEngine::Rect& rect,
                                                              const std::vector<PolyMeshComponent*>& components,
                                                              RectPickOptions options, float pixelsPerPoint) {
  if (options.depthTest)
    throw VornEngine::ArgumentException("Depth-tested rectangle picks belong to the colour-id picker", "options");
  ScreenRect pixels{rect.XMin() * pixelsPerPoint, rect.YMin() * pixelsPerPoint, rect.XMax() * pixelsPerPoint,
                    rect.YMax() * pixelsPerPoint};
  if (pixels.xMin > pixels.xMax) std::swap(pixels.xMin, pixels.xMax);
  if (pixels.yMin > pixels.yMax) std::swap(pixels.yMin, pixels.yMax);
  // Depth is measured from the eye; in front of the near plane the projection is well defined.
  float nearPlane = std::max(camera.NearClipPlane(), 1e-6f);

  // The camera's matrices once per pick, each corner projected once per pick; the scratch arrays serve every
  // component and face.
  const VornEngine::ScreenProjection projection(camera);
  std::vector<Vector3> screen;
  std::vector<Vector2> outline;
  std::vector<Face*> faces, sorting;
  std::map<PolyMeshComponent*, std::set<Face*>> picked;
  for (PolyMeshComponent* component : components) {
    if (!component) continue;
    const PolyMesh& mesh = component->Mesh();
    const ProjectedMesh projected{projection, component->Transform()->LocalToWorldMatrix(), mesh.Positions(), screen,
                                  nearPlane};
    projection.LocalToScreenPoints(projected.localToWorld, mesh.Positions(), screen);
    faces.clear();
    for (const auto& face : mesh.Faces())
      if (FacePicked(projected, *face, pixels, options.partial, outline)) faces.push_back(face.get());
    if (faces.empty()) continue;
    // Sorted, the set is built by appending at its end rather than searched for each face.
    SortByAddress(faces, sorting);
    picked.emplace(component, std::set<Face*>(faces.begin(), faces.end()));
  }
  return picked;
}

}  // namespace Plykit
