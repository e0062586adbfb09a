/*
 * Draws each icon with a fresh painter in coordinates from 0 to 1, with y growing upwards, and
 * returns it as a named sprite.
 */
#include "ui_controls/ControlIcons.h"

#include "platform/ui/IconPainter.h"

namespace Arbelt::UIControls {

using VornEngine::UI::IconPainter;
using P = IconPainter::Point;

VornEngine::Sprite* ControlIcons::Close() {
  IconPainter painter;
  constexpr float kWidth = IconPainter::kStroke * 2.2f;
  painter.Line({0.25f, 0.25f}, {0.75f, 0.75f}, kWidth);
  painter.Line({0.25f, 0.75f}, {0.75f, 0.25f}, kWidth);
  return painter.ToSprite("Close");
}

VornEngine::Sprite* ControlIcons::Maximize() {
  IconPainter painter;
  painter.Polyline({{0.2f, 0.22f}, {0.8f, 0.22f}, {0.8f, 0.78f}, {0.2f, 0.78f}}, true, IconPainter::kStroke * 1.6f);
  // Fills the top 0.12 of the frame, from y 0.66 to 0.78, as the title bar.
  painter.Fill({{0.2f, 0.66f}, {0.8f, 0.66f}, {0.8f, 0.78f}, {0.2f, 0.78f}});
  return painter.ToSprite("Maximize");
}

VornEngine::Sprite* ControlIcons::Arrow(Pointing pointing) {
  IconPainter painter;
  switch (pointing) {
    case Pointing::Left:
      painter.Fill({{0.68f, 0.22f}, {0.68f, 0.78f}, {0.3f, 0.5f}});
      return painter.ToSprite("ArrowLeft");
    case Pointing::Right:
      painter.Fill({{0.32f, 0.22f}, {0.32f, 0.78f}, {0.7f, 0.5f}});
      return painter.ToSprite("ArrowRight");
    case Pointing::Down:
      break;
  }
  // Down leaves the switch and is drawn here, so the function returns a sprite on every path. The
  // tip at y 0.3 lies below the base at 0.68.
  painter.Fill({{0.22f, 0.68f}, {0.78f, 0.68f}, {0.5f, 0.3f}});
  return painter.ToSprite("ArrowDown");
}

}  // namespace Arbelt::UIControls
