#pragma once
// The example tests' view of the open Scene windows.

#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/WindowDescriptor.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/RegionSplitType.h"

namespace Tavrin::Samples::Testing {

// Each Scene window's runtime window, in the window manager's order.
inline std::vector<Arbelt::QvCommon::RuntimeWindow*> OpenSceneWindows() {
  std::vector<Arbelt::QvCommon::RuntimeWindow*> windows;
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  for (VornEngine::Transform* content : manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::Scene))
    windows.push_back(content->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::RuntimeWindow>(true));
  return windows;
}

// A content template: a rect holding a runtime window of the type and the components T (a view model), under the
// parent's rect when given.
template <class... T>
VornEngine::SceneObject* WindowContentTemplate(const std::string& name, Arbelt::QvCommon::RuntimeWindowType type,
                                               VornEngine::SceneObject* parent = nullptr) {
  VornEngine::SceneObject* object =
      parent ? VornEngine::SceneObject::Create(name) : VornEngine::SceneObject::CreateTemplate(name);
  auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
  if (parent) rect->SetParent(parent->Transform(), false);
  object->AddComponent<Arbelt::QvCommon::RuntimeWindow>()->SetWindowType(type);
  (object->AddComponent<T>(), ...);
  return object;
}

// Opens a floating window of the type with the content instead of the type's own; its content's transform.
inline VornEngine::Transform* OpenWindowWithContent(const std::string& windowType, VornEngine::SceneObject* content) {
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  auto descriptor = std::make_shared<Arbelt::QvCommon::WindowDescriptor>();
  descriptor->ContentPrefab = content;
  descriptor->MaxWindows = -1;
  manager->OverrideWindow(windowType, descriptor);
  return manager->CreateWindow(windowType, true, Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
}

}  // namespace Tavrin::Samples::Testing
