/*
 * Carries a drag from another window through to an edit of the scene. Entering sorts the drag by
 * its first item and starts loading a template or remembers a material. Moving then places the
 * copy in m_prefabInstance or refreshes m_dropTarget. Dropping keeps the result, and leaving
 * destroys the copy and clears the drag's state. Templates load asynchronously, so a copy may
 * appear only after the drag has ended, and OnAssetItemLoaded then finishes the work that OnDrop
 * would have done.
 */
#include "editor_shell/SceneViewImpl.h"

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/Pointer.h"
#include "editor_shell/DragPlane.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/SceneDrops.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/IScenePivot.h"

namespace Arbelt::DaRevadi {

using VornEngine::Vector3;

// Without a window on the same object nothing is subscribed, and the Editor, Camera and Pointer
// accessors go on answering null because they all go through m_window.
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

// The handlers capture this, so they are disconnected here; one left connected would call into a
// destroyed component on the next drag.
void SceneViewImpl::OnDestroy() {
  if (!m_window) return;
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  m_connections.clear();
}

void SceneViewImpl::SetCursor(QvCommon::KnownCursor cursor) {
  if (QvCommon::IQvE* editor = Editor()) editor->DragDrop()->SetCursor(cursor);
}

// Resolved anew on each call, so a switch changed during the drag counts at the drop. No window or
// no selection component means false.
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

// Here up is the plane's normal, so for a level camera it points horizontally. Without a pivot the
// plane passes through the origin.
VornEngine::Plane SceneViewImpl::GetDragPlane(QvHandles::IScenePivot* scenePivot, const Vector3& up) {
  return VornEngine::Plane(up, scenePivot ? scenePivot->SecondaryPivot() : Vector3::zero);
}

// Reads m_dragPlane, so CreateDragPlane has to run before the point means anything. Without a
// pointer the point is zero and the result false.
bool SceneViewImpl::GetPointOnDragPlane(Vector3& point) {
  QvCommon::Pointer* pointer = Pointer();
  if (pointer) return PointOnDragPlane(m_dragPlane, pointer->Ray(), point);
  point = Vector3::zero;
  return false;
}

// ---- Drag enter, move, leave ----

void SceneViewImpl::OnDragEnter(VornEngine::UI::PointerEventData&) {
  // A copy still held means its drag is not finished; entering again must not load a second one.
  if (m_prefabInstance || !Editor()) return;
  const QvCommon::DragItems& items = Editor()->DragDrop()->DragObjects();
  if (!items || items->Count() == 0) return;
  std::shared_ptr<QvSL::ProjectItem> item = FirstProjectItem(items);
  if (item && QvSL::ProjectItem::IsAssetItem(item.get())) {
    if (!m_project) return;
    const Reflection::TypeInfo* type = m_project->Utils().ToType(item);
    if (type && type == Reflection::FindTypeOf<VornEngine::SceneObject>()) {
      SetCursor(QvCommon::KnownCursor::DropAllowed);
      LoadTemplateAsync(VornEngine::Ref<VornEngine::Object>(this), QvCommon::InterfaceRef<QvCommon::IQvE>(Editor()),
                        m_project, item, [this](const std::exception_ptr& error, const QvSL::VornObjects& loaded) {
                          OnAssetItemLoaded(error, loaded);
                          m_dragItem = nullptr;
                        })
          .Forget();
    } else if (type && type == Reflection::FindTypeOf<VornEngine::Material>()) {
      // Only remembered here: m_dragItem is what makes OnDrag look for a target, and the cursor
      // waits for that answer.
      m_dragItem = item;
    }
    // An asset item ends here whatever its type, so a tool command is looked for only when the
    // first item is no asset.
    return;
  }
  if (items->At(0).SharedAs<QvCommon::IToolCmd>()) SetCursor(QvCommon::KnownCursor::DropAllowed);
}

void SceneViewImpl::OnAssetItemLoaded(const std::exception_ptr& error, const QvSL::VornObjects& loaded) {
  if (error) {
    try {
      // An exception_ptr gives no direct access to its exception, so it is thrown again to read
      // the message.
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      VornEngine::Debug::LogError(e.what());
    }
    m_prefabInstance = nullptr;
    return;
  }
  VornEngine::SceneObject* prefab = loaded.empty() ? nullptr : dynamic_cast<VornEngine::SceneObject*>(loaded.front().Get());
  if (!prefab) return;
  // The plane is taken from the camera and pivot as they are now, and OnDrag keeps using it while
  // the copy moves.
  CreateDragPlane();
  Vector3 position;
  if (!GetPointOnDragPlane(position)) position = Vector3::zero;
  m_prefabInstance = CopyTemplate(*Editor(), prefab, position, m_prefabInstanceTransforms);
  // While the drag goes on, the copy stays held for OnDrag to move and OnDrop to record. If it
  // ended during the load, no drop will follow for this copy, so it is recorded at once and let
  // go.
  if (Editor()->DragDrop()->InProgress()) return;
  RecordUndo();
  m_prefabInstance = nullptr;
}

void SceneViewImpl::OnDrag(VornEngine::UI::PointerEventData&) {
  QvCommon::Pointer* pointer = Pointer();
  Vector3 point;
  if (GetPointOnDragPlane(point)) {
    m_point = point;
    if (VornEngine::SceneObject* instance = m_prefabInstance.Get()) {
      // The plane point is the fallback and a surface hit replaces it: with the plane at (2, 0, 5)
      // and a box top at (1.5, 1, 4) under the pointer, the copy ends on the box.
      instance->Transform()->SetPosition(m_point);
      if (Vector3 hit; SurfacePoint(pointer->Ray(), m_prefabInstanceTransforms, hit))
        instance->Transform()->SetPosition(hit);
    }
  }
  if (!m_dragItem || !pointer || !Editor()) return;
  // Found again on every move, so the drop uses the mesh last under the pointer, or none.
  m_dropTarget = MaterialDropTarget(*Editor(), pointer->Ray());
  SetCursor(m_dropTarget ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
}

void SceneViewImpl::OnDragLeave(VornEngine::UI::PointerEventData&) {
  if (Editor() && !Editor()->IsBusy()) SetCursor(QvCommon::KnownCursor::DropNotAllowed);
  NoteDragLeft();
  // A copy still held has not been recorded for undo yet, so it can be destroyed without leaving
  // an undo step behind.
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
    // RecordUndo reads m_prefabInstance, so it must run before the reference is cleared.
    RecordUndo();
    m_prefabInstance = nullptr;
    m_prefabInstanceTransforms.clear();
  }
  if (m_dropTarget) {
    // LoadAsync reads m_dropTarget when called, so the target is cleared only afterwards.
    LoadAsync().Forget();
    m_dropTarget = nullptr;
    m_dragItem = nullptr;
  }
  VornEngine::SceneObject* created = RunDroppedToolCommand(Editor()->DragDrop()->DragObjects());
  if (!created) return;
  CreateDragPlane();
  Vector3 point;
  // When the pointer misses the plane, the new object stays where its command put it and is not
  // selected here.
  if (!GetPointOnDragPlane(point)) return;
  m_point = point;
  // The result is not checked: m_point goes in holding the plane point, which is meant to stand
  // when no surface is hit.
  SurfacePoint(Pointer()->Ray(), {}, m_point);
  RestOnSurface(*Editor(), created, m_point, CanSelect());
}

void SceneViewImpl::RecordUndo() {
  if (Editor() && m_prefabInstance) RecordKeptInstance(*Editor(), m_prefabInstance.Get(), CanSelect());
}

// The item comes from the editor's current drag objects, not from m_dragItem, so call this while
// the drop is being handled.
VornEngine::Task<> SceneViewImpl::LoadAsync() {
  return DropMaterialAsync(QvCommon::InterfaceRef<QvCommon::IQvE>(Editor()), m_project, m_dropTarget,
                           FirstProjectItem(Editor() ? Editor()->DragDrop()->DragObjects() : nullptr));
}

}  // namespace Arbelt::DaRevadi
