#pragma once
// The controls' own small pictures, drawn in code with IconPainter: white on transparent, so an image's colour tints
// them, and a button's transition still shows through that colour. Each call draws a new sprite, for a template.

namespace VornEngine {
class Sprite;
}  // namespace VornEngine

namespace Arbelt::UIControls {

class ControlIcons {
 public:
  ControlIcons() = delete;

  enum class Pointing { Left, Right, Down };

  // A cross: closes a tab or a region.
  static VornEngine::Sprite* Close();
  // A window's frame with its title bar: a region fills the dock panel.
  static VornEngine::Sprite* Maximize();
  // A solid triangle: scrolls a strip, or shows a tree row closed (right) or open (down).
  static VornEngine::Sprite* Arrow(Pointing pointing);
};

}  // namespace Arbelt::UIControls
