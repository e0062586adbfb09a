#include "editor_shell/SceneViewImpl.h"

#include <limits>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/DragPlane.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/Physics.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/IScenePivot.h"

namespace Arbelt::DaRevadi {

using VornEngine::Vector3;

namespace {

std::shared_ptr<QvSL::ProjectItem> FirstProjectItem(const QvCommon::DragItems& items) {
  if (!items || items->Count() == 0) return nullptr;
  return items->At(0).SharedAs<QvSL::ProjectItem>();
}

bool HasMeshRenderer(VornEngine::SceneObject* object) {
  return object && (object->GetComponentInChildren<VornEngine::MeshRenderer>(true) ||
                    object->GetComponentInChildren<VornEngine::SkinnedMeshRenderer>(true));
}

}  // namespace

void SceneViewImpl::OnFirstFrame() {
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_window = this->SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  if (!m_window) return;
  QvCommon::RuntimeWindow& window = *m_window;
  m_connections = {
      window.DragEnterEvent.Subscribe([this](VornEngine::UI::PointerEventData& e) { OnDragEnter(e); }),
      window.DragLeaveEvent.Subscribe([this](VornEngine::UI::PointerEventData& e) { OnDragLeave(e); }),
      window.DragEvent.Subscribe([this](VornEngine::UI::PointerEventData& e) { OnDrag(e); }),
      window.DropEvent.Subscribe([this](VornEngine::UI::PointerEventData& e) { OnDrop(e); }),
  };
}

void SceneViewImpl::OnDestroy() {
  if (!m_window) return;
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  m_connections.clear();
}

void SceneViewImpl::SetCursor(QvCommon::KnownCursor cursor) {
  if (QvCommon::IQvE* editor = Editor()) editor->DragDrop()->SetCursor(cursor);
}

bool SceneViewImpl::CanSelect() const {
  if (!m_window) return false;
  auto* selection = m_window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
  return selection && selection->CanSelect();
}

// ---- Drag plane ----

void SceneViewImpl::CreateDragPlane() {
  auto* pivot = m_window ? m_window->IOCContainer().Resolve<QvHandles::IScenePivot>() : nullptr;
  VornEngine::Camera* camera = Camera();
  m_dragPlane = GetDragPlane(pivot, DragPlaneNormal(camera ? camera->Transform() : nullptr));
}

VornEngine::Plane SceneViewImpl::GetDragPlane(QvHandles::IScenePivot* scenePivot, const Vector3& up) {
  return VornEngine::Plane(up, scenePivot ? scenePivot->SecondaryPivot() : Vector3::zero);
}

bool SceneViewImpl::GetPointOnDragPlane(Vector3& point) {
  QvCommon::Pointer* pointer = Pointer();
  if (pointer) return PointOnDragPlane(m_dragPlane, pointer->Ray(), point);
  point = Vector3::zero;
  return false;
}

// ---- Drag enter, move, leave ----

void SceneViewImpl::OnDragEnter(VornEngine::UI::PointerEventData&) {
  if (m_prefabInstance || !Editor()) return;
  const QvCommon::DragItems& items = Editor()->DragDrop()->DragObjects();
  if (!items || items->Count() == 0) return;
  std::shared_ptr<QvSL::ProjectItem> item = FirstProjectItem(items);
  if (item && QvSL::ProjectItem::IsAssetItem(item.get())) {
    if (!m_project) return;
    const Reflection::TypeInfo* type = m_project->Utils().ToType(item);
    if (type && type == Reflection::FindTypeOf<VornEngine::SceneObject>()) {
      SetCursor(QvCommon::KnownCursor::DropAllowed);
      LoadPrefabAsync(item).Forget();
    } else if (type && type == Reflection::FindTypeOf<VornEngine::Material>()) {
      m_dragItem = item;
    }
    return;
  }
  if (items->At(0).SharedAs<QvCommon::IToolCmd>()) SetCursor(QvCommon::KnownCursor::DropAllowed);
}

VornEngine::Task<> SceneViewImpl::Load(std::shared_ptr<QvSL::ProjectItem> item, std::exception_ptr& error,
                                       QvSL::VornObjects& loaded) {
  BusyScope busy(Editor());
  VornEngine::Task<QvSL::VornObjects> task;
  try {
    task = m_project->Safe().LoadAsync(QvSL::ProjectItems{item}, VornEngine::CancellationToken());
  } catch (...) {
    error = std::current_exception();
  }
  if (error) co_return;
  co_await task.WhenCompleted();
  if (task.IsCompletedSuccessfully()) {
    loaded = task.Result();
  } else {
    error = task.Exception();
    if (!error) error = std::make_exception_ptr(VornEngine::OperationCanceledException("The load was cancelled."));
  }
}

VornEngine::Task<> SceneViewImpl::LoadPrefabAsync(std::shared_ptr<QvSL::ProjectItem> item) {
  VornEngine::Ref<SceneViewImpl> self(this);
  const int leavesBefore = m_dragLeaves;
  std::exception_ptr error;
  QvSL::VornObjects loaded;
  co_await Load(item, error, loaded);
  // A load that finished after the drag left the window makes no copy: it would follow nothing.
  if (!self || m_dragLeaves != leavesBefore) co_return;
  OnAssetItemLoaded(error, loaded);
  m_dragItem = nullptr;
}

void SceneViewImpl::OnAssetItemLoaded(const std::exception_ptr& error, const QvSL::VornObjects& loaded) {
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      VornEngine::Debug::LogError(e.what());
    }
    m_prefabInstance = nullptr;
    return;
  }
  VornEngine::SceneObject* prefab = loaded.empty() ? nullptr : dynamic_cast<VornEngine::SceneObject*>(loaded.front().Get());
  if (!prefab) return;
  CreateDragPlane();
  const bool wasActive = prefab->ActiveSelf();
  prefab->SetActive(false);
  Vector3 position;
  if (!GetPointOnDragPlane(position)) position = Vector3::zero;
  VornEngine::SceneObject* instance = InstantiatePrefab(prefab, position, prefab->Transform()->Rotation());
  m_prefabInstance = instance;
  instance->SetHideFlags(VornEngine::HideFlags::None);
  Editor()->AddGameObjectToHierarchy(instance, true);
  m_prefabInstanceTransforms.clear();
  for (VornEngine::Transform* transform : instance->GetComponentsInChildren<VornEngine::Transform>(true))
    m_prefabInstanceTransforms.insert(transform);
  prefab->SetActive(wasActive);
  ExposePrefabInstance(instance)->SetName(prefab->Name(), false);
  OnActivatePrefabInstance(instance);
  if (Editor()->DragDrop()->InProgress()) return;
  RecordUndo();
  m_prefabInstance = nullptr;
}

VornEngine::SceneObject* SceneViewImpl::InstantiatePrefab(VornEngine::SceneObject* prefab, const Vector3& position,
                                              const VornEngine::Quaternion& rotation) {
  return VornEngine::Object::Instantiate(prefab, position, rotation);
}

QvCommon::ExposeToEditor* SceneViewImpl::ExposePrefabInstance(VornEngine::SceneObject* instance) {
  auto* exposed = instance->GetComponent<QvCommon::ExposeToEditor>();
  return exposed ? exposed : instance->AddComponent<QvCommon::ExposeToEditor>();
}

void SceneViewImpl::OnActivatePrefabInstance(VornEngine::SceneObject* instance) { instance->SetActive(true); }

void SceneViewImpl::OnDrag(VornEngine::UI::PointerEventData&) {
  QvCommon::Pointer* pointer = Pointer();
  Vector3 point;
  if (GetPointOnDragPlane(point)) {
    m_point = point;
    if (VornEngine::SceneObject* instance = m_prefabInstance.Get()) {
      instance->Transform()->SetPosition(m_point);
      for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(pointer->Ray())) {
        if (m_prefabInstanceTransforms.count(hit.Transform())) continue;
        instance->Transform()->SetPosition(hit.Point());
        break;
      }
    }
  }
  if (!m_dragItem || !pointer || !Editor()) return;
  VornEngine::RaycastHit hit;
  const bool onMesh = VornEngine::Physics::Raycast(pointer->Ray(), hit, std::numeric_limits<float>::max(),
                                                   Editor()->CameraLayerSettings().RaycastMask()) &&
                      hit.Collider() && HasMeshRenderer(hit.Transform()->SceneObject());
  SetCursor(onMesh ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
  m_dropTarget = onMesh ? hit.Transform()->SceneObject() : nullptr;
}

void SceneViewImpl::OnDragLeave(VornEngine::UI::PointerEventData&) {
  if (Editor() && !Editor()->IsBusy()) SetCursor(QvCommon::KnownCursor::DropNotAllowed);
  ++m_dragLeaves;
  if (VornEngine::SceneObject* instance = m_prefabInstance.Get()) VornEngine::Object::Destroy(instance);
  m_prefabInstance = nullptr;
  m_prefabInstanceTransforms.clear();
  m_dragItem = nullptr;
  m_dropTarget = nullptr;
}

// ---- Drop ----

void SceneViewImpl::OnDrop(VornEngine::UI::PointerEventData&) {
  if (!Editor()) return;
  if (m_prefabInstance) {
    RecordUndo();
    m_prefabInstance = nullptr;
    m_prefabInstanceTransforms.clear();
  }
  if (m_dropTarget) {
    LoadAsync().Forget();
    m_dropTarget = nullptr;
    m_dragItem = nullptr;
  }
  const QvCommon::DragItems& items = Editor()->DragDrop()->DragObjects();
  if (!items) return;
  std::shared_ptr<QvCommon::IToolCmd> command;
  for (const Reflection::Value& item : *items) {
    if ((command = item.SharedAs<QvCommon::IToolCmd>())) break;
  }
  if (!command) return;
  auto* created = dynamic_cast<VornEngine::SceneObject*>(command->Run().EngineObject());
  if (!created) return;
  CreateDragPlane();
  Vector3 point;
  if (!GetPointOnDragPlane(point)) return;
  m_point = point;
  const std::vector<VornEngine::RaycastHit> hits = VornEngine::Physics::RaycastAll(Pointer()->Ray());
  if (!hits.empty()) m_point = hits.front().Point();
  auto* exposed = created->GetComponent<QvCommon::ExposeToEditor>();
  const float lift = exposed ? exposed->Bounds().extents.y : 0.0f;
  created->Transform()->SetPosition(m_point + Vector3::up * lift);
  if (!CanSelect()) return;
  QvCommon::IRuntimeUndo* undo = Editor()->Undo();
  const bool wasEnabled = undo->Enabled();
  undo->SetEnabled(false);
  Editor()->Selection()->SetActiveObject(nullptr);
  Editor()->Selection()->SetActiveObject(created);
  undo->SetEnabled(wasEnabled);
}

void SceneViewImpl::RecordUndo() {
  QvCommon::IQvE* editor = Editor();
  VornEngine::SceneObject* instance = m_prefabInstance.Get();
  if (!editor || !instance) return;
  auto* exposed = instance->GetComponent<QvCommon::ExposeToEditor>();
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  undo->BeginRecord();
  undo->RegisterCreatedObjects({VornEngine::Ref<QvCommon::ExposeToEditor>(exposed)});
  if (CanSelect()) editor->Selection()->SetActiveObject(instance);
  undo->EndRecord();
}

VornEngine::Task<> SceneViewImpl::LoadAsync() {
  VornEngine::SceneObject* target = m_dropTarget.Get();
  if (!target || !Editor() || !m_project) co_return;
  VornEngine::Ref<VornEngine::MeshRenderer> meshRenderer(target->GetComponentInChildren<VornEngine::MeshRenderer>());
  VornEngine::Ref<VornEngine::SkinnedMeshRenderer> skinnedRenderer(
      target->GetComponentInChildren<VornEngine::SkinnedMeshRenderer>());
  if (!meshRenderer && !skinnedRenderer) co_return;
  std::shared_ptr<QvSL::ProjectItem> item = FirstProjectItem(Editor()->DragDrop()->DragObjects());
  if (!item) co_return;
  QvCommon::InterfaceRef<QvCommon::IQvE> editor(Editor());
  QvSL::VornObjects loaded;
  std::exception_ptr failure;
  co_await Load(item, failure, loaded);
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
  if (!material || !editor) co_return;
  // Every slot of each renderer gets the material; one undo group gives each its own list back.
  struct Change {
    VornEngine::Ref<VornEngine::Renderer> renderer;
    std::vector<VornEngine::Material*> before, after;
  };
  std::vector<Change> changes;
  const std::vector<VornEngine::Renderer*> renderers = {meshRenderer.Get(), skinnedRenderer.Get()};
  for (VornEngine::Renderer* renderer : renderers) {
    if (!renderer) continue;
    Change change{renderer, renderer->SharedMaterials(), {}};
    change.after.assign(change.before.size(), material);
    renderer->SetSharedMaterials(change.after);
    changes.push_back(std::move(change));
  }
  if (changes.empty()) co_return;
  auto apply = [changes](bool redo) {
    for (const Change& change : changes) {
      if (change.renderer) change.renderer->SetSharedMaterials(redo ? change.after : change.before);
    }
    return true;
  };
  QvCommon::IRuntimeUndo* undo = editor->Undo();
  undo->BeginRecord();
  undo->CreateRecord([apply](QvCommon::Record&) { return apply(true); },
                     [apply](QvCommon::Record&) { return apply(false); });
  undo->EndRecord();
}

}  // namespace Arbelt::DaRevadi
