#include "editor_shell/LayoutExtension.h"

#include <exception>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManagerExt.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using QvCommon::IWindowManager;

void LayoutExtension::OnCreate() {
  m_quitting = VornEngine::Application::Quitting().Subscribe([this] { OnApplicationQuit(); });
  EditorExtension::OnCreate();
}

void LayoutExtension::OnDestroy() {
  EditorExtension::OnDestroy();
  m_quitting.Reset();
}

void LayoutExtension::OnEditorCreated(VornEngine::Object* editor) {
  // The window manager builds its default layout itself: this one only installs the builder.
  m_setLayout = false;
  EditorExtension::OnEditorCreated(editor);
}

void LayoutExtension::OnInit() {
  EditorExtension::OnInit();
  m_wm = QvCommon::InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  if (IWindowManager* wm = m_wm.Get())
    m_afterLayout = wm->AfterLayout().Subscribe([this](IWindowManager* w) { OnAfterLayout(w); });
  m_layoutStorage = QvCommon::InterfaceRef<Models::ILayoutStorageModel>(IOC::Resolve<Models::ILayoutStorageModel>());
  if (m_persitentLayoutName.empty() && m_layoutStorage) m_persitentLayoutName = m_layoutStorage->DefaultLayoutName();
}

void LayoutExtension::OnEditorExist() {
  EditorExtension::OnEditorExist();
  if (IWindowManager* wm = m_wm.Get()) OnRegisterWindows(*wm);
  OverrideDefaultLayout();
  QvCommon::IQvE* editor = IOC::Resolve<QvCommon::IQvE>();
  if (!m_setLayout || !editor || !editor->IsOpened()) return;
  m_wm = QvCommon::InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  IWindowManager* wm = m_wm.Get();
  // Before the manager's first frame the builder installed above is what that frame lays out: a layout set here too
  // made every window twice, the first ones torn down only at the end of that frame.
  const Workspace* workspace = wm ? wm->ActiveWorkspace() : nullptr;
  if (wm && (!workspace || workspace->IsLayoutSet())) wm->SetLayout(Builder(), BuiltInWindowNames::Scene);
}

void LayoutExtension::OverrideDefaultLayout() {
  if (IWindowManager* wm = m_wm.Get())
    wm->OverrideDefaultLayout(Builder(), BuiltInWindowNames::Scene);
}

IWindowManager::LayoutBuilder LayoutExtension::Builder() {
  // The manager keeps the builder after this extension is gone: it then builds the built-in default.
  return [self = VornEngine::Ref<LayoutExtension>(this)](IWindowManager* wm) {
    LayoutExtension* live = self.Get();
    return live ? live->DefaultLayout(*wm) : IWindowManagerExt::GetBuiltInDefaultLayout(*wm);
  };
}

LayoutExtension::Layout LayoutExtension::DefaultLayout(IWindowManager& wm) {
  OnBeforeBuildLayout(wm);
  Models::ILayoutStorageModel* storage = m_layoutStorage.Get();
  if (m_persistentLayout && storage && storage->LayoutExists(m_persitentLayoutName)) {
    // The stored layout comes from the settings file: one that cannot be read counts as one that fails validation.
    Layout saved;
    bool unreadable = false;
    try {
      saved = GetSavedLayoutInfo(wm);
    } catch (const std::exception&) {
      unreadable = true;
    }
    if (saved && wm.ValidateLayout(saved)) return saved;
    if (saved || unreadable) {
      VornEngine::Debug::LogWarning("Saved layout is corrupted. Restoring default layout");
      for (VornEngine::Transform* content : wm.GetWindows()) wm.DestroyWindow(content);
    }
  }
  IWindowManager* current = m_wm.Get();
  return GetLayoutInfo(current ? *current : wm);
}

LayoutExtension::Layout LayoutExtension::GetSavedLayoutInfo(IWindowManager&) {
  Models::ILayoutStorageModel* storage = m_layoutStorage.Get();
  return storage ? storage->LoadLayout(m_persitentLayoutName) : nullptr;
}

LayoutExtension::Layout LayoutExtension::GetLayoutInfo(IWindowManager& wm) {
  return IWindowManagerExt::GetBuiltInDefaultLayout(wm);
}

void LayoutExtension::DeleteLayout() {
  if (Models::ILayoutStorageModel* storage = m_layoutStorage.Get()) storage->DeleteLayout(m_persitentLayoutName);
}

void LayoutExtension::OnAfterLayout(IWindowManager* wm) {
  m_afterLayout.Reset();
  StartRoutine(CoAfterBuildLayout(wm));
}

VornEngine::Routine LayoutExtension::CoAfterBuildLayout(IWindowManager* wm) {
  co_yield nullptr;
  co_yield nullptr;
  if (wm) OnAfterBuildLayout(*wm);
}

void LayoutExtension::SaveLayout() {
  IWindowManager* wm = m_wm.Get();
  Models::ILayoutStorageModel* storage = m_layoutStorage.Get();
  if (m_persistentLayout && wm && storage) storage->SaveLayout(m_persitentLayoutName, wm->GetLayout());
}

void LayoutExtension::OnCleanup() {
  SaveLayout();
  m_afterLayout.Reset();
  m_wm = {};
  m_layoutStorage = {};
  m_setLayout = true;
  EditorExtension::OnCleanup();
}

void LayoutExtension::OnApplicationQuit() {
  if (m_wm) SaveLayout();
}

void LayoutExtension::RegisterWindow(IWindowManager& wm, const std::string& typeName, const std::string& header,
                                     VornEngine::Sprite* icon, VornEngine::SceneObject* prefab, bool isDialog,
                                     int maxWindows) {
  IWindowManagerExt::RegisterWindow(wm, typeName, header, icon, prefab, isDialog, maxWindows);
}

void LayoutExtension::RegisterWindow(IWindowManager& wm, const std::string& typeName, const std::string& header,
                                     VornEngine::Sprite* icon, UIControls::Tab* tabPrefab,
                                     VornEngine::SceneObject* prefab, bool isDialog, int maxWindows) {
  IWindowManagerExt::RegisterWindow(wm, typeName, header, icon, tabPrefab, prefab, isDialog, maxWindows);
}

}  // namespace Arbelt::DaRevadi
