#pragma once
// The start screen's controls grown to a finger's size where the canvas's units are too few pixels for it (a small
// phone of many dots per inch): each control at least the given size each way, inside its panel and clear of its
// neighbours. Where the controls already are that large (desktop windows) nothing moves.

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

struct StartScreenFit {
  // How many canvas units a finger's `ScreenLayout::kMinTouchMillimetres` take at this many pixels a unit and dots
  // per inch.
  static float Finger(float pixelsPerUnit, float dpi);
  // The screen's canvas as `BuildStartScene` made it, and the tile template its tiles are copied from.
  static void Apply(VornEngine::UI::RectTransform& canvas, VornEngine::SceneObject& tileTemplate, float finger);
  // Grows a control about its centre to at least the size each way, then moves it back inside its parent where
  // growing took it out.
  static void Grow(VornEngine::UI::RectTransform& control, float finger);
};

}  // namespace Tavrin
