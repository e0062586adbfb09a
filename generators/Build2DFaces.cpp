/*
 * Cuts one triangle in the 2D frame of its own plane. The constructor builds the plane, the two
 * inverse transforms and the first face. Each insert then finds where another triangle meets the
 * plane, puts those points into the face list, splits the edges that the connecting segment
 * crosses, and merges the points along that segment. These steps share vertices and faces:
 * vertices is only appended to, so its indexes stay valid, while positions in faces shift with
 * each split or erase. addFacesToMesh lifts the pieces back to 3D once the cuts are done.
 */
#include "generators/Build2DFaces.h"

#include <algorithm>
#include <cmath>

#include "generators/MeshMerge.h"
#include "platform/engine/Transform.h"

namespace LibCSG {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

float cross2(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// Without brush_a the points stay in the brush's own space and no transform is read. With it, they
// go through the brush's transform and then the inverse of brush_a's, so both brushes share one
// space.
std::array<Vector3, 3> mapped_points(const CSGBrush& brush, int face_idx, const CSGBrush* brush_a) {
  std::array<Vector3, 3> points = brush.faces[face_idx].vertices;
  if (!brush_a) return points;
  const VornEngine::Transform& from = *brush.obj->Transform();
  const VornEngine::Transform& to = *brush_a->obj->Transform();
  for (Vector3& p : points) p = to.InverseTransformPoint(from.TransformPoint(p));
  return points;
}

// The dropped z is the offset from the plane, so a point accepted as on the plane within the
// epsilon is flattened onto it.
Vector2 to_plane(const Transform_to_2DFace& to_2D, const Vector3& point) {
  const Vector3 p = to_2D.xform(point);
  return {p.x, p.y};
}

}  // namespace

Build2DFaces::Build2DFaces(const CSGBrush& brush, int face_idx)
    : Build2DFaces(brush.faces[face_idx].vertices, brush.faces[face_idx].uvs, brush.faces[face_idx].submeshIndex) {}

Build2DFaces::Build2DFaces(const CSGBrush& brush, int face_idx, const CSGBrush& brush_a)
    : Build2DFaces(mapped_points(brush, face_idx, &brush_a), brush.faces[face_idx].uvs,
                   brush.faces[face_idx].submeshIndex) {}

Build2DFaces::Build2DFaces(const std::array<Vector3, 3>& points, const std::array<Vector2, 3>& uvs,
                           int submeshIndex)
    : plane(points[0], points[1], points[2]) {
  // The first corner becomes the 2D origin, column 0 follows an edge, column 1 lies in the plane
  // across it and column 2 is the normal. to_2D is the inverse of this frame, so it can be taken
  // only once all the columns and the position are set.
  to_3D.Set_position(points[0]);
  to_3D.basis_set_column(2, plane.normal);
  const Vector3 column0 = (points[1] - points[2]).Normalized();
  to_3D.basis_set_column(0, column0);
  to_3D.basis_set_column(1, Vector3::Cross(column0, plane.normal).Normalized());
  to_2D = to_3D.affine_inverse();
  for (int i = 0; i < 3; ++i) vertices.push_back({to_plane(to_2D, points[i]), uvs[i]});
  faces.push_back({{0, 1, 2}, submeshIndex});
}

void Build2DFaces::insert(const CSGBrush& brush, int face_idx, const CSGBrush* brush_a) {
  insert(mapped_points(brush, face_idx, brush_a));
}

// Each edge of q adds at most one point: its start if that lies on the plane, or its crossing. A
// triangle that passes through the plane therefore gives two points, and one lying in the plane
// gives its three corners.
void Build2DFaces::insert(const std::array<Vector3, 3>& q) {
  // The budget follows the size of the list at the start: with the default settings, a single face
  // allows 256 + 16 = 272 splits.
  m_splits_left = split_budget_base + split_budget_per_face * static_cast<int>(faces.size());
  std::vector<Vector2> points;
  for (int i = 0; i < 3; ++i) {
    const Vector3& a = q[i];
    const Vector3& b = q[(i + 1) % 3];
    if (plane.has_point(a, CSGBrush::CMP_EPSILON)) {
      points.push_back(to_plane(to_2D, a));
    } else if (plane.has_point(b, CSGBrush::CMP_EPSILON)) {
      // b is taken on its own turn.
    } else if (plane.is_point_over(a) != plane.is_point_over(b)) {
      Vector3 crossing;
      if (plane_intersects_segment(plane, a, b, crossing)) points.push_back(to_plane(to_2D, crossing));
    }
  }

  std::vector<int> indexes;
  // All the points go in before any segment is cut. A point outside the faces gives -1, which
  // add_vertex_idx_sorted later ignores.
  for (const Vector2& p : points) indexes.push_back(insert_point(p));
  // A single touching point has already been inserted as a vertex, but it makes no segment to cut
  // along.
  if (points.size() < 2) return;

  // Two points make one segment; three make a closed outline, whose last segment runs from point 2
  // back to point 0.
  const int segments = points.size() == 2 ? 1 : 3;
  std::vector<int> sorted;
  for (int s = 0; s < segments; ++s) {
    const int from = s;
    const int to = (s + 1) % static_cast<int>(points.size());
    sorted.clear();
    find_edge_intersections({points[from], points[to]}, sorted);
    // The ends are added after the crossings, and a duplicate is ignored, so an end that was also
    // found as a crossing appears once.
    add_vertex_idx_sorted(sorted, indexes[from]);
    add_vertex_idx_sorted(sorted, indexes[to]);
    merge_faces(sorted);
  }
}

void Build2DFaces::addFacesToMesh(MeshMerge& mesh_merge, bool from_b) const {
  for (const Face2D& face : faces) {
    std::array<Vector3, 3> points;
    std::array<Vector2, 3> uvs;
    for (int c = 0; c < 3; ++c) {
      const Vertex2D& v = vertices[face.vertex_idxz[c]];
      points[c] = to_3D.xform({v.point.x, v.point.y, 0.0f});
      uvs[c] = v.uv;
    }
    mesh_merge.add_face(points, uvs, from_b, face.submeshIndex);
  }
}

// The tolerance is compared with a squared distance, so points closer than about 1e-5 count as
// one: 5e-6 apart gives 2.5e-11 and matches, 2e-5 gives 4e-10 and does not.
bool Build2DFaces::same_point(const Vector2& a, const Vector2& b) const {
  return (a - b).SqrMagnitude() < vertex_tolerance;
}

std::array<Vector2, 3> Build2DFaces::face_points(const Face2D& face) const {
  return {vertices[face.vertex_idxz[0]].point, vertices[face.vertex_idxz[1]].point,
          vertices[face.vertex_idxz[2]].point};
}

// Called before the face list is changed, so the exception never leaves a face half replaced. The
// pieces made by earlier splits of the same insert do remain.
void Build2DFaces::count_split() {
  if (--m_splits_left < 0) throw SplitBudgetExceeded();
}

// Both pieces keep the winding of the source. Face (0, 1, 2) split on edge 0 by vertex 3 becomes
// (3, 1, 2) and (2, 0, 3). They take positions i and i + 1, which is why callers that are finished
// with both advance by 2.
void Build2DFaces::split_face_at(std::size_t i, int e, int v) {
  count_split();
  const Face2D face = faces[i];
  const int next = face.vertex_idxz[(e + 1) % 3];
  const int start = face.vertex_idxz[e];
  const int opposite = face.vertex_idxz[(e + 2) % 3];
  faces[i] = {{v, next, opposite}, face.submeshIndex};
  faces.insert(faces.begin() + static_cast<std::ptrdiff_t>(i) + 1, Face2D{{opposite, start, v}, face.submeshIndex});
}

// Returns the vertex index for the point, or -1 if no face takes it. A corner or interior match
// ends the search at once; an edge match goes on, because the neighbour sharing that edge must be
// split too, or its edge would run past the new vertex.
int Build2DFaces::insert_point(const Vector2& point) {
  int new_vertex_idx = -1;
  std::size_t i = 0;
  while (i < faces.size()) {
    const Face2D face = faces[i];
    const std::array<Vector2, 3> p = face_points(face);
    if (CSGBrush::is_triangle_degenerate(p, vertex_tolerance)) {
      ++i;
      continue;
    }
    for (int c = 0; c < 3; ++c) {
      if (same_point(point, p[c])) return face.vertex_idxz[c];
    }

    bool on_edge = false;
    for (int e = 0; e < 3 && !on_edge; ++e) {
      const int e1 = (e + 1) % 3;
      if (!same_point(point, get_closest_point_to_segment(point, {p[e], p[e1]}))) continue;
      on_edge = true;
      const Vector2 uv = CSGBrush::interpolate_segment_uv(
          {p[e], p[e1]}, {vertices[face.vertex_idxz[e]].uv, vertices[face.vertex_idxz[e1]].uv}, point);
      new_vertex_idx = add_vertex({point, uv});
      const int opposite = (e + 2) % 3;
      const Vector2 v = vertices[new_vertex_idx].point;
      if (new_vertex_idx == face.vertex_idxz[opposite]) {
        // The point snapped to the far corner, so the face is a sliver with no area to split. The
        // next face moves into position i, so i stays.
        faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (are_segments_parallel({v, p[e]}, {v, p[opposite]}, vertex_tolerance) &&
                 are_segments_parallel({v, p[e1]}, {v, p[opposite]}, vertex_tolerance)) {
        // The point is in line with all three corners, so both halves would be flat; the face is
        // left whole.
        ++i;
      } else {
        split_face_at(i, e, new_vertex_idx);
        i += 2;
      }
    }
    if (on_edge) continue;

    if (is_point_in_triangle(point, p[0], p[1], p[2])) {
      count_split();
      const Vector2 uv = CSGBrush::interpolate_triangle_uv(
          p, {vertices[face.vertex_idxz[0]].uv, vertices[face.vertex_idxz[1]].uv, vertices[face.vertex_idxz[2]].uv},
          point);
      const int idx = add_vertex({point, uv});
      for (int k = 0; k < 3; ++k) {
        const Face2D piece{{face.vertex_idxz[k], face.vertex_idxz[(k + 1) % 3], idx}, face.submeshIndex};
        // A piece without area is dropped here. The pieces go to the end of the list, so the
        // source face is still at i when it is erased.
        if (!CSGBrush::is_triangle_degenerate(face_points(piece), vertex_tolerance)) faces.push_back(piece);
      }
      faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(i));
      return idx;
    }
    ++i;
  }
  return new_vertex_idx;
}

// Splits each face edge that the segment crosses and collects the vertices on the cut in sorted.
// After a split, i does not advance: the first half is examined again and the second follows,
// until no edge in either still needs a cut.
void Build2DFaces::find_edge_intersections(const std::array<Vector2, 2>& segment, std::vector<int>& sorted) {
  std::size_t i = 0;
  while (i < faces.size()) {
    const Face2D face = faces[i];
    const std::array<Vector2, 3> p = face_points(face);
    bool changed = false;
    for (int e = 0; e < 3 && !changed; ++e) {
      const int e1 = (e + 1) % 3;
      const std::array<Vector2, 2> edge{p[e], p[e1]};
      const int opposite = (e + 2) % 3;
      // An end of the cut on this edge meets it there. Where that end is also the face's far corner (a sliver a snap
      // thin), it meets the edge at that corner, which drops the sliver: its point on the edge could lie just over a
      // snap from the corner, a second point beside it that the merge of the cut's points folded the faces over.
      const auto end_on_edge = [&](const Vector2& end, Vector2& at) {
        at = get_closest_point_to_segment(end, edge);
        if (!same_point(at, end)) return false;
        if (same_point(end, p[opposite])) at = p[opposite];
        return true;
      };
      Vector2 cut;
      if (!end_on_edge(segment[0], cut)) {
        if (!end_on_edge(segment[1], cut)) {
          // An edge with a corner on the cut meets it at that corner. Lines at a small angle cross where the floats
          // cannot place it: the crossing fell past the corner, outside the face, and each split of it made the
          // next one there, folding the face over.
          if (same_point(p[e], get_closest_point_to_segment(p[e], segment)) ||
              same_point(p[e1], get_closest_point_to_segment(p[e1], segment)) ||
              !segment_intersects_segment(segment[0], segment[1], p[e], p[e1], cut)) {
            continue;
          }
        }
      }
      // A cut at a corner needs no new vertex, and an edge parallel to the segment has no single
      // crossing to split at.
      if (same_point(cut, p[e]) || same_point(cut, p[e1]) ||
          are_segments_parallel(segment, edge, vertex_tolerance)) {
        continue;
      }
      const Vector2 uv = CSGBrush::interpolate_segment_uv(
          edge, {vertices[face.vertex_idxz[e]].uv, vertices[face.vertex_idxz[e1]].uv}, cut);
      const int new_vertex_idx = add_vertex({cut, uv});
      add_vertex_idx_sorted(sorted, new_vertex_idx);
      changed = true;
      if (new_vertex_idx == face.vertex_idxz[opposite]) {
        faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        // The far corner can lie on the cut itself. Crossings at corners are skipped above, so it
        // is recorded here for the merge.
        if (same_point(p[opposite], get_closest_point_to_segment(p[opposite], segment))) {
          add_vertex_idx_sorted(sorted, face.vertex_idxz[opposite]);
        }
        split_face_at(i, e, new_vertex_idx);
      }
    }
    if (!changed) ++i;
  }
}

// Keeps the indexes ordered along the cut by comparing one coordinate, the one in which the ends
// differ more. For a cut from (0, 0) to (1, 3) that is y; on a steep cut x hardly changes and
// would order the points poorly.
void Build2DFaces::add_vertex_idx_sorted(std::vector<int>& sorted, int index) const {
  if (index < 0 || std::find(sorted.begin(), sorted.end(), index) != sorted.end()) return;
  if (sorted.empty()) {
    sorted.push_back(index);
    return;
  }
  const Vector2 point = vertices[index].point;
  if (sorted.size() == 1) {
    const Vector2 first = vertices[sorted[0]].point;
    const int axis = std::fabs(point.x - first.x) < std::fabs(point.y - first.y) ? 1 : 0;
    if (point[axis] < first[axis]) {
      sorted.insert(sorted.begin(), index);
    } else {
      sorted.push_back(index);
    }
    return;
  }
  const Vector2 first = vertices[sorted.front()].point;
  const Vector2 last = vertices[sorted.back()].point;
  const int axis = std::fabs(last.x - first.x) < std::fabs(last.y - first.y) ? 1 : 0;
  for (auto it = sorted.begin(); it != sorted.end(); ++it) {
    if (vertices[*it].point[axis] > point[axis]) {
      sorted.insert(it, index);
      return;
    }
  }
  sorted.push_back(index);
}

// Removes the inner points of the cut by joining their faces to an end of it: the nearer half goes
// to the first point, the rest to the last. Fewer than three points leave nothing to remove.
void Build2DFaces::merge_faces(const std::vector<int>& sorted) {
  const int n = static_cast<int>(sorted.size()) - 1;
  if (n < 2) return;
  for (int k = 1; k < n; ++k) {
    const bool near_half = k <= n / 2;
    // The far half runs from the end inwards. With six points n is 5: k = 1, 2 take points 1 and 2
    // to point 0, then k = 3, 4 take points 4 and 3 to point 5.
    const int inner = near_half ? sorted[k] : sorted[n + n / 2 - k];
    const int target = near_half ? sorted[0] : sorted[n];
    const Vector2 target_point = vertices[target].point;

    std::vector<std::pair<std::size_t, int>> collected;
    for (std::size_t i = 0; i < faces.size(); ++i) {
      for (int c = 0; c < 3; ++c) {
        if (faces[i].vertex_idxz[c] == inner) {
          collected.emplace_back(i, c);
          break;
        }
      }
    }

    std::vector<int> degenerate;
    for (const auto& [i, c] : collected) {
      const Face2D face = faces[i];
      const int o0 = face.vertex_idxz[(c + 1) % 3];
      const int o1 = face.vertex_idxz[(c + 2) % 3];
      // A face that already has the target as a corner would have it twice after the move, so it
      // collapses and gets no replacement.
      if (o0 == target || o1 == target) continue;
      if (are_segments_parallel({vertices[o0].point, target_point}, {vertices[o1].point, target_point},
                                vertex_tolerance)) {
        // The moved face would be flat, so none is added. Its other two corners are remembered,
        // because they may now lie in the middle of an edge of a remaining face, which must be
        // split there.
        for (int d : {o0, o1}) {
          if (std::find(degenerate.begin(), degenerate.end(), d) == degenerate.end()) degenerate.push_back(d);
        }
        continue;
      }
      faces.push_back({{target, o0, o1}, face.submeshIndex});
    }
    // The positions were collected in ascending order, so erasing backwards keeps the remaining
    // ones valid. The replacements were appended behind them and are not touched.
    for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
      faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(it->first));
    }
    if (degenerate.empty()) continue;

    // Split pass: once a face was split or removed for one point, the remaining points are not tried on it.
    std::size_t i = 0;
    while (i < faces.size()) {
      const Face2D face = faces[i];
      const std::array<Vector2, 3> p = face_points(face);
      bool changed = false;
      for (int d : degenerate) {
        const Vector2 dp = vertices[d].point;
        if (same_point(dp, p[0]) || same_point(dp, p[1]) || same_point(dp, p[2])) continue;
        for (int e = 0; e < 3; ++e) {
          if (!same_point(dp, get_closest_point_to_segment(dp, {p[e], p[(e + 1) % 3]}))) continue;
          changed = true;
          if (d == face.vertex_idxz[(e + 2) % 3]) {
            faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(i));
          } else {
            split_face_at(i, e, d);
            i += 2;
          }
          break;
        }
        if (changed) break;
      }
      if (!changed) ++i;
    }
  }
}

// Reuses a vertex within the tolerance, which then keeps its own point and uv; the ones passed in
// are discarded. Neighbouring faces share indexes this way, and the index comparisons elsewhere
// rely on it.
int Build2DFaces::add_vertex(const Vertex2D& vertex) {
  const int found = get_point_idx(vertex.point);
  if (found >= 0) return found;
  vertices.push_back(vertex);
  return static_cast<int>(vertices.size()) - 1;
}

int Build2DFaces::get_point_idx(const Vector2& point) const {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (same_point(vertices[i].point, point)) return static_cast<int>(i);
  }
  return -1;
}

Vector2 Build2DFaces::get_closest_point_to_segment(const Vector2& point, const std::array<Vector2, 2>& segment) {
  const Vector2 d = segment[1] - segment[0];
  const float length = Vector2::Dot(d, d);
  // A segment of almost no length counts as its start point, which also avoids a division by zero.
  if (length < 1e-20f) return segment[0];
  const float t = Vector2::Dot(point - segment[0], d) / length;
  if (t <= 0.0f) return segment[0];
  if (t >= 1.0f) return segment[1];
  return segment[0] + d * t;
}

// Divides by the squared length, so a1 and a2 are fractions along segment a, and c1 and c2 are
// scaled offsets to its sides. For a from (0, 0) to (4, 0) and b from (0, -2) to (2, 2), a1 = 0,
// c1 = -0.5, a2 = 0.5 and c2 = 0.5, so pos = 0.25 and the result is (1, 0).
bool Build2DFaces::segment_intersects_segment(const Vector2& from_a, const Vector2& to_a, const Vector2& from_b,
                                              const Vector2& to_b, Vector2& result) {
  const Vector2 v = to_a - from_a;
  const float length = Vector2::Dot(v, v);
  if (length <= 0.0f) return false;
  const Vector2 vn = v / length;
  const Vector2 q1 = from_b - from_a;
  const Vector2 q2 = to_b - from_a;
  const float a1 = Vector2::Dot(q1, vn);
  const float c1 = q1.y * vn.x - q1.x * vn.y;
  const float a2 = Vector2::Dot(q2, vn);
  const float c2 = q2.y * vn.x - q2.x * vn.y;
  const float eps = CSGBrush::CMP_EPSILON;
  // Rejects b when it lies on one side of a, or runs so nearly parallel that the division by c2 -
  // c1 would be meaningless.
  if ((c1 < -eps && c2 < -eps) || (c1 > eps && c2 > eps) || std::fabs(c1 - c2) < eps) return false;
  const float pos = a2 + (a1 - a2) * c2 / (c2 - c1);
  if (pos < 0.0f || pos > 1.0f) return false;
  result = from_a + v * pos;
  return true;
}

// Inside a counter-clockwise triangle the three cross products are all positive; on an edge one of
// them is 0 and breaks the agreement.
bool Build2DFaces::is_point_in_triangle(const Vector2& point, const Vector2& a, const Vector2& b, const Vector2& c) {
  const bool o = cross2(a - point, b - point) > 0.0f;
  if ((cross2(b - point, c - point) > 0.0f) != o) return false;
  return (cross2(c - point, a - point) > 0.0f) == o;
}

bool Build2DFaces::plane_intersects_segment(const PlaneCSG& plane, const Vector3& begin, const Vector3& end,
                                            Vector3& result) {
  // The segment points from end to begin, so t runs from 0 at begin to 1 at end. For the plane z =
  // 0 with normal +z, begin at z = 3 and end at z = -1 give den = 4, t = 0.75 and a result at z =
  // 0.
  const Vector3 segment = begin - end;
  const float den = Vector3::Dot(plane.normal, segment);
  // A segment almost parallel to the plane has no usable crossing; result is left unchanged when
  // the method returns false.
  if (std::fabs(den) < CSGBrush::CMP_EPSILON) return false;
  const float t = (Vector3::Dot(plane.normal, begin) - plane.d) / den;
  if (t < -CSGBrush::CMP_EPSILON || t > 1.0f + CSGBrush::CMP_EPSILON) return false;
  result = begin - segment * t;
  return true;
}

}  // namespace LibCSG
