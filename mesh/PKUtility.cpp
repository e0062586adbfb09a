#include "mesh/PKUtility.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ScenePicking.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

// The hits whose object carries a package mesh, nearest first, equal distances in cast order.
std::vector<VornEngine::RaycastHit> MeshHits(const VornEngine::Camera& camera, VornEngine::Vector2 pointer) {
  std::vector<VornEngine::RaycastHit> hits =
      VornEngine::Physics::RaycastAll(camera.ScreenPointToRay({pointer.x, pointer.y, 0}));
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.Distance() < b.Distance(); });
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
    if (depthTest) break;
  }
  return objects;
}

VornEngine::SceneObject* PKUtility::PickObject(const VornEngine::Camera& camera, VornEngine::Vector2 pointer) {
  const std::vector<VornEngine::RaycastHit> hits = MeshHits(camera, pointer);
  return hits.empty() ? nullptr : hits.front().Collider()->SceneObject();
}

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
      if (distance < best.distance) best = {mesh, crossing.face, distance};
    }
  }
  return best;
}

}  // namespace Arbelt::PlykitIntegration
