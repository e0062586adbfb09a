/*
 * Turns a pointer position or a screen rectangle into mesh objects, faces, edges or vertices, and
 * builds the meshes that draw vertices as points. Picks of one object start from a physics ray,
 * while picks among given objects test those meshes directly and keep the best score. Vertex picks
 * gather candidates by squared pixel distance in one shared static list, sort it and take the
 * first that passes, with FaceRaycast deciding whether the mesh hides a candidate. The point
 * meshes come in two layouts, chosen by geometry shader support, and SetNeighbourOffsets relies on
 * the same choice to match corners to vertices.
 */
#include "mesh/PKUtility.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKSelectionPicker.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/ScreenProjection.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PickingMath.h"
#include "platform/plykit/ScenePicking.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

// Both PickVertex forms clear and refill this list, so its entries last only until the next vertex
// pick and two picks must not run at the same time.
std::vector<VertexPickerEntry> PKUtility::m_nearestVertices;

namespace {

// Serves as the start value of the searches and as the answer for "nothing found", so that a first
// finite distance beats it.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A billboard point has four vertices: above this many points the indexes need 32 bits.
constexpr int kLegacy16BitPoints = 16383;
// Four corners for each of this many points make 2147483644 vertices, which still fits a 32-bit
// signed int.
constexpr int kMaxLegacyPoints = 536870911;

// The nearest point of the segment, not of its infinite line.
float DistanceToSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  // This is the squared length, which is what the projection below divides by. For a = (0,0,0), b
  // = (4,0,0) and point (6,0,0), t is 24 / 16 = 1.5, clamped to 1, so the distance is 2, measured
  // to b.
  const float length = ab.SqrMagnitude();
  // Both ends coincide, and dividing by the zero length would give no usable t.
  if (length == 0) return Vector3::Distance(point, a);
  const float t = std::clamp(Vector3::Dot(point - a, ab) / length, 0.0f, 1.0f);
  return Vector3::Distance(point, a + ab * t);
}

// Normalised, or zero for a length of 1e-5 or less.
Vector3 DirectionOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector3::zero;
}

// Empty references and objects without the component are dropped, so positions in the result need
// not match positions in the input.
std::vector<Plykit::PolyMeshComponent*> MeshesOf(const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects) {
  std::vector<Plykit::PolyMeshComponent*> meshes;
  for (const auto& object : objects)
    if (auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr) meshes.push_back(mesh);
  return meshes;
}

void SortByScore(std::vector<VertexPickerEntry>& list) {
  std::sort(list.begin(), list.end(),
            [](const VertexPickerEntry& a, const VertexPickerEntry& b) { return a.screenDistance < b.screenDistance; });
}

// The hits whose object carries a package mesh, nearest first, equal distances in cast order.
std::vector<VornEngine::RaycastHit> MeshHits(const VornEngine::Camera& camera, VornEngine::Vector2 pointer) {
  std::vector<VornEngine::RaycastHit> hits =
      VornEngine::Physics::RaycastAll(camera.ScreenPointToRay({pointer.x, pointer.y, 0}));
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.Distance() < b.Distance(); });
  // Filtering on the component means that an object without a package mesh does not block the ones
  // behind it.
  std::erase_if(hits, [](const VornEngine::RaycastHit& hit) {
    const VornEngine::Collider* collider = hit.Collider();
    return !collider || !collider->SceneObject()->GetComponent<Plykit::PolyMeshComponent>();
  });
  return hits;
}

}  // namespace

std::vector<VornEngine::SceneObject*> PKUtility::PickObjects(const VornEngine::Camera& camera,
                                                             VornEngine::Vector2 pointer, bool depthTest) {
  std::vector<VornEngine::SceneObject*> objects;
  for (const VornEngine::RaycastHit& hit : MeshHits(camera, pointer)) {
    objects.push_back(hit.Collider()->SceneObject());
    // The hits are sorted by distance, so the first one is the nearest.
    if (depthTest) break;
  }
  return objects;
}

VornEngine::SceneObject* PKUtility::PickObject(const VornEngine::Camera& camera, VornEngine::Vector2 pointer) {
  const std::vector<VornEngine::RaycastHit> hits = MeshHits(camera, pointer);
  return hits.empty() ? nullptr : hits.front().Collider()->SceneObject();
}

// Works in two stages: the physics ray settles the object, then the package looks for a face on
// that object's mesh alone. An object needs a collider to be found here, unlike in the form that
// takes a list of objects.
MeshAndFace PKUtility::PickFace(const VornEngine::Camera& camera, Vector3 pointer) {
  VornEngine::SceneObject* object = PickObject(camera, {pointer.x, pointer.y});
  auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
  if (!mesh) return {};
  return {mesh, Plykit::PickFace(camera, pointer, *mesh)};
}

MeshAndFaceAndDistance PKUtility::PickFace(const VornEngine::Camera& camera, Vector3 pointer,
                                           const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                           bool depthTest) {
  MeshAndFaceAndDistance best;
  const VornEngine::Ray ray = camera.ScreenPointToRay(pointer);
  for (const auto& object : objects) {
    auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!mesh) continue;
    for (const Plykit::FaceCrossing& crossing : Plykit::FaceRaycastAll(ray, *mesh, depthTest)) {
      const float distance = Vector3::Distance(crossing.point, Plykit::FaceCenter(mesh->Mesh(), *crossing.face));
      // Depth plays no part in the choice: a crossing 0.2 from its face's centre on a far mesh
      // beats one 0.5 from its centre on a near mesh. On a tie the earlier crossing stays.
      if (distance < best.distance) best = {mesh, crossing.face, distance};
    }
  }
  return best;
}

// ---- Rectangles ----

PickedFaces PKUtility::PickFaces(const VornEngine::Camera& camera, VornEngine::Rect rect, VornEngine::Rect uiRect,
                                 const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                 bool depthTest) {
  // The try block encloses both ways of picking, so a standard exception from either ends in the
  // log and an empty result.
  try {
    const std::vector<Plykit::PolyMeshComponent*> meshes = MeshesOf(objects);
    if (depthTest)
      return PKSelectionPicker::Renderer().PickFacesInRect(camera, rect, meshes,
                                                           static_cast<int>(std::nearbyint(uiRect.width)),
                                                           static_cast<int>(std::nearbyint(uiRect.height)));
    // The package's picker takes bottom-left screen pixels.
    const VornEngine::Rect screen{rect.x, uiRect.height - rect.y - rect.height, rect.width, rect.height};
    // The flip turns the top edge into a bottom edge: y 100 and height 50 in an interface 600 high
    // give 600 - 100 - 50 = 450.
    return Plykit::PickFacesInRect(camera, screen, meshes, {false, true}, 1);
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogError(exception.what());
    return {};
  }
}

PickedEdges PKUtility::PickEdges(const VornEngine::Camera& camera, VornEngine::Rect rect, VornEngine::Rect uiRootRect,
                                 const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                 bool depthTest) {
  // Both depth modes go through the same picker here, and an exception from it reaches the caller,
  // as it does in PickVertices.
  return PKSelectionPicker::PickEdgesInRect(camera, rect, uiRootRect, MeshesOf(objects), {depthTest, true}, 1);
}

PickedVertices PKUtility::PickVertices(const VornEngine::Camera& camera, VornEngine::Rect rect,
                                       VornEngine::Rect uiRootRect,
                                       const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                       bool depthTest) {
  return PKSelectionPicker::PickVerticesInRect(camera, rect, uiRootRect, MeshesOf(objects), {depthTest, true}, 1);
}

// ---- Edges ----

PKUtility::EdgeAndDistanceAndMesh PKUtility::GetNearestEdgeOnMesh(const VornEngine::Camera& camera,
                                                                  Plykit::PolyMeshComponent& mesh, Vector3 pointer,
                                                                  bool depthTest) {
  // The mesh is filled in from the start, even if the ray crosses no face. A caller has to look at
  // the distance or the edge to learn whether something was found.
  EdgeAndDistanceAndMesh best{{}, kInfinity, &mesh};
  const std::vector<Vector3>& positions = mesh.Mesh().Positions();
  for (const Plykit::FaceCrossing& crossing :
       Plykit::FaceRaycastAll(camera.ScreenPointToRay(pointer), mesh, depthTest))
    for (const Plykit::Edge& edge : crossing.face->Edges()) {
      // The positions are used untransformed, so the result is in object space: on a mesh scaled
      // evenly by 10, a distance of 0.3 spans 3 world units.
      const float distance = DistanceToSegment(crossing.point, positions[edge.a], positions[edge.b]);
      if (distance < best.distance) {
        best.edge = edge;
        best.distance = distance;
      }
    }
  return best;
}

std::shared_ptr<PKUtility::EdgeAndDistanceAndMesh> PKUtility::PickEdge(
    const VornEngine::Camera& camera, Vector3 pointer, float maxDistance,
    const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& pickedObjects, bool depthTest) {
  if (pickedObjects.empty()) return nullptr;
  auto best = std::make_shared<EdgeAndDistanceAndMesh>();
  for (const auto& object : pickedObjects) {
    auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!mesh) continue;
    const EdgeAndDistanceAndMesh nearest = GetNearestEdgeOnMesh(camera, *mesh, pointer, depthTest);
    // Both limits are strict: an edge exactly at maxDistance is refused, and on a tie between
    // meshes the earlier object keeps its place. The validity test turns away the default edge of
    // a mesh that was not crossed.
    if (nearest.edge.IsValid() && nearest.distance < maxDistance && nearest.distance < best->distance)
      *best = nearest;
  }
  return best->distance == kInfinity ? nullptr : best;
}

// Searches the faces in mesh order and stops at the first match, so for an edge shared by two
// faces the one earlier in the list is returned.
Plykit::Face* PKUtility::GetFace(const Plykit::PolyMeshComponent& mesh, const Plykit::Edge& edge) {
  for (const auto& face : mesh.Mesh().Faces())
    for (const Plykit::Edge& own : face->Edges())
      if (own == edge) return face.get();
  return nullptr;
}

// ---- Vertices ----

int PKUtility::GetNearestVertices(const VornEngine::Camera& camera, Plykit::PolyMeshComponent& mesh, Vector3 pointer,
                                  std::vector<VertexPickerEntry>& list, float maxDistance, float distModifier) {
  const VornEngine::Transform* transform = mesh.Transform();
  const std::vector<Vector3>& positions = mesh.Mesh().Positions();
  // The camera's matrices once, not once per vertex.
  const VornEngine::ScreenProjection projection(camera);
  int added = 0;
  for (const std::vector<int>& group : mesh.Mesh().SharedVertices()) {
    if (group.empty()) continue;
    // The vertices of a shared group lie at one place, so the first stands for all of them and its
    // index is the one reported.
    const Vector3 world = transform->TransformPoint(positions[group[0]]);
    const Vector3 screen = projection.WorldToScreenPoint(world);
    // A point behind the eye projects mirrored onto the screen: it is never under the pointer.
    if (!(screen.z > 0)) continue;
    const float dx = screen.x - pointer.x, dy = screen.y - pointer.y;
    // The modifier scales the squared distance. An offset of 3 and 4 pixels with modifier 1 scores
    // 25, which passes a limit of 100, the square of 10 pixels.
    const float score = (dx * dx + dy * dy) * distModifier;
    if (score < maxDistance) {
      // The entry keeps the score with the modifier applied, so its square root is a pixel
      // distance only for modifier 1, which both PickVertex forms pass.
      list.push_back({&mesh, score, world, group[0]});
      ++added;
    }
  }
  return added;
}

int PKUtility::GetNearestVertices(const VornEngine::Camera& camera, const VornEngine::Transform& transform,
                                  const std::vector<Vector3>& positions, Vector3 pointer,
                                  std::vector<VertexPickerEntry>& list, float maxDistance, float distModifier) {
  const VornEngine::ScreenProjection projection(camera);
  int added = 0;
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    const Vector3 world = transform.TransformPoint(positions[i]);
    const Vector3 screen = projection.WorldToScreenPoint(world);
    // A point behind the eye projects mirrored onto the screen: it is never under the pointer.
    if (!(screen.z > 0)) continue;
    const float dx = screen.x - pointer.x, dy = screen.y - pointer.y;
    const float score = (dx * dx + dy * dy) * distModifier;
    if (score < maxDistance) {
      // Without a mesh component the entry's mesh stays null, so such entries must not reach the
      // occlusion test, which dereferences it. Each position is its own candidate here, even where
      // several coincide.
      list.push_back({nullptr, score, world, i});
      ++added;
    }
  }
  return added;
}

float PKUtility::PickVertex(const VornEngine::Camera& camera, Vector3 pointer, float maxDistance,
                            const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& pickedObjects,
                            bool depthTest, Plykit::SceneSelection& selection) {
  m_nearestVertices.clear();
  for (const auto& object : pickedObjects)
    if (auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr)
      GetNearestVertices(camera, *mesh, pointer, m_nearestVertices, maxDistance * maxDistance, 1);
  // Sorting first lets the loop below stop at the first visible candidate, so the costly face ray
  // cast runs only for candidates nearer than the one chosen.
  SortByScore(m_nearestVertices);
  selection.Clear();
  for (const VertexPickerEntry& candidate : m_nearestVertices) {
    // Only the candidate's own mesh can hide it.
    if (depthTest && PointIsOccluded(camera, *candidate.mesh, candidate.worldPosition)) continue;
    selection.gameObject = candidate.mesh->SceneObject();
    selection.mesh = candidate.mesh;
    selection.SetSingleVertex(candidate.vertex);
    // The list holds squared distances, so a score of 25 is returned as 5 pixels.
    return std::sqrt(candidate.screenDistance);
  }
  return kInfinity;
}

float PKUtility::PickVertex(const VornEngine::Camera& camera, Vector3 pointer, float maxDistance,
                            const VornEngine::Transform& transform, const std::vector<Vector3>& positions,
                            Plykit::SceneSelection& selection) {
  // The record is cleared before the search, so a pick that finds nothing leaves no earlier vertex
  // selected.
  selection.Clear();
  m_nearestVertices.clear();
  GetNearestVertices(camera, transform, positions, pointer, m_nearestVertices, maxDistance * maxDistance, 1);
  SortByScore(m_nearestVertices);
  if (m_nearestVertices.empty()) return kInfinity;
  selection.SetSingleVertex(m_nearestVertices.front().vertex);
  return std::sqrt(m_nearestVertices.front().screenDistance);
}

// ---- Occlusion and face ray casts ----

bool PKUtility::PointIsOccluded(const VornEngine::Camera& camera, const Plykit::PolyMeshComponent& mesh,
                                Vector3 worldPoint) {
  const Vector3 eye = camera.Transform()->Position();
  // The ray runs from the point towards the eye, so whatever it crosses on the way lies between
  // the two.
  const Vector3 direction = DirectionOrZero(eye - worldPoint);
  // The small step off the point keeps the faces that meet at the vertex from counting as hits at
  // distance zero.
  const VornEngine::Ray ray(worldPoint + direction * 0.0001f, direction);
  FaceRaycastHit hit;
  // Culling Front drops triangles whose normal points against the ray. As the ray runs towards the
  // camera, those left are the ones that face the camera, so a surface seen from its back does not
  // hide the point.
  return FaceRaycast(ray, mesh, hit, Vector3::Distance(worldPoint, eye), CullingMode::Front, nullptr);
}

// Tests each triangle of the mesh in object space and keeps the nearest crossing. The faces in
// ignore are passed over, and a null set ignores none. The hit is overwritten on a miss too, so
// the return value tells whether it may be used.
bool PKUtility::FaceRaycast(const VornEngine::Ray& worldRay, const Plykit::PolyMeshComponent& mesh,
                            FaceRaycastHit& hit, float distance, int cullingMode,
                            const std::unordered_set<const Plykit::Face*>* ignore) {
  const VornEngine::Transform* transform = mesh.Transform();
  const VornEngine::Matrix4x4 worldToLocal = transform->WorldToLocalMatrix();
  // MultiplyVector leaves out the translation, so the transform's position is subtracted from the
  // origin beforehand; a direction needs no such step.
  const VornEngine::Ray ray(worldToLocal.MultiplyVector(worldRay.Origin() - transform->Position()),
                            worldToLocal.MultiplyVector(worldRay.Direction()));
  const std::vector<Vector3>& positions = mesh.Mesh().Positions();
  const Plykit::FaceList& faces = mesh.Mesh().Faces();
  float best = kInfinity;
  int bestFace = -1;
  Vector3 bestNormal;
  for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
    if (ignore && ignore->count(faces[f].get())) continue;
    const std::vector<int>& indexes = faces[f]->Indexes();
    // Three indexes make a triangle. Adding 2 to t, instead of subtracting from the unsigned size,
    // keeps an empty list from wrapping round, and an incomplete last triple is left out.
    for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
      const Vector3& a = positions[indexes[t]];
      const Vector3& b = positions[indexes[t + 1]];
      const Vector3& c = positions[indexes[t + 2]];
      const Vector3 normal = Vector3::Cross(b - a, c - a);
      // Negative when the ray meets the front: direction (0,0,1) against normal (0,0,-1) gives -1,
      // which Front culling skips and Back culling keeps. A value of 0 passes both tests.
      const float facing = Vector3::Dot(ray.Direction(), normal);
      if ((cullingMode == CullingMode::Back && facing > 0) || (cullingMode == CullingMode::Front && facing < 0))
        continue;
      const std::optional<float> crossing = Plykit::CrossTriangle(ray, a, b, c);
      // Not greater than the best: among equal distances the later triangle wins.
      if (crossing && *crossing <= best && *crossing <= distance) {
        best = *crossing;
        bestFace = f;
        bestNormal = normal;
      }
    }
  }
  // On a miss the distance stays infinite, and the point falls back to the ray's origin because a
  // point at an infinite distance would be meaningless.
  hit = FaceRaycastHit(best, bestFace >= 0 ? ray.GetPoint(best) : ray.GetPoint(0), bestNormal, bestFace);
  return bestFace >= 0;
}

// ---- Vertex meshes ----

void PKUtility::BuildVertexMesh(const std::vector<Vector3>& positions, VornEngine::Color color,
                                VornEngine::Mesh& target, const std::vector<int>* indexes) {
  // SetNeighbourOffsets asks the same question to learn how many corners a point has, so the two
  // must keep agreeing.
  if (PKBuiltinMaterials::geometryShadersSupported()) {
    BuildVertexMeshNew(positions, color, target, indexes);
  } else {
    BuildVertexMeshLegacy(positions, color, target, indexes);
  }
}

void PKUtility::BuildVertexMesh(const std::vector<Vector3>& positions, VornEngine::Color color,
                                VornEngine::Mesh& target) {
  // Passing a full index list, rather than null, makes the builders clear the target and write its
  // colours and indexes anew; null would only refresh a mesh built before.
  std::vector<int> indexes(positions.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  BuildVertexMesh(positions, color, target, &indexes);
}

// Expects a target whose points are the mesh's vertices in order, without gaps, since a corner is
// matched to its vertex by division alone. A target built from a partial index list in the
// four-corner layout would get the offsets of other vertices.
void PKUtility::SetNeighbourOffsets(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target) {
  const std::vector<Vector3>& positions = mesh.Positions();
  std::vector<VornEngine::Vector4> offsets(positions.size());
  std::vector<float> nearest(positions.size(), std::numeric_limits<float>::infinity());
  const auto count = static_cast<int>(positions.size());
  auto consider = [&](int from, int to) {
    // An index outside the positions is passed over, so it can neither read nor write past the
    // arrays.
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    const Vector3 offset = positions[static_cast<std::size_t>(to)] - positions[static_cast<std::size_t>(from)];
    const float length = offset.SqrMagnitude();
    // Coincident vertices have length 0 and would give no direction, so they do not count as
    // neighbours. Written as a negated test, the condition also turns away a NaN length. The
    // lengths compared are squared, which keeps their order.
    if (!(length > 0) || length >= nearest[static_cast<std::size_t>(from)]) return;
    nearest[static_cast<std::size_t>(from)] = length;
    offsets[static_cast<std::size_t>(from)] = {offset.x, offset.y, offset.z, 1};
  };
  for (const auto& face : mesh.Faces()) {
    const std::vector<int>& indexes = face->Indexes();
    for (std::size_t t = 0; t + 2 < indexes.size(); t += 3)
      for (std::size_t k = 0; k < 3; ++k) {
        // The remainder closes the triangle: k = 2 pairs the third corner with the first. Edges
        // are those of the triangles, so the diagonal inside a quad counts as well.
        const int a = indexes[t + k], b = indexes[t + (k + 1) % 3];
        // Each end keeps its own nearest neighbour, so the edge is offered in both directions.
        // Meeting it again from an adjoining triangle changes nothing, as an equal length is
        // refused.
        consider(a, b);
        consider(b, a);
      }
  }
  // Each point's corners share their vertex's offset: one corner a point, or four.
  const std::size_t corners = static_cast<std::size_t>(target.VertexCount());
  const std::size_t perPoint = PKBuiltinMaterials::geometryShadersSupported() ? 1 : 4;
  std::vector<VornEngine::Vector4> tangents(corners);
  // With four corners a point, corner 10 belongs to vertex 10 / 4 = 2. Corners beyond the last
  // vertex keep the default tangent.
  for (std::size_t c = 0; c < corners && c / perPoint < offsets.size(); ++c) tangents[c] = offsets[c / perPoint];
  target.SetTangents(std::move(tangents));
}

void PKUtility::BuildVertexMeshNew(const std::vector<Vector3>& positions, VornEngine::Color color,
                                   VornEngine::Mesh& target, const std::vector<int>* indexes) {
  // Null indexes mean that only the positions moved: the colours and the point list already in the
  // target stay, so it must have been built with a list before.
  if (!indexes) {
    target.SetVertices(positions);
    return;
  }
  target.Clear();
  target.SetVertices(positions);
  target.SetColors(std::vector<VornEngine::Color>(positions.size(), color));
  target.SetSubMeshCount(1);
  // The list picks which positions are drawn, while all positions are stored, so vertex numbers in
  // the target equal those of the input.
  target.SetIndices(*indexes, VornEngine::MeshTopology::Points, 0);
}

// Writes four corners and two triangles for each listed point. Corners are numbered by place in
// the list, so corners 4 * i to 4 * i + 3 belong to points[i], not to position i, unless the list
// runs 0, 1, 2 and so on.
void PKUtility::BuildVertexMeshLegacy(const std::vector<Vector3>& positions, VornEngine::Color color,
                                      VornEngine::Mesh& target, const std::vector<int>* indexes) {
  std::vector<int> all;
  if (!indexes) {
    all.resize(positions.size());
    std::iota(all.begin(), all.end(), 0);
  }
  const std::vector<int>& points = indexes ? *indexes : all;
  const int count = std::min(static_cast<int>(points.size()), kMaxLegacyPoints);
  // Widened before multiplying, as is the triangle count below: six indexes for each of the
  // largest number of points would not fit an int.
  const size_t corners = static_cast<size_t>(count) * 4;
  std::vector<Vector3> vertices(corners);
  // Two-float coordinates, kept as the four floats the mesh stores so that they move in without a copy.
  std::vector<VornEngine::Vector4> uv0(corners), uv1(corners);
  std::vector<int> triangles(static_cast<size_t>(count) * 6);
  static const VornEngine::Vector4 kUv0[4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}};
  static const VornEngine::Vector4 kUv1[4] = {{-1, -1, 0, 0}, {1, -1, 0, 0}, {-1, 1, 0, 0}, {1, 1, 0, 0}};
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 4; ++k) {
      // All four corners sit on the point itself, so the quad has no area as stored; only the
      // second coordinate set, from -1 to 1, tells which way each corner lies.
      vertices[4 * i + k] = positions[points[i]];
      uv0[4 * i + k] = kUv0[k];
      uv1[4 * i + k] = kUv1[k];
    }
    const int first = 4 * i;
    // Point 2 starts at corner 8 and gives triangles 8 9 10 and 9 11 10. Both wind the same way,
    // so culling treats the halves alike.
    const int quad[6] = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
    std::copy(std::begin(quad), std::end(quad), triangles.begin() + 6 * i);
  }
  // Without indexes the target is not cleared, which keeps the colours it already has; the corner
  // count must then be the same as before.
  if (indexes) target.Clear();
  target.SetIndexFormat(static_cast<int>(positions.size()) > kLegacy16BitPoints ? VornEngine::IndexFormat::UInt32
                                                                                 : VornEngine::IndexFormat::UInt16);
  target.SetVertices(std::move(vertices));
  target.SetUVs(0, std::move(uv0), 2);
  target.SetUVs(1, std::move(uv1), 2);
  // One colour for each corner, not for each point, to match the vertex count.
  if (indexes) target.SetColors(std::vector<VornEngine::Color>(corners, color));
  target.SetTriangles(std::move(triangles));
}

}  // namespace Arbelt::PlykitIntegration
