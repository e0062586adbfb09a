#pragma once
// Which material slot of which mesh lies under a ray, from the rendered triangles themselves (no colliders).

#include <limits>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::DeDudaziv {

class RaycastHelper {
 public:
  RaycastHelper() = delete;

  // The nearest hit found so far by the Raycast forms, each of which answers Found.
  struct RayMeshIntersection {
    VornEngine::Ref<VornEngine::SceneObject> HitObject;
    float Distance = std::numeric_limits<float>::infinity();
    VornEngine::Vector3 Position{};
    // The hit triangle's plane normal in world space, outward also for a mirrored mesh.
    VornEngine::Vector3 Normal{};
    int SubmeshIndex = 0;
    // Position in the submesh's index list of the triangle's first index.
    int Triangle = 0;
    bool Found = false;

    // Zero, null and false everywhere (Distance 0 too).
    void Reset();

    // Every mesh renderer of the scene.
    bool Raycast(const VornEngine::Ray& ray);
    // The renderers in order; only a strictly nearer hit replaces the best so far.
    bool Raycast(const VornEngine::Ray& ray, const std::vector<VornEngine::MeshRenderer*>& renderers);
    // Skipped when the ray misses the renderer's world bounds.
    bool Raycast(const VornEngine::Ray& ray, const VornEngine::MeshRenderer& renderer);
    bool Raycast(const VornEngine::Ray& ray, const VornEngine::MeshFilter* meshHolder);
    bool Raycast(const VornEngine::Ray& ray, const VornEngine::Mesh* mesh, const VornEngine::Transform* transform);
    // Every triangle: a later one at exactly the same distance wins; degenerate triangles are skipped.
    bool Raycast(const VornEngine::Ray& ray, const VornEngine::Mesh* mesh, const VornEngine::Matrix4x4& matrix);
  };

  // The material slot under the ray, with its renderer; -1 and a cleared renderer without a hit.
  static int GetMaterialIndex(const VornEngine::Ray& ray, VornEngine::Ref<VornEngine::MeshRenderer>& renderer);
};

}  // namespace Arbelt::DeDudaziv
