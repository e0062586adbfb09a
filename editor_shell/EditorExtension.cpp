/*
 * Ties an extension's life to the editor's, from creation through opening to closing.
 * m_isInitialized pairs each OnInit with one OnCleanup, whether the close or the destruction comes
 * first.
 */
#include "editor_shell/EditorExtension.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IQvEState.h"
#include "editor_shell/IQvEAppearance.h"
#include "platform/engine/Object.h"

namespace Arbelt::QvCommon {

void EditorExtension::OnCreate() {
  m_qveState = InterfaceRef<IQvEState>(IOC::Resolve<IQvEState>());
  // With no state registered, initialization goes ahead at once instead of waiting.
  if (IQvEState* state = m_qveState.Get(); state && !state->IsCreated()) {
    m_created = state->Created().Subscribe(
        [this](IQvE* editor) { OnEditorCreated(dynamic_cast<VornEngine::Object*>(editor)); });
    return;
  }
  Initialize();
}

void EditorExtension::OnEditorCreated(VornEngine::Object*) { Initialize(); }

void EditorExtension::Initialize() {
  OnInit();
  // Set before OnEditorExist, so IsInitialized is already true if OnEditorOpened runs from there.
  m_isInitialized = true;
  OnEditorExist();
}

void EditorExtension::OnEditorExist() {
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  IQvE* editor = m_editor.Get();
  if (!editor) return;
  m_openedChanged = editor->IsOpenedChanged().Subscribe([this] { OnIsOpenedChanged(); });
  // The event reports changes only, so an editor that is already open is handled here.
  if (editor->IsOpened()) OnEditorOpened();
}

void EditorExtension::OnIsOpenedChanged() {
  IQvE* editor = m_editor.Get();
  if (editor && editor->IsOpened()) {
    OnEditorOpened();
    return;
  }
  // m_created is kept, so another Created event would run Initialize again.
  m_openedChanged.Reset();
  OnEditorClosed();
  if (m_isInitialized) {
    // Cleared before the call, so a destruction set off by OnCleanup does not clean up twice.
    m_isInitialized = false;
    OnCleanup();
  }
}

void EditorExtension::OnDestroy() {
  if (m_isInitialized) {
    m_isInitialized = false;
    OnCleanup();
  }
  m_created.Reset();
  m_openedChanged.Reset();
}

void EditorExtension::RunNextFrame(std::function<void()> action) { StartRoutine(CoRunNextFrame(std::move(action))); }

VornEngine::Routine EditorExtension::CoRunNextFrame(std::function<void()> action) {
  co_yield VornEngine::WaitForEndOfFrame{};
  if (action) action();
}

void EditorExtension::EnableStyling(VornEngine::SceneObject* prefab) {
  auto* appearance = IOC::Resolve<IQvEAppearance>();
  if (!appearance || !prefab) return;
  appearance->ApplyColors(prefab);
  appearance->RegisterPrefab(prefab);
}

}  // namespace Arbelt::QvCommon
