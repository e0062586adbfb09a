#include "app/editing_screen/ModalBackdrop.h"

#include "platform/engine/Color.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

namespace UI = VornEngine::UI;

void ModalBackdrop::Attach(VornEngine::SceneObject& dialog) {
  VornEngine::SceneObject* shade = VornEngine::SceneObject::Create(dialog.Name() + "Backdrop");
  auto* rect = shade->AddComponent<UI::RectTransform>();
  rect->SetParent(dialog.Transform()->Parent(), false);
  // Seen through, but a press on it stops there.
  auto* image = shade->AddComponent<UI::Image>();
  image->SetColor(VornEngine::Color::clear);
  image->SetRaycastTarget(true);
  shade->SetActive(false);
  auto* kept = dialog.AddComponent<ModalBackdrop>();
  kept->backdrop = shade;
  if (dialog.ActiveInHierarchy()) kept->OnEnable();
}

void ModalBackdrop::OnEnable() {
  VornEngine::SceneObject* shade = backdrop.Get();
  if (shade == nullptr) return;
  // The screen's builders move their views about after building them: the backdrop follows the dialog.
  VornEngine::Transform* parent = Transform()->Parent();
  if (shade->Transform()->Parent() != parent) shade->Transform()->SetParent(parent, false);
  auto* rect = static_cast<UI::RectTransform*>(shade->Transform());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  // Over every control the parent holds, a dialog shown later over this one.
  shade->Transform()->SetAsLastSibling();
  Transform()->SetAsLastSibling();
  shade->SetActive(true);
}

void ModalBackdrop::OnDisable() {
  if (VornEngine::SceneObject* shade = backdrop.Get()) shade->SetActive(false);
}

}  // namespace Tavrin
