#include "platform/plykit/ScenePicking.h"

#include <algorithm>
#include <array>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/ScreenProjection.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// A corner seen by the camera: its world point and screen point (z = depth along the camera's forward).
struct ScreenCorner {
  Vector3 world;
  Vector3 screen;
};

struct ScreenRect {
  float xMin, yMin, xMax, yMax;

  bool Contains(const Vector3& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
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

// The screen outline of the part of the triangle at or beyond the near plane, into `outline` (replaced); empty when
// none of it is. Clipping happens in world space, where depth is linear, before projecting.
void VisibleOutline(const VornEngine::ScreenProjection& projection, const std::array<ScreenCorner, 3>& triangle,
                    float nearPlane, std::vector<Vector2>& outline) {
  outline.clear();
  bool allInFront = std::all_of(triangle.begin(), triangle.end(),
                                [&](const ScreenCorner& c) { return c.screen.z >= nearPlane; });
  if (allInFront) {
    for (const ScreenCorner& c : triangle) outline.push_back({c.screen.x, c.screen.y});
    return;
  }
  for (size_t k = 0; k < 3; ++k) {
    const ScreenCorner& a = triangle[k];
    const ScreenCorner& b = triangle[(k + 1) % 3];
    bool aIn = a.screen.z >= nearPlane, bIn = b.screen.z >= nearPlane;
    if (aIn) outline.push_back({a.screen.x, a.screen.y});
    if (aIn != bIn) {
      float t = (nearPlane - a.screen.z) / (b.screen.z - a.screen.z);
      Vector3 crossing = projection.WorldToScreenPoint(a.world + (b.world - a.world) * t);
      outline.push_back({crossing.x, crossing.y});
    }
  }
}

// `outline` is scratch space, kept by the caller across faces.
bool FacePicked(const VornEngine::ScreenProjection& projection, const Face& face,
                const std::vector<ScreenCorner>& corners, const ScreenRect& rect, bool partial, float nearPlane,
                std::vector<Vector2>& outline) {
  int count = static_cast<int>(corners.size());
  const std::vector<int>& indexes = face.Indexes();
  if (std::any_of(indexes.begin(), indexes.end(), [&](int i) { return i < 0 || i >= count; })) return false;
  if (!partial) {
    const std::vector<int>& distinct = face.DistinctIndexes();
    return !distinct.empty() && std::all_of(distinct.begin(), distinct.end(), [&](int i) {
      return corners[i].screen.z >= nearPlane && rect.Contains(corners[i].screen);
    });
  }
  for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
    VisibleOutline(projection, {corners[indexes[t]], corners[indexes[t + 1]], corners[indexes[t + 2]]}, nearPlane,
                   outline);
    if (outline.size() >= 3 && ConvexOverlapsRect(outline, rect)) return true;
  }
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

  // The camera's matrices once per pick, not once per corner.
  const VornEngine::ScreenProjection projection(camera);
  std::vector<Vector2> outline;
  std::map<PolyMeshComponent*, std::set<Face*>> picked;
  for (PolyMeshComponent* component : components) {
    if (!component) continue;
    VornEngine::Matrix4x4 localToWorld = component->Transform()->LocalToWorldMatrix();
    const PolyMesh& mesh = component->Mesh();
    std::vector<ScreenCorner> corners;
    corners.reserve(mesh.Positions().size());
    for (const Vector3& p : mesh.Positions()) {
      Vector3 world = localToWorld.MultiplyPoint3x4(p);
      corners.push_back({world, projection.WorldToScreenPoint(world)});
    }
    std::set<Face*> faces;
    for (const auto& face : mesh.Faces())
      if (FacePicked(projection, *face, corners, pixels, options.partial, nearPlane, outline))
        faces.insert(face.get());
    if (!faces.empty()) picked.emplace(component, std::move(faces));
  }
  return picked;
}

}  // namespace Plykit
