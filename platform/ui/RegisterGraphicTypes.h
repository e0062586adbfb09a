#pragma once
// Registers the drawn half of the toolkit: graphics, images, texts, masks and mesh effects. Part of
// RegisterUITypes.

namespace VornEngine::UI {

void RegisterGraphicTypes();

}  // namespace VornEngine::UI
