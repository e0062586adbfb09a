#pragma once
// Ray casts against the triangles of a mesh itself (not its collider), so a pick always names a triangle of the
// mesh being edited.

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
class Transform;
}  // namespace VornEngine

namespace MeshTools {

class Utils {
 public:
  // Which triangles a cast skips: Front skips those facing the ray's origin, Back those facing away.
  enum class CullingMode : int { Front = 0, Back = 1 };

  struct RaycastHit {
    float Distance = 0;
    // Mesh-local.
    VornEngine::Vector3 Point;
    // The triangle's unnormalised normal, (b - a) x (c - a).
    VornEngine::Vector3 Normal;
    // As Face::Index.
    int Index = -1;
  };

  // The nearest triangle the world ray meets; of triangles at the same distance the later one. False on a miss.
  static bool FaceRaycast(const VornEngine::Ray& ray, const VornEngine::Mesh& mesh,
                          const VornEngine::Transform& transform, RaycastHit& hit, CullingMode cullingMode);
};

}  // namespace MeshTools
