/*
 * Runs one ranking pass over the registered handles per update and stores the winner, so
 * GetSelectedAxis answers from that result without testing again. Handles enter and leave through
 * Add and Remove. The extra pass on a window change depends on OnCreate having found both the
 * editor and a window on the same object.
 */
#include "handles/HandrelHitTester.h"

#include <algorithm>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "handles/BaseHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvHandles {

void HandrelHitTester::InitializeIfRequired(QvCommon::RuntimeWindow* window,
                                            VornEngine::Ref<HandrelHitTester>& hitTester) {
  if (hitTester || window == nullptr) return;
  VornEngine::SceneObject* object = window->SceneObject();
  HandrelHitTester* found = object->GetComponent<HandrelHitTester>();
  hitTester = found != nullptr ? found : object->AddComponent<HandrelHitTester>();
}

// ---- Handles ----

void HandrelHitTester::Add(BaseHandle* handle) {
  if (handle == nullptr) return;
  const VornEngine::Ref<BaseHandle> ref(handle);
  if (std::find(m_handles.begin(), m_handles.end(), ref) == m_handles.end()) m_handles.push_back(ref);
}

void HandrelHitTester::Remove(BaseHandle* handle) {
  const VornEngine::Ref<BaseHandle> ref(handle);
  m_handles.erase(std::remove(m_handles.begin(), m_handles.end(), ref), m_handles.end());
}

RuntimeHandleAxis HandrelHitTester::GetSelectedAxis(const BaseHandle* handle) const {
  return handle != nullptr && m_selectedHandle.Get() == handle ? m_selectedAxis : RuntimeHandleAxis::None;
}

// ---- Lifecycle ----

void HandrelHitTester::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (m_editor) {
    m_activeWindowChanged =
        m_editor->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { OnActiveWindowChanged(); });
  }
  m_window = SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  if (!m_window) VornEngine::Debug::LogError("Unable to find window");
}

// The callback captures this, so the subscription must not outlive the tester.
void HandrelHitTester::OnDestroy() { m_activeWindowChanged.Reset(); }

void HandrelHitTester::OnUpdate() { HitTestAll(); }

void HandrelHitTester::OnActiveWindowChanged() {
  if (m_window && m_editor && m_editor->ActiveWindow() == m_window.Get()) HitTestAll();
}

void HandrelHitTester::HitTestAll() {
  // Cleared first, so a pass in which nothing is hit does not keep the winner of the last one.
  m_selectedHandle = nullptr;
  m_selectedAxis = RuntimeHandleAxis::None;
  float best = VornEngine::Mathf::Infinity;
  // A handle may be destroyed while it is registered; it simply takes no part.
  for (const VornEngine::Ref<BaseHandle>& handle : m_handles) {
    if (!handle) continue;
    // Starts at infinity for each handle, so a HitTest that leaves it unwritten ranks as a miss.
    float distance = VornEngine::Mathf::Infinity;
    const RuntimeHandleAxis axis = handle->HitTest(distance);
    // Distances of 8, 5 and 5 in registration order leave the second handle selected.
    if (distance < best) {
      m_selectedAxis = axis;
      m_selectedHandle = handle;
      best = distance;
    }
  }
}

}  // namespace Arbelt::QvHandles
