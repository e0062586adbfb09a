#pragma once
// Turns the window pointer into the drag calls of the handle on the same object: a press of pointer 0 with at most
// one finger down begins a drag, its release or a second finger ends it, and the tools' unit snapping is handed
// to the handle in every frame of a drag.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class BaseHandle;

class BaseHandleInput : public VornEngine::ScriptBehaviour {
 public:
  // ---- Binding ----
  // Named apart from the engine object's own Handle().
  BaseHandle* GetHandle() const { return m_handle.Get(); }
  virtual void SetHandle(BaseHandle* handle);

 protected:
  // ---- Engine steps ----
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  // ---- Actions ----
  virtual bool BeginDragAction() const;
  virtual bool EndDragAction() const;
  virtual bool UnitSnappingAction() const;

  QvCommon::IQvE* Editor() const { return m_editor.Get(); }

 private:
  void TakeEditor();

  VornEngine::Ref<BaseHandle> m_handle;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::QvHandles
