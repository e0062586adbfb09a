#pragma once
// An editor extension that gives every scene window its own transform handle of type T and, while active, makes
// it that window's custom handle with the custom tool selected. Windows are followed through the window manager;
// without one, the editor's scene window alone gets a handle.

#include <map>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeTool.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "handles/BaseHandle.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DaRevadi {

template <class T>
class CustomHandleExtension : public QvCommon::EditorExtension {
  static_assert(std::is_base_of_v<QvHandles::BaseHandle, T>, "the custom handle is a transform handle");

 public:
  // The handles of all windows that still have one.
  std::vector<T*> Handles() const {
    std::vector<T*> handles;
    for (const auto& [window, handle] : m_windowToHandle)
      if (T* live = handle.Get()) handles.push_back(live);
    return handles;
  }

  virtual bool IsActive() const { return m_isActive; }
  virtual void SetIsActive(bool value) {
    if (m_isActive == value) return;
    m_isActive = value;
    if (value) {
      Activate();
    } else {
      Deactivate();
    }
  }

 protected:
  // A new scene object named after T under the extension's object, kept inactive, holding a T bound to the window.
  virtual T* CreateHandle(QvCommon::RuntimeWindow& window) {
    const Reflection::TypeInfo* type = Reflection::FindTypeOf<T>();
    auto* object = VornEngine::SceneObject::Create(type ? type->Name() : "CustomHandle");
    object->SetActive(false);
    object->Transform()->SetParent(this->Transform(), false);
    T* handle = object->template AddComponent<T>();
    handle->SetWindow(&window);
    return handle;
  }

  virtual void Activate() {
    for (const auto& [element, handle] : m_windowToHandle)
      if (QvCommon::IRuntimeSelectionComponent* selection = SelectionOf(handle.Get()))
        selection->SetCustomHandle(handle.Get());
    SetCurrentTool(QvCommon::RuntimeTool::Custom);
  }

  virtual void Deactivate() {
    for (const auto& [element, handle] : m_windowToHandle) {
      if (!handle) continue;
      handle->SceneObject()->SetActive(false);
      if (QvCommon::IRuntimeSelectionComponent* selection = SelectionOf(handle.Get())) selection->SetCustomHandle(nullptr);
    }
    SetCurrentTool(QvCommon::RuntimeTool::None);
  }

  virtual void SetCurrentTool(QvCommon::RuntimeTool tool) {
    QvCommon::IQvE* editor = this->Editor();
    if (QvCommon::RuntimeTools* tools = editor ? editor->Tools() : nullptr) tools->SetCurrent(tool);
  }

  void OnEditorExist() override {
    QvCommon::EditorExtension::OnEditorExist();
    m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
    if (QvCommon::IWindowManager* wm = m_wm.Get()) {
      m_windowCreated = wm->WindowCreated().Subscribe([this](VornEngine::Transform* element) { AddHandle(element); });
      m_afterLayout = wm->AfterLayout().Subscribe([this](QvCommon::IWindowManager* manager) {
        for (VornEngine::Transform* element : manager->GetWindows()) AddHandle(element);
      });
      m_windowDestroyed =
          wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* element) { RemoveHandle(element); });
      return;
    }
    QvCommon::IQvE* editor = this->Editor();
    if (QvCommon::RuntimeWindow* scene = editor ? editor->GetWindow(QvCommon::RuntimeWindowType::Scene) : nullptr)
      AddHandle(scene->Transform());
  }

  void OnEditorClosed() override {
    QvCommon::EditorExtension::OnEditorClosed();
    Unsubscribe();
  }

  void OnDestroy() override {
    QvCommon::EditorExtension::OnDestroy();
    Unsubscribe();
  }

 private:
  static QvCommon::IRuntimeSelectionComponent* SelectionOf(const T* handle) {
    QvCommon::RuntimeWindow* window = handle ? handle->Window() : nullptr;
    return window ? window->IOCContainer().template Resolve<QvCommon::IRuntimeSelectionComponent>() : nullptr;
  }

  // A window already given its handle keeps it: layouts list every window again.
  void AddHandle(VornEngine::Transform* element) {
    if (!element || m_windowToHandle.contains(element)) return;
    auto* window = element->SceneObject()->template GetComponentInChildren<QvCommon::RuntimeWindow>(true);
    if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) return;
    if (T* handle = CreateHandle(*window)) m_windowToHandle.emplace(element, VornEngine::Ref<T>(handle));
  }

  // The window's selection lets go of the handle before it is destroyed, so it never points at a dead one.
  void RemoveHandle(VornEngine::Transform* element) {
    const auto found = m_windowToHandle.find(element);
    if (found == m_windowToHandle.end()) return;
    const VornEngine::Ref<T> handle = found->second;
    m_windowToHandle.erase(found);
    if (!handle) return;
    QvCommon::IRuntimeSelectionComponent* selection = SelectionOf(handle.Get());
    if (selection && selection->CustomHandle() == handle.Get()) selection->SetCustomHandle(nullptr);
    VornEngine::Object::Destroy(handle->SceneObject());
  }

  void Unsubscribe() {
    m_windowCreated.Reset();
    m_afterLayout.Reset();
    m_windowDestroyed.Reset();
  }

  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  std::map<VornEngine::Transform*, VornEngine::Ref<T>> m_windowToHandle;
  bool m_isActive = false;
  VornEngine::ScopedConnection m_windowCreated;
  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::ScopedConnection m_windowDestroyed;
};

}  // namespace Arbelt::DaRevadi
