#pragma once
// The component on a window that turns what happens to the window into parameterless events the binding layer
// attaches to: the keyboard commands (raised by ViewInput), drags of objects entering, moving over, leaving and
// dropping on the window, and the window's activation. Views never call editor services beyond drag and drop.

#include "core/IDragDrop.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::DaRevadi::Views {

class ViewInput;

class View : public VornEngine::ScriptBehaviour {
 public:
  using Objects = QvCommon::DragItems;

  View() = default;
  // The window subscriptions belong to this instance alone.
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // ---- Events ----
  VornEngine::Event<> SelectAll;
  VornEngine::Event<> Duplicate;
  VornEngine::Event<> Delete;
  VornEngine::Event<> DragEnter;
  VornEngine::Event<> DragLeave;
  VornEngine::Event<> Drag;
  VornEngine::Event<> Drop;
  VornEngine::Event<> DragObjectsChanged;
  VornEngine::Event<> Activated;
  VornEngine::Event<> Deactivated;

  // ---- Drag state ----
  // Null when nothing is dragged over the window. A new reference raises DragObjectsChanged.
  const Objects& DragObjects() const { return m_dragObjects; }
  void SetDragObjects(Objects value);
  virtual bool CanDropExternalObjects() const { return m_canDropObjects; }
  virtual void SetCanDropExternalObjects(bool value) { m_canDropObjects = value; }

  // ---- Replacing ----
  // With initViewBinding the object's view binding is initialised again afterwards, so that it binds to the new view.
  static void ReplaceWith(const Reflection::TypeInfo& type, VornEngine::SceneObject& sceneObject, bool initViewBinding);
  template <class T>
  static void ReplaceWith(VornEngine::Component& component, bool initViewBinding) {
    ReplaceWith(Reflection::TypeOf<T>(), *component.SceneObject(), initViewBinding);
  }

  // ---- Scene data ----
  VornEngine::Ref<ViewInput> m_baseViewInput;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;

 protected:
  bool IsDraggingOver() const { return m_isDragging; }
  void SetIsDraggingOver(bool value) { m_isDragging = value; }
  ViewInput* GetViewInput() const { return m_baseViewInput.Get(); }
  QvCommon::RuntimeWindow* Window() const { return m_window.Get(); }
  // The host window's editor; no window throws InvalidOperationException "Window is null".
  QvCommon::IQvE* Editor() const;

  // ---- Handlers ----
  virtual void OnDragEnter(VornEngine::UI::PointerEventData& pointer);
  virtual void OnDragLeave(VornEngine::UI::PointerEventData& pointer);
  virtual void OnDrag(VornEngine::UI::PointerEventData& pointer);
  virtual void OnDrop(VornEngine::UI::PointerEventData& pointer);
  virtual void OnActivated(QvCommon::RuntimeWindow* sender);
  virtual void OnDeactivated(QvCommon::RuntimeWindow* sender);

  // ---- Engine steps ----
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Objects m_dragObjects;
  bool m_canDropObjects = false;
  bool m_isDragging = false;
  std::vector<VornEngine::ScopedConnection> m_windowSubscriptions;
};

}  // namespace Arbelt::DaRevadi::Views
