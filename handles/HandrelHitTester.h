#pragma once
// One per editor window: every frame it asks each handle of the window which part lies under the pointer and
// keeps the single nearest, so exactly one handle owns the pointer. Ranks again at once when its window becomes
// the active one.

#include <vector>

#include "core/InterfaceRef.h"
#include "handles/RuntimeHandleAxis.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {
class IQvE;
class RuntimeWindow;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class BaseHandle;

class HandrelHitTester : public VornEngine::ScriptBehaviour {
 public:
  // ---- Finding ----
  // The tester on the window's object, added when there is none; a live reference is kept.
  static void InitializeIfRequired(QvCommon::RuntimeWindow* window, VornEngine::Ref<HandrelHitTester>& hitTester);

  // ---- Handles ----
  // In registration order, each once.
  virtual void Add(BaseHandle* handle);
  virtual void Remove(BaseHandle* handle);
  // The part under the pointer when the handle won the last ranking, else None.
  virtual RuntimeHandleAxis GetSelectedAxis(const BaseHandle* handle) const;

 protected:
  // ---- Lifecycle ----
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  // A strictly smaller distance wins, so the earlier-registered handle wins a tie and a handle that found
  // nothing (+infinity) never does.
  void HitTestAll();
  void OnActiveWindowChanged();

  std::vector<VornEngine::Ref<BaseHandle>> m_handles;
  VornEngine::Ref<BaseHandle> m_selectedHandle;
  RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_activeWindowChanged;
};

}  // namespace Arbelt::QvHandles
