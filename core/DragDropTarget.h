#pragma once
// The base of every drop target (every editor window is one). While the pointer is over it during a drag it takes
// the service's begin, drag and drop broadcasts and hands them to its receivers: itself, or the drop-target
// components of another object named in the scene.

#include <vector>

#include "core/IDragDropTarget.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"

namespace Arbelt::QvCommon {

class IQvE;

class DragDropTarget : public VornEngine::ScriptBehaviour,
                       public VornEngine::UI::IPointerEnterHandler,
                       public VornEngine::UI::IPointerExitHandler,
                       public IDragDropTarget {
 public:
  // ---- Events (the pointer data only; the items are not passed on) ----
  DragDropEventHander BeginDragEvent;
  DragDropEventHander DragEnterEvent;
  DragDropEventHander DragLeaveEvent;
  DragDropEventHander DragEvent;
  DragDropEventHander DropEvent;

  // ---- Settings ----
  // Receives begin, drag and drop in this target's place when set.
  VornEngine::Ref<VornEngine::SceneObject> m_dragDropTargetGO;

  // ---- State ----
  IQvE* Editor() const { return m_editor.Get(); }
  virtual bool IsPointerOver() const { return m_isPointerOver; }
  virtual void SetIsPointerOver(bool value) { m_isPointerOver = value; }

  // ---- Pointer ----
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

  // ---- Receiving a drag ----
  void BeginDrag(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) override;
  void DragEnter(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) override;
  void Drag(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) override;
  void DragLeave(VornEngine::UI::PointerEventData& eventData) override;
  void Drop(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) override;

 protected:
  DragDropTarget() = default;
  // A clone subscribes to nothing and finds its runtime and receivers itself.
  DragDropTarget& operator=(const DragDropTarget& other);

  // ---- Engine steps ----
  void OnCreate() override;
  void OnDestroy() override;

  // ---- Hooks for subclasses ----
  // Runs only once the runtime was found.
  virtual void AwakeOverride() {}
  virtual void OnDestroyOverride() {}
  virtual void OnPointerEnterOverride(VornEngine::UI::PointerEventData&) {}
  virtual void OnPointerExitOverride(VornEngine::UI::PointerEventData&) {}

 private:
  IDragDrop* Service() const;
  bool IsForeignDragInProgress() const;
  void Subscribe();
  void Unsubscribe();
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData);
  void OnDrag(VornEngine::UI::PointerEventData& eventData);
  void OnDrop(VornEngine::UI::PointerEventData& eventData);

  std::vector<InterfaceRef<IDragDropTarget>> m_dragDropTargets;
  bool m_isPointerOver = false;
  InterfaceRef<IQvE> m_editor;
  VornEngine::ScopedConnection m_beginDragConnection;
  VornEngine::ScopedConnection m_dragConnection;
  VornEngine::ScopedConnection m_dropConnection;
};

}  // namespace Arbelt::QvCommon
