/*
 * Turns pointer enter and exit into a subscription to the drag service, and passes its broadcasts
 * to a list of receivers. OnCreate finds the runtime and fills that list; entering during a drag
 * that started elsewhere calls DragEnter and subscribes, and exit, drop or destruction
 * unsubscribes. Enter and leave go to this object's own methods, while begin, drag and drop go to
 * the receivers. The default receiving methods only raise the matching public event.
 */
#include "core/DragDropTarget.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

using ::Binding::Sequence;
using VornEngine::UI::PointerEventData;

// The public events and the pointer-over flag are left out too, so the assigned object keeps its
// own subscribers.
DragDropTarget& DragDropTarget::operator=(const DragDropTarget& other) {
  ScriptBehaviour::operator=(other);
  m_dragDropTargetGO = other.m_dragDropTargetGO;
  return *this;
}

void DragDropTarget::OnCreate() {
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  if (!m_editor) {
    VornEngine::Debug::LogError("QvE is null");
    return;
  }
  m_dragDropTargets.clear();
  if (m_dragDropTargetGO) {
    for (IDragDropTarget* target : m_dragDropTargetGO->GetComponents<IDragDropTarget>())
      m_dragDropTargets.emplace_back(target);
    if (m_dragDropTargets.empty()) {
      VornEngine::Debug::LogWarning(
          "dragDropTargetGO does not contains components with IDragDropTarget interface implemented");
    }
  }
  // Falls back to this object both when no other object is set and when the one set has no
  // receivers, so after a successful OnCreate the list holds at least one entry.
  if (m_dragDropTargets.empty()) m_dragDropTargets.emplace_back(static_cast<IDragDropTarget*>(this));
  AwakeOverride();
}

void DragDropTarget::OnDestroy() {
  // Receivers and subscriptions go before the subclass hook runs; the subscribed lambdas capture
  // this and must not outlive it.
  m_dragDropTargets.clear();
  Unsubscribe();
  OnDestroyOverride();
}

IDragDrop* DragDropTarget::Service() const { return m_editor ? m_editor->DragDrop() : nullptr; }

// A drag whose source is this very object is not foreign: it gets neither DragEnter nor a
// subscription here. Without a runtime or a running drag the answer is false.
bool DragDropTarget::IsForeignDragInProgress() const {
  IDragDrop* service = Service();
  return service && service->InProgress() && service->Source() != static_cast<const VornEngine::Object*>(this);
}

void DragDropTarget::OnPointerEnter(PointerEventData& eventData) {
  SetIsPointerOver(true);
  OnPointerEnterOverride(eventData);
  if (!IsForeignDragInProgress()) return;
  // The check above has just proved that the service exists and has items, which makes both
  // dereferences valid.
  DragEnter(*Service()->DragObjects(), eventData);
  Subscribe();
}

void DragDropTarget::OnPointerExit(PointerEventData& eventData) {
  SetIsPointerOver(false);
  OnPointerExitOverride(eventData);
  Unsubscribe();
  // After a completed drop the service has no items left, so a later exit sends no DragLeave.
  if (IsForeignDragInProgress()) DragLeave(eventData);
}

void DragDropTarget::Subscribe() {
  IDragDrop* service = Service();
  m_beginDragConnection = service->BeginDrag().Subscribe([this](PointerEventData& e) { OnBeginDrag(e); });
  m_dragConnection = service->Drag().Subscribe([this](PointerEventData& e) { OnDrag(e); });
  m_dropConnection = service->Drop().Subscribe([this](PointerEventData& e) { OnDrop(e); });
}

void DragDropTarget::Unsubscribe() {
  m_beginDragConnection.Reset();
  m_dragConnection.Reset();
  m_dropConnection.Reset();
}

void DragDropTarget::OnBeginDrag(PointerEventData& eventData) {
  IDragDrop* service = Service();
  if (!service || !service->InProgress()) return;
  for (const auto& target : m_dragDropTargets)
    if (target) target->BeginDrag(*service->DragObjects(), eventData);
}

void DragDropTarget::OnDrag(PointerEventData& eventData) {
  IDragDrop* service = Service();
  if (!service || !service->InProgress()) return;
  for (const auto& target : m_dragDropTargets)
    if (target) target->Drag(*service->DragObjects(), eventData);
}

void DragDropTarget::OnDrop(PointerEventData& eventData) {
  // A drop ends this target's part in the drag; the next one subscribes again through
  // OnPointerEnter.
  Unsubscribe();
  IDragDrop* service = Service();
  if (!service || !service->InProgress()) return;
  for (const auto& target : m_dragDropTargets)
    if (target) target->Drop(*service->DragObjects(), eventData);
}

void DragDropTarget::BeginDrag(const Sequence&, PointerEventData& eventData) { BeginDragEvent.Raise(eventData); }
void DragDropTarget::DragEnter(const Sequence&, PointerEventData& eventData) { DragEnterEvent.Raise(eventData); }
void DragDropTarget::Drag(const Sequence&, PointerEventData& eventData) { DragEvent.Raise(eventData); }
void DragDropTarget::DragLeave(PointerEventData& eventData) { DragLeaveEvent.Raise(eventData); }
void DragDropTarget::Drop(const Sequence&, PointerEventData& eventData) { DropEvent.Raise(eventData); }

}  // namespace Arbelt::QvCommon
