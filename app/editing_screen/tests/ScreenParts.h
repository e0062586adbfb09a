#pragma once
// The smallest editing screen the tests and benchmarks drive: a controller, not yet started, with its three button
// templates (a label child, then an icon child) and four laid-out toolbars.

#include "app/editing_screen/PlykitCustom.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tavrin::Testing {

inline VornEngine::UI::Text* TextObject(const char* name, VornEngine::Transform* parent = nullptr) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<VornEngine::UI::RectTransform>();
  if (parent != nullptr) object->Transform()->SetParent(parent, false);
  return object->AddComponent<VornEngine::UI::Text>();
}

inline VornEngine::SceneObject* ButtonTemplate(const char* name) {
  VornEngine::SceneObject* prefab = VornEngine::SceneObject::Create(name);
  prefab->AddComponent<VornEngine::UI::RectTransform>();
  prefab->AddComponent<VornEngine::UI::Button>();
  TextObject("Label", prefab->Transform());
  VornEngine::SceneObject* icon = VornEngine::SceneObject::Create("Icon");
  icon->AddComponent<VornEngine::UI::RectTransform>();
  icon->Transform()->SetParent(prefab->Transform(), false);
  icon->AddComponent<VornEngine::UI::Image>();
  prefab->SetActive(false);
  return prefab;
}

// Inactive, so the caller can set more before its first frame.
inline PlykitCustom* ScreenParts() {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("PlykitCustom");
  object->SetActive(false);
  auto* screen = object->AddComponent<PlykitCustom>();
  screen->ButtonPrefab = ButtonTemplate("Button");
  screen->LowerButtonPrefab = ButtonTemplate("LowerButton");
  screen->BlankPrefab = VornEngine::SceneObject::Create("Blank");
  screen->BlankPrefab->AddComponent<VornEngine::UI::RectTransform>();
  for (auto* bar : {&screen->ToolbarEdit, &screen->ToolbarSelect, &screen->ToolbarUvEdit, &screen->ToolbarMaterial}) {
    *bar = VornEngine::SceneObject::Create("Toolbar");
    (*bar)->AddComponent<VornEngine::UI::RectTransform>();
    (*bar)->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  }
  return screen;
}

}  // namespace Tavrin::Testing
