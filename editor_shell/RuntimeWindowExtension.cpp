/*
 * Keeps a map from the content transform of each extended window to its RuntimeWindow, fed by
 * three window manager events. Creation and layout both lead to OnWindowCreated, which filters by
 * type name and consults the map; destruction takes the entry out and runs the cleanup hooks. A
 * subclass that overrides OnInit or OnCleanup has to call these versions, because the
 * subscriptions are made and dropped in them.
 */
#include "editor_shell/RuntimeWindowExtension.h"

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi {

using QvCommon::IWindowManager;

void RuntimeWindowExtension::OnInit() {
  EditorExtension::OnInit();
  m_toRuntimeWindow.clear();
  m_wm = QvCommon::InterfaceRef<IWindowManager>(QvCommon::IOC::Resolve<IWindowManager>());
  IWindowManager* wm = m_wm.Get();
  if (!wm) return;
  m_windowCreated = wm->WindowCreated().Subscribe([this](VornEngine::Transform* c) { OnWindowCreated(c); });
  m_windowDestroyed = wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* c) { OnWindowDestroyed(c); });
  m_afterLayout = wm->AfterLayout().Subscribe([this](IWindowManager* w) { OnAfterLayout(w); });
}

void RuntimeWindowExtension::OnWindowCreated(VornEngine::Transform* content) {
  IWindowManager* wm = m_wm.Get();
  if (!content || !wm) return;
  auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
  // Only the wanted name is lowercased, so a subclass returning "Scene" matches a manager's
  // "scene".
  if (!window || wm->GetWindowTypeName(content) != Formats::CultureText::ToLowerInvariant(WindowTypeName())) return;
  // The manager may report one content twice (made, then listed after the layout): it is extended once.
  if (m_toRuntimeWindow.contains(content)) return;
  // The entry is made before Extend runs, so a repeated report of this content during Extend stops
  // at the check above.
  m_toRuntimeWindow.emplace(content, VornEngine::Ref<QvCommon::RuntimeWindow>(window));
  Extend(*window);
}

void RuntimeWindowExtension::OnAfterLayout(IWindowManager* wm) {
  for (VornEngine::Transform* content : wm->GetWindows(WindowTypeName())) OnWindowCreated(content);
}

void RuntimeWindowExtension::OnWindowDestroyed(VornEngine::Transform* content) {
  const auto found = m_toRuntimeWindow.find(content);
  if (found == m_toRuntimeWindow.end()) return;
  // The reference is copied out because erase invalidates found. If it no longer yields a window,
  // both hooks are skipped.
  VornEngine::Ref<QvCommon::RuntimeWindow> window = found->second;
  m_toRuntimeWindow.erase(found);
  if (QvCommon::RuntimeWindow* live = window.Get()) {
    Cleanup(*live);
    CleanUp(*live);
  }
}

void RuntimeWindowExtension::OnCleanup() {
  m_toRuntimeWindow.clear();
  m_windowCreated.Reset();
  m_windowDestroyed.Reset();
  m_afterLayout.Reset();
  m_wm = {};
  EditorExtension::OnCleanup();
}

}  // namespace Arbelt::DaRevadi
