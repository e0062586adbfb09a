#pragma once
// Resources loaders for pictures under assets/: a PNG or JPEG file loads as a Texture2D, and asked for as a Sprite
// as a full-rect sprite over that same texture with its pivot at the centre.

namespace VornEngine {

// Called by RegisterTextureTypes.
void RegisterImageLoaders();

}  // namespace VornEngine
