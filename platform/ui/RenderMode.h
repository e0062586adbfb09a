#pragma once
// How a canvas is placed: over the screen in pixels, in front of a camera, or as an object in the world. Stored.

namespace VornEngine::UI {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

}  // namespace VornEngine::UI
