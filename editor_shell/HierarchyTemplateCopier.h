#pragma once
// The copies of object templates dropped on a hierarchy, made the same way by the Hierarchy window and the hierarchy
// view model; where a copy goes in the tree is the caller's.

#include <functional>

#include "core/IDragDrop.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
class IRuntimeSelectionComponent;
}  // namespace Arbelt::QvCommon

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

// The three steps of a copy are open to subclasses.
class HierarchyTemplateCopier {
 public:
  virtual ~HierarchyTemplateCopier() = default;

  // The dragged items that are object templates of the project (asset items stored as scene objects).
  static QvSL::ProjectItems TemplatesIn(const QvCommon::DragItems& dragObjects, QvSL::IProjectAsync& project);

 protected:
  // A copy at the scene pivot, or the origin without a selection component.
  virtual VornEngine::SceneObject* InstantiatePrefab(VornEngine::SceneObject* prefab);
  // Every transform of the copy gets an ExposeToEditor; returns the root's.
  virtual QvCommon::ExposeToEditor* ExposePrefabInstance(VornEngine::SceneObject* instance);
  virtual void OnActivatePrefabInstance(VornEngine::SceneObject* instance);

  // Each loaded template copied while inactive (its own active state put back), in the editor's hierarchy, exposed
  // and named like the template, handed to place while still inactive, then activated; the copies are registered as
  // created in one step and selected unless the scene's selection component forbids it.
  using PlaceCopy = std::function<void(QvCommon::ExposeToEditor& copy)>;
  void CopyTemplates(QvCommon::IQvE& editor, const QvSL::VornObjects& loaded, const PlaceCopy& place);

 private:
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent> m_selectionComponent;
};

}  // namespace Arbelt::DaRevadi
