/*
 * Bakes an object and its active mesh children into one new mesh. All checks run before the first
 * change, so a refusal leaves the scene as it was. After that the object is detached and moved to
 * the origin, the matrices are collected, the child objects are destroyed, and the placement is
 * put back before the model registers the result.
 */
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/GeometryModification.h"

namespace Carvix::GeometryModification {

namespace {
void CombineError(const std::string& message) { Carvix_Debug::Debug(nullptr, message, Carvix_Debug::DebugType::Error); }
}  // namespace

bool CombineChildren(VornEngine::MeshFilter* component, Carvix_Model* model) {
  if (!component || !component->SharedMesh()) {
    CombineError("The object doesn't contain Mesh Filter or shared mesh is empty");
    return false;
  }
  VornEngine::Transform* transform = component->Transform();
  if (transform->ChildCount() == 0) {
    CombineError("The object doesn't contain any children to combine");
    return false;
  }
  const std::vector<VornEngine::MeshFilter*> filters =
      component->SceneObject()->GetComponentsInChildren<VornEngine::MeshFilter>(false);
  for (const VornEngine::MeshFilter* filter : filters) {
    if (!filter->SharedMesh()) {
      CombineError("One of the children has 'null' mesh in MeshFilter component. Attach method has been terminated");
      return false;
    }
  }
  VornEngine::Transform* parent = transform->Parent();
  transform->SetParent(nullptr, true);
  const std::string name = component->SharedMesh()->Name();
  const VornEngine::Vector3 position = transform->Position();
  // The matrices below are read with the object at the origin, so its position is not baked in:
  // for an object at x = 10, a child at x = 12 is baked with an offset of 2.
  transform->SetPosition(VornEngine::Vector3::zero);
  std::vector<VornEngine::CombineInstance> instances;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> holders;
  for (VornEngine::MeshFilter* filter : filters) {
    instances.push_back({filter->SharedMesh(), 0, filter->Transform()->LocalToWorldMatrix()});
    if (filter != component) holders.emplace_back(filter->SceneObject());
  }
  VornEngine::Mesh* combined = VornEngine::Mesh::Create();
  combined->CombineMeshes(instances, true, true);
  // A child destroyed with its parent reads as null here.
  for (const auto& holder : holders) {
    if (holder) VornEngine::Object::DestroyImmediate(holder.Get());
  }
  combined->SetName(name);
  component->SetSharedMesh(combined);
  // Undone in reverse order: the position was read while the object had no parent, so it is
  // written back before the parent returns.
  transform->SetPosition(position);
  transform->SetParent(parent, true);
  if (model) model->RegisterModel(true);
  return true;
}

}  // namespace Carvix::GeometryModification
