#pragma once
// The tree demos show an icon in the fifth image of a row (the row's parts first, in depth-first order). A row
// template with fewer images has no place for it: the icon is left out, and said so once.

#include <string>

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

// Shows the named sprite in the row's fifth active image; with fewer images logs a warning when `warned` is still
// false and sets it.
void ShowRowIcon(VornEngine::SceneObject& row, const std::string& sprite, bool& warned);

}  // namespace Arbelt::UIControls
