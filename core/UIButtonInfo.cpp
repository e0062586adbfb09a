/*
 * Builds button records from templates and keeps them in step with the caller's callbacks. A press
 * travels from the control through the bound listener to ClickErrorMessage, which either runs the
 * action or shows the toast. Visibility is pulled, not pushed: Show is asked only when
 * ToggleVisibility runs, so a new copy keeps its initial active state until then.
 */
#include "core/UIButtonInfo.h"

#include <utility>

#include "core/Toast.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Arbelt::QvCommon {

namespace {

// The template's copy, made a child of the parent where it stands in the world.
VornEngine::SceneObject* Instantiate(const VornEngine::SceneObject* prefab, VornEngine::Transform* parent) {
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(prefab);
  if (parent != nullptr) copy->Transform()->SetParent(parent, true);
  return copy;
}

}  // namespace

// ---- Construction ----

std::shared_ptr<UIButtonInfo> UIButtonInfo::CreateSpacer(const VornEngine::SceneObject* prefab,
                                                         VornEngine::Transform* parent, ShowButton show) {
  auto info = std::make_shared<UIButtonInfo>();
  info->Go = Instantiate(prefab, parent);
  info->Show = std::move(show);
  return info;
}

std::shared_ptr<UIButtonInfo> UIButtonInfo::CreateButton(const VornEngine::SceneObject* prefab,
                                                         VornEngine::Sprite* icon, const std::string& label,
                                                         VornEngine::Transform* parent, ShowButton show,
                                                         CanClick canClick, ButtonClick click,
                                                         std::string errorMessage) {
  auto info = std::make_shared<UIButtonInfo>();
  VornEngine::SceneObject* go = Instantiate(prefab, parent);
  info->Go = go;
  info->UiButton = go->GetComponent<VornEngine::UI::Button>();
  // Templates carry their own placement; under a toolbar every button sits where the layout puts it.
  VornEngine::Transform* transform = go->Transform();
  // Must follow the parenting, which kept the world pose and so left compensating local values;
  // these three lines overwrite them.
  transform->SetLocalScale(VornEngine::Vector3::one);
  transform->SetLocalPosition(VornEngine::Vector3::zero);
  transform->SetLocalEulerAngles(VornEngine::Vector3::zero);
  if (auto* text = go->GetComponentInChildren<VornEngine::UI::Text>(true)) text->SetText(label);
  // Without an icon the template's own picture stays, and no second child is needed.
  if (icon != nullptr) {
    if (auto* image = transform->GetChild(1)->SceneObject()->GetComponent<VornEngine::UI::Image>()) {
      image->SetSprite(icon);
    }
  }
  info->Show = std::move(show);
  info->Click = std::move(click);
  info->CanButtonClick = std::move(canClick);
  info->ErrorMessage = std::move(errorMessage);
  // Has to come after Click and UiButton are set: AddListener tests both and would otherwise
  // register nothing.
  info->AddListener();
  return info;
}

// ---- Listening ----

void UIButtonInfo::AddListener() {
  if (Click && UiButton) UiButton->OnClick().AddListener(Listener());
}

void UIButtonInfo::RemoveListener() {
  // Removal works with a newly built listener because it equals the one added. Click must still be
  // set here; emptying it first would leave the old listener registered.
  if (Click && UiButton) UiButton->OnClick().RemoveListener(Listener());
}

VornEngine::UI::Button::ButtonClickedEvent::Listener UIButtonInfo::Listener() {
  return VornEngine::UI::Button::ButtonClickedEvent::Listener::Bind(shared_from_this(),
                                                                   &UIButtonInfo::ClickErrorMessage);
}

// ---- Refreshing and clicking ----

void UIButtonInfo::ToggleVisibility() {
  // A shown button stays pressable: a click it may not act on explains why in a toast instead.
  if (UiButton && CanButtonClick) UiButton->SetInteractable(true);
  if (Show && Go) Go->SetActive(Show());
}

void UIButtonInfo::ClickErrorMessage() {
  // The test is asked at the moment of the press. A missing test counts as a refusal, so the
  // action then never runs and the message is shown instead.
  if (CanButtonClick && CanButtonClick()) {
    if (Click) Click();
  } else if (!ErrorMessage.empty()) {
    Toast::ShowToast(ErrorMessage);
  }
}

}  // namespace Arbelt::QvCommon
