#pragma once
// Groups, ungroups, merges and separates scene objects; the editor registers it as a fallback service. Each
// operation is one undo step of the editor's undo service, with the editor selection following.

#include <string>
#include <vector>

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi::Models {

using GameObjects = std::vector<VornEngine::SceneObject*>;

class IGroupingModel {
 public:
  virtual ~IGroupingModel() = default;

  // Any object at all.
  virtual bool CanGroup(const GameObjects& gameObjects) = 0;
  // Under a new empty parent named groupName; local puts that parent under the active object's parent.
  virtual void GroupAndRecord(const GameObjects& gameObjects, const std::string& groupName, bool local) = 0;
  // At least one object is a group (only a transform, or a transform and an ExposeToEditor).
  virtual bool CanUngroup(const GameObjects& gameObjects) = 0;
  virtual void UngroupAndRecord(const GameObjects& gameObjects) = 0;
  // At least one object has a mesh filter with a mesh.
  virtual bool CanMerge(const GameObjects& gameObjects) = 0;
  virtual void MergeAndRecord(const GameObjects& gameObjects) = 0;
  virtual void MergeOptimizedAndRecord(const GameObjects& gameObjects) = 0;
  // At least one object has a mesh of more than one submesh.
  virtual bool CanSeparate(const GameObjects& gameObjects) = 0;
  virtual void SeparateAndRecord(const GameObjects& gameObjects) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
