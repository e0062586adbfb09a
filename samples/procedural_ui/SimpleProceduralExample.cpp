/*
 * Fills a dialog panel from code: BuildUI asks the builder for an image and a label, positions
 * each through Place and sets their content, and OnClose answers the Close button. The pizza
 * sprite must be registered before BuildUI runs.
 */
#include "samples/procedural_ui/SimpleProceduralExample.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/RectTransformExtensions.h"
#include "view_models/AutoUI.h"

namespace Tavrin::Samples::ProceduralUI {

namespace {

constexpr const char* kText =
    "Pizza is a flat round of leavened dough topped with tomatoes, cheese and whatever the cook has at hand, "
    "baked quickly in a very hot oven. Its crust should be thin and crisp at the edge and soft in the middle.";

// Puts a part at an offset from the parent's top left corner in a 185 by 185 box. With y going
// down as it gets more negative, the image covers 0 to -185 and the label starts at -200, leaving
// a gap of 15.
void Place(VornEngine::Component& part, VornEngine::Vector2 position) {
  Arbelt::UIControls::RectTransformExtensions::TopLeft(
      *part.SceneObject()->GetComponent<VornEngine::UI::RectTransform>(), position, {185, 185});
}

}  // namespace

void SimpleProceduralExample::BuildUI(Arbelt::DaRevadi::UI::AutoUI* autoUI) {
  if (!autoUI) return;
  auto image = autoUI->Image(false, false);
  Place(*image.control, {5, 0});
  image.control->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("pizza-100"));
  auto label = autoUI->Label(false, false);
  Place(*label.control, {5, -200});
  label.control->SetText(kText);
  // Vertical and horizontal alignment are separate bits of one value, joined as integers and cast
  // back.
  label.control->SetAlignment(static_cast<VornEngine::UI::TextAlignmentOptions>(
      static_cast<int>(VornEngine::UI::VerticalAlignmentOptions::Top) |
      static_cast<int>(VornEngine::UI::HorizontalAlignmentOptions::Justified)));
  label.control->SetOverflowMode(VornEngine::UI::TextOverflowModes::Overflow);
}

void SimpleProceduralExample::OnClose() { VornEngine::Debug::Log("Close"); }

}  // namespace Tavrin::Samples::ProceduralUI
