/*
 * Turns two window manager events into SetUp calls for windows of the subclass's type.
 * OnEditorExist subscribes, and closing the editor or destroying the extension drops both
 * subscriptions, whichever comes first.
 */
#include "samples/editor_examples/WindowSetupExtension.h"

#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IWindowManager;

void WindowSetupExtension::OnEditorExist() {
  EditorExtension::OnEditorExist();
  auto* windows = Arbelt::QvCommon::IOC::Resolve<IWindowManager>();
  if (windows == nullptr) return;
  // Windows already open are not visited here; they wait for the next layout event.
  m_afterLayout = windows->AfterLayout().Subscribe(
      VornEngine::Delegate<void(IWindowManager*)>::Bind(this, &WindowSetupExtension::OnAfterLayout));
  m_windowCreated = windows->WindowCreated().Subscribe(
      VornEngine::Delegate<void(VornEngine::Transform*)>::Bind(this, &WindowSetupExtension::OnWindowCreated));
}

void WindowSetupExtension::OnAfterLayout(IWindowManager* windows) {
  if (windows == nullptr) return;
  for (VornEngine::Transform* content : windows->GetWindows(WindowTypeName()))
    if (content != nullptr) SetUp(*content);
}

void WindowSetupExtension::OnWindowCreated(VornEngine::Transform* content) {
  auto* windows = Arbelt::QvCommon::IOC::Resolve<IWindowManager>();
  if (content == nullptr || windows == nullptr) return;
  // Only the subclass's name is lowered, so "Hierarchy" matches a window whose reported type name
  // is "hierarchy".
  if (windows->GetWindowTypeName(content) != Formats::CultureText::ToLowerInvariant(WindowTypeName())) return;
  SetUp(*content);
}

void WindowSetupExtension::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  Unsubscribe();
}

void WindowSetupExtension::OnDestroy() {
  // Unsubscribing comes before the base teardown, so no event reaches a half-destroyed extension.
  // A repeat after OnEditorClosed finds the connections already reset.
  Unsubscribe();
  EditorExtension::OnDestroy();
}

void WindowSetupExtension::Unsubscribe() {
  m_afterLayout.Reset();
  m_windowCreated.Reset();
}

}  // namespace Tavrin::Samples
