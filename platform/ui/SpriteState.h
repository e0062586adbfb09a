#pragma once
// The sprites a selectable swaps in for its states; the normal state shows the image's own sprite.

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace VornEngine::UI {

class SpriteState {
 public:
  // ---- State sprites ----
  Sprite* HighlightedSprite() const { return m_highlightedSprite.Get(); }
  void SetHighlightedSprite(Sprite* sprite) { m_highlightedSprite = sprite; }
  Sprite* PressedSprite() const { return m_pressedSprite.Get(); }
  void SetPressedSprite(Sprite* sprite) { m_pressedSprite = sprite; }
  Sprite* SelectedSprite() const { return m_selectedSprite.Get(); }
  void SetSelectedSprite(Sprite* sprite) { m_selectedSprite = sprite; }
  Sprite* DisabledSprite() const { return m_disabledSprite.Get(); }
  void SetDisabledSprite(Sprite* sprite) { m_disabledSprite = sprite; }

  friend bool operator==(const SpriteState&, const SpriteState&) = default;

 private:
  Ref<Sprite> m_highlightedSprite;
  Ref<Sprite> m_pressedSprite;
  Ref<Sprite> m_selectedSprite;
  Ref<Sprite> m_disabledSprite;
};

}  // namespace VornEngine::UI
