/*
 * Puts a named sprite on a row's fifth image, or, when the row has too few images, logs a warning
 * once for the flag the caller passes in.
 */
#include "samples/ui_controls/RowIcon.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"

namespace Arbelt::UIControls {

void ShowRowIcon(VornEngine::SceneObject& row, const std::string& sprite, bool& warned) {
  constexpr std::size_t kIconImage = 4;
  const std::vector<VornEngine::UI::Image*> images = row.GetComponentsInChildren<VornEngine::UI::Image>();
  // Four images still fail, since index 4 needs five. Reordering the template's images changes
  // which one gets the icon.
  if (images.size() <= kIconImage) {
    if (!std::exchange(warned, true)) {
      VornEngine::Debug::LogWarning("The row template \"" + row.Name() + "\" has " + std::to_string(images.size()) +
                                    " images; the icon needs a fifth, so the rows show none.");
    }
    return;
  }
  images[kIconImage]->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(sprite));
}

}  // namespace Arbelt::UIControls
