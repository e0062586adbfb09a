#pragma once
// A brush: the boolean library's form of a triangle mesh, a plain list of faces in the local space of a scene object
// whose transform places it in the world. It also carries the library's static geometric tests, whose fixed
// tolerances decide which points are the same, which segments are parallel and which rays hit.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "generators/AABB.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}

namespace LibCSG {

class CSGBrush {
 public:
  static constexpr float CMP_EPSILON = 1e-6f;

  class Face {
   public:
    Face() = default;
    explicit Face(int index) : submeshIndex(index) {}

    std::array<VornEngine::Vector3, 3> vertices;  // local space of the brush's object
    std::array<VornEngine::Vector2, 3> uvs;       // uvs[i] belongs to vertices[i]
    std::optional<AABB> aabb;                     // world space, from regen_face_aabbs
    int submeshIndex = 0;
  };

  // A new empty scene object, named unless the name is empty.
  explicit CSGBrush(const std::string& name);
  // Wraps an existing object; the brush does not own it.
  explicit CSGBrush(VornEngine::SceneObject* object);

  VornEngine::Ref<VornEngine::SceneObject> obj;
  std::vector<Face> faces;

  // Replaces the faces by the mesh's triangles, corners reversed. An index outside the vertices throws
  // ArgumentOutOfRangeException naming the mesh and the triangle, and leaves the faces as they were.
  void build_from_mesh(const VornEngine::Mesh& mesh, int startingSubmeshIndex);
  // Writes the faces into m (a new mesh when null), three vertices of its own per face, and returns it.
  VornEngine::Mesh* getMesh(VornEngine::Mesh* m = nullptr) const;
  // Each face's world box; the object must be alive.
  void regen_face_aabbs();

  // ---- Static tests ----
  static bool is_snapable(const VornEngine::Vector3& point1, const VornEngine::Vector3& point2, float distance);
  static bool is_equal_approx(const VornEngine::Vector3& a, const VornEngine::Vector3& b);
  static bool is_equal_approx(const VornEngine::Vector2& a, const VornEngine::Vector2& b);
  static VornEngine::Vector2 interpolate_segment_uv(const std::array<VornEngine::Vector2, 2>& segment,
                                                    const std::array<VornEngine::Vector2, 2>& uvs,
                                                    const VornEngine::Vector2& point);
  static VornEngine::Vector2 interpolate_triangle_uv(const std::array<VornEngine::Vector2, 3>& vertices,
                                                     const std::array<VornEngine::Vector2, 3>& uvs,
                                                     const VornEngine::Vector2& point);
  // A hit at or beyond the tolerance along the ray; a triangle touching the ray's origin is not hit.
  static bool ray_intersects_triangle(const VornEngine::Vector3& from, const VornEngine::Vector3& dir,
                                      const std::array<VornEngine::Vector3, 3>& vertices, float tolerance,
                                      VornEngine::Vector3& result);
  // Barycentric; a plane through (or near) the origin is shifted along x, y, z in turn before giving up.
  static bool is_point_in_triangle(const VornEngine::Vector3& point, const std::array<VornEngine::Vector3, 3>& vertices,
                                   int shifted = 0);
  // Clockwise triangles count as degenerate.
  static bool is_triangle_degenerate(const std::array<VornEngine::Vector2, 3>& vertices, float tolerance);
  static bool are_segments_parallel(const std::array<VornEngine::Vector2, 2>& segment1,
                                    const std::array<VornEngine::Vector2, 2>& segment2, float tolerance);
};

}  // namespace LibCSG
