/*
 * Builds the button through the UI factory and fits its label first, since the icon's layout then
 * depends on whether there is a label to share the space with.
 */
#include "app/editing_screen/ViewButton.h"

#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Tavrin {

VornEngine::UI::Button* ViewButton(VornEngine::UI::RectTransform& parent, const std::string& name,
                                   const std::string& label, VornEngine::Delegate<void()> onClick, const char* icon) {
  namespace UI = VornEngine::UI;
  UI::Button* button = UI::UIFactory::CreateButton(&parent, label);
  button->SceneObject()->SetName(name);
  // An empty delegate, the default, registers no listener.
  if (onClick) button->OnClick().AddListener(onClick);
  UI::Text* text = button->SceneObject()->GetComponentInChildren<UI::Text>(true);
  if (text) ScreenLayout::FitLabel(*text);
  if (icon) {
    UI::Image* image = UI::UIFactory::CreateImage(static_cast<UI::RectTransform*>(button->Transform()));
    image->SceneObject()->SetName("Icon");
    image->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(icon));
    // An empty label counts as none even when its text component exists.
    if (text && !label.empty()) {
      ScreenLayout::StackIconOverLabel(*image, static_cast<UI::RectTransform&>(*text->Transform()));
    } else {
      // An icon alone fills the button, a little inset.
      auto& rect = static_cast<UI::RectTransform&>(*image->Transform());
      // The anchors span the button, so the size is relative to it: -16 about a centred pivot
      // leaves 8 units a side, and a 100 by 60 button gives an 84 by 44 area.
      ScreenLayout::Place(rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
      image->SetPreserveAspect(true);
      image->SetRaycastTarget(false);
    }
  }
  return button;
}

}  // namespace Tavrin
