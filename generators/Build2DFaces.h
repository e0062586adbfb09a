#pragma once
// The re-triangulation of one brush face while the other brush cuts it. The face is mapped into a 2D frame of its
// own plane; each crossing face adds the points and the segment where it meets the plane, so that at the end no
// triangle straddles a cut. The pieces go back to 3D with the source face's orientation, interpolated texture
// coordinates and submesh index.

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

#include "generators/CSGBrush.h"
#include "generators/PlaneCSG.h"
#include "generators/Transform_to_2DFace.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace LibCSG {

class MeshMerge;

struct Vertex2D {
  VornEngine::Vector2 point;
  VornEngine::Vector2 uv;
};

struct Face2D {
  std::array<int, 3> vertex_idxz{};  // counter-clockwise in the 2D frame
  int submeshIndex = 0;
};

// Thrown by insert when one cut makes more splits than its budget: the cut is not converging (the absolute 2D
// tolerances no longer match the float spacing of large coordinates), so the operation must be refused.
class SplitBudgetExceeded : public std::runtime_error {
 public:
  SplitBudgetExceeded() : std::runtime_error("the cut of a face did not converge") {}
};

class Build2DFaces {
 public:
  static constexpr float vertex_tolerance = 1e-10f;
  // One insert may make at most split_budget_base + split_budget_per_face x (faces at its start) splits.
  static constexpr int kSplitBudgetBase = 256;
  static constexpr int kSplitBudgetPerFace = 16;

  // No faces: stored for a degenerate face, it removes the face from the result.
  Build2DFaces() = default;
  // The face in its brush's local space.
  Build2DFaces(const CSGBrush& brush, int face_idx);
  // The face mapped into brush_a's local space.
  Build2DFaces(const CSGBrush& brush, int face_idx, const CSGBrush& brush_a);
  // The face from points already in the working space.
  Build2DFaces(const std::array<VornEngine::Vector3, 3>& points, const std::array<VornEngine::Vector2, 3>& uvs,
               int submeshIndex);

  std::vector<Vertex2D> vertices;
  std::vector<Face2D> faces;
  PlaneCSG plane;
  Transform_to_2DFace to_3D;
  Transform_to_2DFace to_2D;
  int split_budget_base = kSplitBudgetBase;
  int split_budget_per_face = kSplitBudgetPerFace;

  // Cuts the faces by the face of brush (mapped into brush_a's space when given). Throws SplitBudgetExceeded.
  void insert(const CSGBrush& brush, int face_idx, const CSGBrush* brush_a = nullptr);
  // The same for a face whose points are already in the working space.
  void insert(const std::array<VornEngine::Vector3, 3>& points);
  void addFacesToMesh(MeshMerge& mesh_merge, bool from_b) const;

  // ---- Static tests (2D unless stated) ----
  static VornEngine::Vector2 get_closest_point_to_segment(const VornEngine::Vector2& point,
                                                          const std::array<VornEngine::Vector2, 2>& segment);
  static bool segment_intersects_segment(const VornEngine::Vector2& from_a, const VornEngine::Vector2& to_a,
                                         const VornEngine::Vector2& from_b, const VornEngine::Vector2& to_b,
                                         VornEngine::Vector2& result);
  static bool are_segments_parallel(const std::array<VornEngine::Vector2, 2>& segment1,
                                    const std::array<VornEngine::Vector2, 2>& segment2, float tolerance) {
    return CSGBrush::are_segments_parallel(segment1, segment2, tolerance);
  }
  // Points on an edge count as outside.
  static bool is_point_in_triangle(const VornEngine::Vector2& point, const VornEngine::Vector2& a,
                                   const VornEngine::Vector2& b, const VornEngine::Vector2& c);
  static bool plane_intersects_segment(const PlaneCSG& plane, const VornEngine::Vector3& begin,
                                       const VornEngine::Vector3& end, VornEngine::Vector3& result);

  // Internal steps, open to tests of the face list walks.
  int insert_point(const VornEngine::Vector2& point);
  void find_edge_intersections(const std::array<VornEngine::Vector2, 2>& segment, std::vector<int>& sorted);
  void merge_faces(const std::vector<int>& sorted);
  void add_vertex_idx_sorted(std::vector<int>& sorted, int index) const;
  int add_vertex(const Vertex2D& vertex);
  int get_point_idx(const VornEngine::Vector2& point) const;

 private:
  bool same_point(const VornEngine::Vector2& a, const VornEngine::Vector2& b) const;
  std::array<VornEngine::Vector2, 3> face_points(const Face2D& face) const;
  // Replaces the face at position i by (v, corner e+1, opposite) and (opposite, corner e, v).
  void split_face_at(std::size_t i, int e, int v);
  void count_split();

  int m_splits_left = std::numeric_limits<int>::max();  // no budget outside insert
};

}  // namespace LibCSG
