#pragma once
// The grouping model: groups, ungroups, merges and separates scene objects. The plain forms change only the scene;
// the recording forms wrap them in one undo group of the editor and move its selection. It registers itself as the
// fallback IGroupingModel while it lives, unless another one is.

#include <string>
#include <vector>

#include "core/CombineResult.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "view_models/base/IGroupingModel.h"

namespace Arbelt::DaRevadi::Models {

class GroupingModel : public VornEngine::ScriptBehaviour, public IGroupingModel {
 public:
  bool CanGroup(const GameObjects& gameObjects) override;
  void GroupAndRecord(const GameObjects& gameObjects, const std::string& groupName, bool local) override;
  bool CanUngroup(const GameObjects& gameObjects) override;
  void UngroupAndRecord(const GameObjects& gameObjects) override;
  bool CanMerge(const GameObjects& gameObjects) override;
  void MergeAndRecord(const GameObjects& gameObjects) override;
  void MergeOptimizedAndRecord(const GameObjects& gameObjects) override;
  bool CanSeparate(const GameObjects& gameObjects) override;
  void SeparateAndRecord(const GameObjects& gameObjects) override;

  // The new group, at the centre's position (none: the objects' common centre), under the parent when given.
  virtual VornEngine::SceneObject* Group(const GameObjects& gameObjects, const std::string& groupName,
                                         VornEngine::Transform* centre, VornEngine::Transform* parent);
  // Only a transform, or a transform and an ExposeToEditor.
  virtual bool CanUngroup(const VornEngine::SceneObject* gameObject);
  // The children Ungroup would move, left where they are.
  virtual GameObjects BeginUngroup(const GameObjects& groups);
  virtual GameObjects EndUngroup(const GameObjects& groups);
  // Shallowest groups first, children from the last to the first; moved children go to the group's parent as its
  // last siblings, so they end there in reverse order.
  virtual GameObjects Ungroup(const GameObjects& groups, bool move);
  // One object with one submesh and one material per source submesh; the sources stay where they were.
  virtual VornEngine::SceneObject* Merge(const GameObjects& gameObjects, VornEngine::SceneObject* centre);
  // One object with one submesh per material (skinned meshes too) and one collider mesh.
  virtual QvCommon::CombineResult MergeOptimized(const GameObjects& gameObjects, VornEngine::SceneObject* centre);
  // Deepest objects first.
  virtual GameObjects Separate(const GameObjects& gameObjects, bool activate);
  // A new scene root looking like the object, with one part per submesh ("Part 0", "Part 1" ...).
  virtual VornEngine::SceneObject* Separate(VornEngine::SceneObject* gameObject, bool activate);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  using MergeStep = VornEngine::SceneObject* (GroupingModel::*)(const GameObjects&, VornEngine::SceneObject*);
  void MergeAndRecord(const GameObjects& gameObjects, MergeStep merge);
  VornEngine::SceneObject* MergeOptimizedObject(const GameObjects& gameObjects, VornEngine::SceneObject* centre);
};

}  // namespace Arbelt::DaRevadi::Models
