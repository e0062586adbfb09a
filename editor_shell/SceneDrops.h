#pragma once
// The steps of a drop into the scene that the Scene window and the scene view model share: loading the dragged
// asset with the editor busy, the live copy of a dragged template, the surface under the pointer, a dropped tool
// command's object resting on it, and a material filling every slot of the renderers under the pointer as one undo
// step.

#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>

#include "core/IDragDrop.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::DaRevadi {

using TransformSet = std::unordered_set<VornEngine::Transform*>;

// The first drag object as a project item, or none.
std::shared_ptr<QvSL::ProjectItem> FirstProjectItem(const QvCommon::DragItems& items);

// Loads the item through the store's lock, the editor busy until the load completes, fails or throws; a cancelled
// load is an OperationCanceledException.
VornEngine::Task<> LoadDraggedItem(QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                   QvCommon::InterfaceRef<QvSL::IProjectAsync> project,
                                   std::shared_ptr<QvSL::ProjectItem> item, std::exception_ptr& error,
                                   QvSL::VornObjects& loaded);

// The live copy of a dragged template, with its three steps open to subclasses.
class TemplateCopier {
 public:
  virtual ~TemplateCopier() = default;

 protected:
  virtual VornEngine::SceneObject* InstantiatePrefab(VornEngine::SceneObject* prefab,
                                                     const VornEngine::Vector3& position,
                                                     const VornEngine::Quaternion& rotation);
  // The copy's ExposeToEditor, added when missing.
  virtual QvCommon::ExposeToEditor* ExposePrefabInstance(VornEngine::SceneObject* instance);
  virtual void OnActivatePrefabInstance(VornEngine::SceneObject* instance);

  // The template copied while inactive (its own active state put back) at the position with its rotation, in the
  // editor's hierarchy, exposed and named like the template, then activated; transforms gets every transform of the
  // copy, inactive ones too, so that ray hits on the copy itself can be ignored.
  VornEngine::SceneObject* CopyTemplate(QvCommon::IQvE& editor, VornEngine::SceneObject* prefab,
                                        const VornEngine::Vector3& position, TransformSet& transforms);

  // Loads a dragged template (LoadDraggedItem) and hands on the outcome, unless the owner is gone or a drag left
  // the window meanwhile: a copy made then would follow nothing and stay in the scene unasked. A load that ends
  // after the release over the window is handed on (the caller keeps and records the copy at once).
  using TemplateLoaded = std::function<void(const std::exception_ptr& error, const QvSL::VornObjects& loaded)>;
  VornEngine::Task<> LoadTemplateAsync(VornEngine::Ref<VornEngine::Object> owner,
                                       QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                       QvCommon::InterfaceRef<QvSL::IProjectAsync> project,
                                       std::shared_ptr<QvSL::ProjectItem> item, TemplateLoaded loaded);
  void NoteDragLeft() { ++m_dragLeaves; }

 private:
  int m_dragLeaves = 0;
};

// The first collider hit along the ray (in the order the physics query gives) outside the excluded transforms.
bool SurfacePoint(const VornEngine::Ray& ray, const TransformSet& excluded, VornEngine::Vector3& point);

// The object under the ray (on the editor's raycast layers) that can take a material: it or an object below it
// draws a mesh or a skinned mesh. None otherwise.
VornEngine::SceneObject* MaterialDropTarget(QvCommon::IQvE& editor, const VornEngine::Ray& ray);

// A dropped template copy kept as one undo step, selected when selectable.
void RecordKeptInstance(QvCommon::IQvE& editor, VornEngine::SceneObject* instance, bool selectable);

// Runs the first tool command among the drag objects; its scene object (or the object of the exposed component it
// returns), or none.
VornEngine::SceneObject* RunDroppedToolCommand(const QvCommon::DragItems& items);
// Puts the object on the point, lifted by half the height of its exposed bounds, and when selectable makes it the
// only selection without an undo step.
void RestOnSurface(QvCommon::IQvE& editor, VornEngine::SceneObject* created, const VornEngine::Vector3& point,
                   bool selectable);

// The drop target's first mesh and first skinned renderer (in it or below) get the loaded material in every slot,
// as one undo step; a failed load shows "Unable to load asset item " with its message (when a window manager is
// registered), is logged and changes nothing.
VornEngine::Task<> DropMaterialAsync(QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                     QvCommon::InterfaceRef<QvSL::IProjectAsync> project,
                                     VornEngine::Ref<VornEngine::SceneObject> target,
                                     std::shared_ptr<QvSL::ProjectItem> item);

}  // namespace Arbelt::DaRevadi
