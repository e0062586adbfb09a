/*
 * Turns a window's pointer and activation events into parameterless events that a binding can pass
 * on, and holds the objects dragged over the window. OnCreate finds the window and subscribes the
 * handlers, OnFirstFrame makes sure there is an input component, and OnDestroy lets go of all of
 * it. A drag enters through OnDragEnter and ends in OnDragLeave or OnDrop, which both empty the
 * drag objects.
 */
#include "view_models/View.h"

#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "view_models/ViewBinding.h"
#include "view_models/ViewInput.h"

namespace Arbelt::DaRevadi::Views {

void View::SetDragObjects(Objects value) {
  // Equal objects raise nothing here; the drag handlers raise the event themselves after the call,
  // so there it goes out in either case.
  if (m_dragObjects == value) return;
  m_dragObjects = std::move(value);
  DragObjectsChanged.Raise();
}

QvCommon::IQvE* View::Editor() const {
  // The editor comes from the container, not from the window, yet a view without a window, as
  // after OnDestroy, throws.
  if (!m_window) throw VornEngine::InvalidOperationException("Window is null");
  return QvCommon::IOC::Resolve<QvCommon::IQvE>();
}

void View::ReplaceWith(const Reflection::TypeInfo& type, VornEngine::SceneObject& sceneObject, bool initViewBinding) {
  // Fetched before the new view is added, as a later lookup could meet two views.
  View* existing = sceneObject.GetComponent<View>();
  if (!existing) {
    VornEngine::Debug::Log("View was not found");
    return;
  }
  VornEngine::Ref<Binding::ViewBinding> binding(initViewBinding ? sceneObject.GetComponent<Binding::ViewBinding>()
                                                                : nullptr);
  type.AddComponentTo(sceneObject);
  VornEngine::Object::DestroyImmediate(existing);
  // Runs last, when the old view is gone, so the binding starts on the new one; with
  // initViewBinding false the reference is null and this is skipped.
  if (binding) binding->Initialize();
}

// ---- Engine steps ----

void View::OnCreate() {
  // A window set beforehand wins over the one on the same object.
  if (!m_window) m_window = SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  QvCommon::RuntimeWindow* window = m_window.Get();
  // Only this method stops: a subclass such as ToolsView goes on with its own OnCreate.
  if (!window) {
    VornEngine::Debug::LogWarning("Window is null");
    return;
  }
  m_windowSubscriptions.emplace_back(
      window->DragEnterEvent.Subscribe([this](VornEngine::UI::PointerEventData& pointer) { OnDragEnter(pointer); }));
  m_windowSubscriptions.emplace_back(
      window->DragLeaveEvent.Subscribe([this](VornEngine::UI::PointerEventData& pointer) { OnDragLeave(pointer); }));
  m_windowSubscriptions.emplace_back(
      window->DragEvent.Subscribe([this](VornEngine::UI::PointerEventData& pointer) { OnDrag(pointer); }));
  m_windowSubscriptions.emplace_back(
      window->DropEvent.Subscribe([this](VornEngine::UI::PointerEventData& pointer) { OnDrop(pointer); }));
  m_windowSubscriptions.emplace_back(
      window->Activated.Subscribe([this](QvCommon::RuntimeWindow* sender) { OnActivated(sender); }));
  m_windowSubscriptions.emplace_back(
      window->Deactivated.Subscribe([this](QvCommon::RuntimeWindow* sender) { OnDeactivated(sender); }));
}

void View::OnFirstFrame() {
  // An input component that is already set or present is kept, so none is added twice.
  if (m_baseViewInput) return;
  m_baseViewInput = SceneObject()->GetComponent<ViewInput>();
  if (!m_baseViewInput) m_baseViewInput = SceneObject()->AddComponent<ViewInput>();
}

void View::OnDestroy() {
  // The handlers capture this, so they are disconnected before the members they use are cleared.
  m_windowSubscriptions.clear();
  m_baseViewInput = nullptr;
  m_window = nullptr;
}

// ---- Handlers ----

void View::OnDragEnter(VornEngine::UI::PointerEventData&) {
  SetDragObjects(Editor()->DragDrop()->DragObjects());
  DragObjectsChanged.Raise();
  DragEnter.Raise();
  // Asked after the events, so an answer that a DragEnter listener has just set already counts.
  if (!CanDropExternalObjects()) Editor()->DragDrop()->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void View::OnDragLeave(VornEngine::UI::PointerEventData&) {
  // Raised before the clearing, so listeners can still see which objects are leaving.
  DragLeave.Raise();
  SetDragObjects(nullptr);
  DragObjectsChanged.Raise();
  Editor()->DragDrop()->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void View::OnDrag(VornEngine::UI::PointerEventData&) { Drag.Raise(); }

void View::OnDrop(VornEngine::UI::PointerEventData&) {
  // Listeners read the dropped objects now; after the next step there are none left.
  Drop.Raise();
  SetDragObjects(nullptr);
  DragObjectsChanged.Raise();
}

void View::OnActivated(QvCommon::RuntimeWindow*) { Activated.Raise(); }

void View::OnDeactivated(QvCommon::RuntimeWindow*) { Deactivated.Raise(); }

}  // namespace Arbelt::DaRevadi::Views
