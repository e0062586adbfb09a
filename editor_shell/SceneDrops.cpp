/*
 * Turns dragged items into scene changes: templates become live copies, tool commands create
 * objects, and materials replace those of the renderers they are dropped on. Template and material
 * drops both go through LoadDraggedItem, which reports failure through an exception_ptr instead of
 * throwing, and both check after the wait that their targets still exist. Placement is split from
 * recording: SurfacePoint and RestOnSurface find and apply positions, while RecordKeptInstance and
 * DropMaterialAsync write the undo records.
 */
#include "editor_shell/SceneDrops.h"

#include <limits>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/Physics.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::Vector3;

std::shared_ptr<QvSL::ProjectItem> FirstProjectItem(const QvCommon::DragItems& items) {
  if (!items || items->Count() == 0) return nullptr;
  return items->At(0).SharedAs<QvSL::ProjectItem>();
}

namespace {

bool HasMeshRenderer(SceneObject* object) {
  return object && (object->GetComponentInChildren<VornEngine::MeshRenderer>(true) ||
                    object->GetComponentInChildren<VornEngine::SkinnedMeshRenderer>(true));
}

}  // namespace

// error and loaded are references that are written after a suspension, so the caller has to keep
// both alive until this task ends, as the two callers here do by awaiting it. The other arguments
// are taken by value and live in the coroutine's own frame.
VornEngine::Task<> LoadDraggedItem(QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                   QvCommon::InterfaceRef<QvSL::IProjectAsync> project,
                                   std::shared_ptr<QvSL::ProjectItem> item, std::exception_ptr& error,
                                   QvSL::VornObjects& loaded) {
  // Lives in the coroutine frame, so its scope spans the wait below and closes on each way out.
  BusyScope busy(editor.Get());
  VornEngine::Task<QvSL::VornObjects> task;
  try {
    if (!project) throw VornEngine::InvalidOperationException("No project store is registered.");
    task = project->Safe().LoadAsync(QvSL::ProjectItems{item}, VornEngine::CancellationToken());
  } catch (...) {
    error = std::current_exception();
  }
  // When the store is absent or LoadAsync throws, there is no task to wait for.
  if (error) co_return;
  co_await task.WhenCompleted();
  if (task.IsCompletedSuccessfully()) {
    loaded = task.Result();
  } else {
    error = task.Exception();
    // A task that neither succeeded nor carries an exception counts as cancelled, so callers need
    // to test only error.
    if (!error) error = std::make_exception_ptr(VornEngine::OperationCanceledException("The load was cancelled."));
  }
}

SceneObject* TemplateCopier::InstantiatePrefab(SceneObject* prefab, const Vector3& position,
                                              const VornEngine::Quaternion& rotation) {
  return VornEngine::Object::Instantiate(prefab, position, rotation);
}

QvCommon::ExposeToEditor* TemplateCopier::ExposePrefabInstance(SceneObject* instance) {
  auto* exposed = instance->GetComponent<QvCommon::ExposeToEditor>();
  return exposed ? exposed : instance->AddComponent<QvCommon::ExposeToEditor>();
}

void TemplateCopier::OnActivatePrefabInstance(SceneObject* instance) { instance->SetActive(true); }

SceneObject* TemplateCopier::CopyTemplate(QvCommon::IQvE& editor, SceneObject* prefab, const Vector3& position,
                                          TransformSet& transforms) {
  const bool wasActive = prefab->ActiveSelf();
  // The template is switched off first so that the copy starts inactive too. It is then placed in
  // the hierarchy, exposed and named before OnActivatePrefabInstance, the last step, turns it on.
  prefab->SetActive(false);
  SceneObject* instance = InstantiatePrefab(prefab, position, prefab->Transform()->Rotation());
  instance->SetHideFlags(VornEngine::HideFlags::None);
  editor.AddGameObjectToHierarchy(instance, true);
  transforms.clear();
  for (VornEngine::Transform* transform : instance->GetComponentsInChildren<VornEngine::Transform>(true))
    transforms.insert(transform);
  prefab->SetActive(wasActive);
  ExposePrefabInstance(instance)->SetName(prefab->Name(), false);
  OnActivatePrefabInstance(instance);
  return instance;
}

VornEngine::Task<> TemplateCopier::LoadTemplateAsync(VornEngine::Ref<VornEngine::Object> owner,
                                                    QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                                    QvCommon::InterfaceRef<QvSL::IProjectAsync> project,
                                                    std::shared_ptr<QvSL::ProjectItem> item, TemplateLoaded loaded) {
  // A count rather than a flag, so a leave is noticed even if the drag has come back since: 2
  // before the load and 3 after it means the result is dropped.
  const int leavesBefore = m_dragLeaves;
  std::exception_ptr error;
  QvSL::VornObjects objects;
  co_await LoadDraggedItem(editor, project, item, error, objects);
  // The owner is tested first, so m_dragLeaves is not read once the owner is gone.
  if (!owner || m_dragLeaves != leavesBefore) co_return;
  loaded(error, objects);
}

bool SurfacePoint(const VornEngine::Ray& ray, const TransformSet& excluded, Vector3& point) {
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(ray)) {
    // Without this skip the dragged copy, lying under the pointer itself, could be taken for the
    // surface. When each hit is excluded, point keeps its old value and the result is false.
    if (excluded.count(hit.Transform())) continue;
    point = hit.Point();
    return true;
  }
  return false;
}

SceneObject* MaterialDropTarget(QvCommon::IQvE& editor, const VornEngine::Ray& ray) {
  VornEngine::RaycastHit hit;
  if (!VornEngine::Physics::Raycast(ray, hit, std::numeric_limits<float>::max(),
                                    editor.CameraLayerSettings().RaycastMask()) ||
      !hit.Collider())
    return nullptr;
  SceneObject* object = hit.Transform()->SceneObject();
  // The search goes down from the hit object and never up, so a renderer that sits only on a
  // parent does not make a target.
  return HasMeshRenderer(object) ? object : nullptr;
}

void RecordKeptInstance(QvCommon::IQvE& editor, SceneObject* instance, bool selectable) {
  auto* exposed = instance->GetComponent<QvCommon::ExposeToEditor>();
  QvCommon::IRuntimeUndo* undo = editor.Undo();
  undo->BeginRecord();
  undo->RegisterCreatedObjects({VornEngine::Ref<QvCommon::ExposeToEditor>(exposed)});
  // Selected between BeginRecord and EndRecord, so that the selection belongs to the same undo
  // step as the creation.
  if (selectable) editor.Selection()->SetActiveObject(instance);
  undo->EndRecord();
}

SceneObject* RunDroppedToolCommand(const QvCommon::DragItems& items) {
  if (!items) return nullptr;
  std::shared_ptr<QvCommon::IToolCmd> command;
  for (const Reflection::Value& item : *items) {
    // Items of another type give null and are passed over; commands after the first one found are
    // not run.
    if ((command = item.SharedAs<QvCommon::IToolCmd>())) break;
  }
  if (!command) return nullptr;
  VornEngine::Object* result = command->Run().EngineObject();
  // A command that returns no engine object fails both casts and ends as null.
  if (auto* object = dynamic_cast<SceneObject*>(result)) return object;
  auto* exposed = dynamic_cast<QvCommon::ExposeToEditor*>(result);
  return exposed ? exposed->SceneObject() : nullptr;
}

void RestOnSurface(QvCommon::IQvE& editor, SceneObject* created, const Vector3& point, bool selectable) {
  auto* exposed = created->GetComponent<QvCommon::ExposeToEditor>();
  // Extents are half sizes: bounds 2 high give a lift of 1, so a point at height 3 puts the object
  // at 4. Without an exposed component it goes to 3, the point itself.
  const float lift = exposed ? exposed->Bounds().extents.y : 0.0f;
  created->Transform()->SetPosition(point + Vector3::up * lift);
  if (!selectable) return;
  QvCommon::IRuntimeUndo* undo = editor.Undo();
  // The earlier state is put back rather than plain true, so a caller that had undo switched off
  // keeps it off.
  const bool wasEnabled = undo->Enabled();
  undo->SetEnabled(false);
  editor.Selection()->SetActiveObject(nullptr);
  editor.Selection()->SetActiveObject(created);
  undo->SetEnabled(wasEnabled);
}

VornEngine::Task<> DropMaterialAsync(QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                     QvCommon::InterfaceRef<QvSL::IProjectAsync> project,
                                     VornEngine::Ref<SceneObject> target, std::shared_ptr<QvSL::ProjectItem> item) {
  if (!target || !editor || !project || !item) co_return;
  // The renderers are looked up before the load, so the material goes to what was there at the
  // drop. One that is destroyed during the load yields null and is skipped below.
  VornEngine::Ref<VornEngine::MeshRenderer> meshRenderer(target->GetComponentInChildren<VornEngine::MeshRenderer>());
  VornEngine::Ref<VornEngine::SkinnedMeshRenderer> skinnedRenderer(
      target->GetComponentInChildren<VornEngine::SkinnedMeshRenderer>());
  if (!meshRenderer && !skinnedRenderer) co_return;
  QvSL::VornObjects loaded;
  std::exception_ptr failure;
  co_await LoadDraggedItem(editor, project, item, failure, loaded);
  if (failure) {
    if (auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>()) {
      std::string message;
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        message = e.what();
      }
      wm->MessageBox("Unable to load asset item ", message, {});
      VornEngine::Debug::LogException(failure);
    }
    co_return;
  }
  auto* material = loaded.empty() ? nullptr : dynamic_cast<VornEngine::Material*>(loaded.front().Get());
  // An asset whose first object is not a material ends the drop without a change. The editor is
  // tested again because it may have gone during the load.
  if (!material || !editor) co_return;
  // The material lists are no reflected members, so one record keeps each renderer's list before and after.
  struct Change {
    VornEngine::Ref<VornEngine::Renderer> renderer;
    std::vector<VornEngine::Material*> before, after;
  };
  std::vector<Change> changes;
  const std::vector<VornEngine::Renderer*> renderers = {meshRenderer.Get(), skinnedRenderer.Get()};
  for (VornEngine::Renderer* renderer : renderers) {
    if (!renderer) continue;
    Change change{renderer, renderer->SharedMaterials(), {}};
    // The number of slots stays as it was: a renderer with three materials gets the new one three
    // times.
    change.after.assign(change.before.size(), material);
    renderer->SetSharedMaterials(change.after);
    changes.push_back(std::move(change));
  }
  if (changes.empty()) co_return;
  // The lists are captured by copy because the undo record outlives this coroutine. Each renderer
  // is tested again on use, since it may be destroyed before an undo or redo.
  auto apply = [changes](bool redo) {
    for (const Change& change : changes) {
      if (change.renderer) change.renderer->SetSharedMaterials(redo ? change.after : change.before);
    }
    return true;
  };
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  undo->BeginRecord();
  // The first callback redoes and the second undoes; the loop above has already applied the new
  // materials.
  undo->CreateRecord([apply](QvCommon::Record&) { return apply(true); },
                     [apply](QvCommon::Record&) { return apply(false); });
  undo->EndRecord();
}

}  // namespace Arbelt::DaRevadi
