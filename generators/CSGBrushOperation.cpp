/*
 * Computes the boolean in A's local space: B's corners are mapped there once, and each face gets
 * its plane and edge directions ahead of the pair tests. A tree of world boxes picks the pairs
 * worth testing, and update_faces drops those that a plane or an axis separates, then cuts both
 * faces of a remaining pair by each other. The cuts gather by face index, and the merge afterwards
 * takes either a face's pieces or the whole face. Each refusal comes before merged_brush is
 * touched.
 */
#include "generators/CSGBrushOperation.h"

#include <array>
#include <cmath>
#include <vector>

#include "generators/FaceBoxTree.h"
#include "generators/MeshMerge.h"
#include "generators/PlaneCSG.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace LibCSG {

using VornEngine::Vector3;

namespace {

// Distance from a plane, in A's local units, within which a corner counts for neither side.
constexpr float kPlaneBand = 0.3f;
// The largest float below 1e-10: edges whose cross product's squared length is below it count as parallel.
constexpr float kParallelAxisSqr = 9.9999994e-11f;
constexpr float kProjectionBound = 1e20f;

// What update_faces needs of one face, computed once per face: the same floats as computing them per pair.
struct FaceData {
  // Corners in A's local space, for B's faces too.
  std::array<Vector3, 3> v;
  Vector3 normal;  // normalized cross of the edges from v0; zero when too short
  float offset = 0.0f;
  std::array<Vector3, 3> edges;  // normalized v[i] - v[i + 1]
  bool degenerate_plane = false;
};

FaceData make_face_data(const std::array<Vector3, 3>& v) {
  FaceData data;
  data.v = v;
  const Vector3 cross = Vector3::Cross(v[1] - v[0], v[2] - v[0]);
  data.normal = cross.Normalized();
  // Makes dot(normal, p) + offset the signed distance to the plane: for the plane z = 2 with
  // normal (0, 0, 1) the offset is -2, and a point at z = 5 is at 3.
  data.offset = -Vector3::Dot(data.normal, v[0]);
  for (int i = 0; i < 3; ++i) data.edges[i] = (v[i] - v[(i + 1) % 3]).Normalized();
  // A face with no plane: its corners lie on one line (or its plane is not finite), so it cannot be cut or tested.
  const PlaneCSG plane(v[0], v[1], v[2]);
  // Tests the raw cross product, because the normalized one is also zero for a tiny face that
  // still has a plane. Such a face has a zero normal and offset, so its distances all fall inside
  // the band and its plane rejects no pair.
  data.degenerate_plane = (cross.x == 0.0f && cross.y == 0.0f && cross.z == 0.0f) ||
                          !std::isfinite(plane.normal.x) || !std::isfinite(plane.normal.y) ||
                          !std::isfinite(plane.normal.z);
  return data;
}

bool is_degenerate(const FaceData& face, float vertex_snap) {
  return face.degenerate_plane || CSGBrush::is_snapable(face.v[0], face.v[1], vertex_snap) ||
         CSGBrush::is_snapable(face.v[0], face.v[2], vertex_snap) ||
         CSGBrush::is_snapable(face.v[1], face.v[2], vertex_snap);
}

// True when all three points lie on one side of the plane, outside the band around it.
bool all_on_one_side(const FaceData& plane, const std::array<Vector3, 3>& points) {
  int over = 0;
  int under = 0;
  for (const Vector3& p : points) {
    const float distance = Vector3::Dot(plane.normal, p) + plane.offset;
    // One corner inside the band is enough to keep the pair: distances 0.5, 0.4 and 0.2 give over
    // = 2, and the decision passes to the axis test.
    if (distance > -kPlaneBand && distance < kPlaneBand) continue;
    if (distance > 0.0f) {
      ++over;
    } else {
      ++under;
    }
  }
  return over == 3 || under == 3;
}

// Projects both triangles onto the cross products of their edges; a gap on one axis proves that
// they do not meet. Faces in one plane get only axes along their shared normal, which show no gap,
// so such pairs go on to be cut.
bool separated_on_some_axis(const FaceData& a, const FaceData& b) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 c = Vector3::Cross(a.edges[i], b.edges[j]);
      if (c.SqrMagnitude() < kParallelAxisSqr) continue;
      const Vector3 axis = c / std::sqrt(c.SqrMagnitude());
      float min_a = kProjectionBound;
      float max_a = -kProjectionBound;
      float min_b = kProjectionBound;
      float max_b = -kProjectionBound;
      for (int k = 0; k < 3; ++k) {
        const float pa = Vector3::Dot(axis, a.v[k]);
        const float pb = Vector3::Dot(axis, b.v[k]);
        if (pa < min_a) min_a = pa;
        if (pa > max_a) max_a = pa;
        if (pb < min_b) min_b = pb;
        if (pb > max_b) max_b = pb;
      }
      const float half = (max_a - min_a) / 2.0f;
      const float mid = (max_a + min_a) / 2.0f;
      // Compares B's interval with A's, held as middle and half width. With A at [0, 2] and B at
      // [3, 4], 3 - 1 - 1 = 1 means a gap; with B at [2, 4] the result is 0, so touching faces
      // stay a pair.
      if (min_b - half - mid > CSGBrush::CMP_EPSILON || max_b + half - mid < -CSGBrush::CMP_EPSILON) return true;
    }
  }
  return false;
}

// One pair of faces, both in A's local space.
void update_faces(const CSGBrush& brush_a, int face_idx_a, const FaceData& a, const CSGBrush& brush_b,
                  int face_idx_b, const FaceData& b, CSGBrushOperation::Build2DFaceCollection& collection,
                  float vertex_snap) {
  const bool degenerate_a = is_degenerate(a, vertex_snap);
  // The empty entry makes the merge drop the face. This happens only when its box touches one of
  // the other brush; a degenerate face that is in no pair passes whole. A is recorded before B's
  // early return, so a pair of two degenerate faces marks both.
  if (degenerate_a) collection.build2DFacesA[face_idx_a] = Build2DFaces();
  if (is_degenerate(b, vertex_snap)) {
    collection.build2DFacesB[face_idx_b] = Build2DFaces();
    return;
  }
  if (degenerate_a) return;

  if (all_on_one_side(a, b.v) || all_on_one_side(b, a.v)) return;
  if (separated_on_some_axis(a, b)) return;

  // The entry is made at the face's first real cut, and later pairs insert into the same one, so
  // the cuts add up.
  auto found_a = collection.build2DFacesA.find(face_idx_a);
  if (found_a == collection.build2DFacesA.end()) {
    found_a = collection.build2DFacesA.emplace(face_idx_a, Build2DFaces(brush_a, face_idx_a)).first;
  }
  found_a->second.insert(b.v);

  auto found_b = collection.build2DFacesB.find(face_idx_b);
  if (found_b == collection.build2DFacesB.end()) {
    const CSGBrush::Face& face = brush_b.faces[face_idx_b];
    // Built from the mapped corners, since brush_b's own faces are still in B's local space; A's
    // faces need no mapping.
    found_b = collection.build2DFacesB.emplace(face_idx_b, Build2DFaces(b.v, face.uvs, face.submeshIndex)).first;
  }
  found_b->second.insert(a.v);
}

bool all_finite(const std::array<Vector3, 3>& points) {
  for (const Vector3& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  }
  return true;
}

// Returns false so that a caller can log and leave in one statement.
bool refuse(const char* reason) {
  VornEngine::Debug::LogWarning(std::string("The boolean operation was refused: ") + reason + ".");
  return false;
}

}  // namespace

bool CSGBrushOperation::merge_brushes(Operation operation, CSGBrush& brush_a, CSGBrush& brush_b,
                                      CSGBrush& merged_brush, float tolerance) {
  if (!brush_a.obj || !brush_b.obj) return refuse("an operand's object is gone");

  const VornEngine::Transform& transform_a = *brush_a.obj->Transform();
  const VornEngine::Transform& transform_b = *brush_b.obj->Transform();
  // The engine maps a point into a space of zero scale to 0 on that axis rather than to infinity, so B would be
  // flattened silently: a space that cannot be inverted is refused outright.
  const Vector3 world_scale_a = transform_a.LossyScale();
  if (world_scale_a.x == 0.0f || world_scale_a.y == 0.0f || world_scale_a.z == 0.0f ||
      !all_finite({world_scale_a, world_scale_a, world_scale_a})) {
    return refuse("the first object's scale is zero or not finite, so positions are not finite in its space");
  }
  std::vector<FaceData> faces_a;
  std::vector<FaceData> faces_b;
  faces_a.reserve(brush_a.faces.size());
  faces_b.reserve(brush_b.faces.size());
  for (const CSGBrush::Face& face : brush_a.faces) {
    if (!all_finite(face.vertices)) return refuse("a position of the first mesh is not finite");
    faces_a.push_back(make_face_data(face.vertices));
  }
  for (const CSGBrush::Face& face : brush_b.faces) {
    std::array<Vector3, 3> mapped;
    // From B's space through the world into A's: with A at x = 10 and B at x = 12, neither turned
    // nor scaled, a corner at x = 1 goes to 13 and then to 3.
    for (int c = 0; c < 3; ++c) mapped[c] = transform_a.InverseTransformPoint(transform_b.TransformPoint(face.vertices[c]));
    if (!all_finite(mapped)) return refuse("a position of the second mesh is not finite in the first one's space");
    faces_b.push_back(make_face_data(mapped));
  }
  const Vector3 scale_a = transform_a.LocalScale();

  CSGBrush& a = brush_a;
  CSGBrush& b = brush_b;
  // Both brushes need their boxes before the tree is built, because the optional boxes are
  // dereferenced below. They are compared in world space, unlike the face data.
  a.regen_face_aabbs();
  b.regen_face_aabbs();

  Build2DFaceCollection collection;
  collection.build2DFacesA.reserve(a.faces.size());
  collection.build2DFacesB.reserve(b.faces.size());
  try {
    std::vector<AABB> boxes_b;
    boxes_b.reserve(b.faces.size());
    // Boxes go in face order, so an index from the tree also indexes b.faces and faces_b.
    for (const CSGBrush::Face& face : b.faces) boxes_b.push_back(*face.aabb);
    const FaceBoxTree tree(boxes_b);
    std::vector<int> touching;
    for (std::size_t i = 0; i < a.faces.size(); ++i) {
      tree.query(*a.faces[i].aabb, touching);
      for (int j : touching) {
        update_faces(a, static_cast<int>(i), faces_a[i], b, j, faces_b[j], collection, tolerance);
      }
    }
  } catch (const SplitBudgetExceeded&) {
    return refuse("a cut of a face did not converge");
  }

  MeshMerge mesh_merge(static_cast<int>(collection.build2DFacesA.size() + a.faces.size()),
                       static_cast<int>(collection.build2DFacesB.size() + b.faces.size()));
  mesh_merge.vertex_snap = tolerance;
  mesh_merge.scale_a = scale_a;
  for (std::size_t i = 0; i < a.faces.size(); ++i) {
    const auto found = collection.build2DFacesA.find(static_cast<int>(i));
    if (found != collection.build2DFacesA.end()) {
      found->second.addFacesToMesh(mesh_merge, false);
    } else {
      mesh_merge.add_face(a.faces[i].vertices, a.faces[i].uvs, false, a.faces[i].submeshIndex);
    }
  }
  for (std::size_t i = 0; i < b.faces.size(); ++i) {
    const auto found = collection.build2DFacesB.find(static_cast<int>(i));
    if (found != collection.build2DFacesB.end()) {
      found->second.addFacesToMesh(mesh_merge, true);
    } else {
      // An uncut face of B also enters in A's space, with the mapped corners but its own uvs and
      // submesh.
      mesh_merge.add_face(faces_b[i].v, b.faces[i].uvs, true, b.faces[i].submeshIndex);
    }
  }

  // Cleared only here, after the last possible refusal, so a refused operation keeps the old
  // faces.
  merged_brush.faces.clear();
  mesh_merge.do_operation(operation, merged_brush);
  return true;
}

}  // namespace LibCSG
