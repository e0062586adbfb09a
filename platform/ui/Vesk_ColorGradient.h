#pragma once
// The text package's colour-gradient preset: how its four corner colours spread over each character. Data only:
// texts take their gradient from their own vertex colours.

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/ui/VeskTextOptions.h"

namespace VornEngine::UI {

class Vesk_ColorGradient : public DataAsset {
 public:
  // Public only for the engine's type factory.
  Vesk_ColorGradient() = default;

  UI::ColorMode ColorMode() const { return m_colorMode; }
  void SetColorMode(UI::ColorMode mode) { m_colorMode = mode; }
  const Color& TopLeft() const { return m_topLeft; }
  void SetTopLeft(const Color& color) { m_topLeft = color; }
  const Color& TopRight() const { return m_topRight; }
  void SetTopRight(const Color& color) { m_topRight = color; }
  const Color& BottomLeft() const { return m_bottomLeft; }
  void SetBottomLeft(const Color& color) { m_bottomLeft = color; }
  const Color& BottomRight() const { return m_bottomRight; }
  void SetBottomRight(const Color& color) { m_bottomRight = color; }

 private:
  UI::ColorMode m_colorMode = UI::ColorMode::FourCornersGradient;
  Color m_topLeft = Color::white;
  Color m_topRight = Color::white;
  Color m_bottomLeft = Color::white;
  Color m_bottomRight = Color::white;
};

}  // namespace VornEngine::UI
