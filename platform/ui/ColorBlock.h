#pragma once
// The tints a selectable shows in each of its states, how strongly and how fast. A value: copy, change, set back.

#include "platform/engine/Color.h"

namespace VornEngine::UI {

class ColorBlock {
 public:
  // ---- State colours ----
  const Color& NormalColor() const { return m_normalColor; }
  void SetNormalColor(const Color& color) { m_normalColor = color; }
  const Color& HighlightedColor() const { return m_highlightedColor; }
  void SetHighlightedColor(const Color& color) { m_highlightedColor = color; }
  const Color& PressedColor() const { return m_pressedColor; }
  void SetPressedColor(const Color& color) { m_pressedColor = color; }
  const Color& SelectedColor() const { return m_selectedColor; }
  void SetSelectedColor(const Color& color) { m_selectedColor = color; }
  const Color& DisabledColor() const { return m_disabledColor; }
  void SetDisabledColor(const Color& color) { m_disabledColor = color; }

  // ---- Strength and speed ----
  // Scales every state colour; kept in 0..1 (a value outside is clamped, not finite ignored).
  float ColorMultiplier() const { return m_colorMultiplier; }
  void SetColorMultiplier(float multiplier);
  // Seconds a change of state takes to fade in; negative or not finite counts as 0.
  float FadeDuration() const { return m_fadeDuration; }
  void SetFadeDuration(float seconds);

  static ColorBlock DefaultColorBlock() { return ColorBlock(); }

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;

 private:
  Color m_normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color m_highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color m_pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color m_selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float m_colorMultiplier = 1.0f;
  float m_fadeDuration = 0.1f;
};

}  // namespace VornEngine::UI
