#pragma once
// Picks an RGBA colour: a saturation-value square and a hue strip set the red, green and blue, an alpha strip the
// alpha, a swatch shows the colour and a hex field shows it as "RRGGBBAA" and applies what was typed when the edit
// ends (text that is no colour puts the current one back). Components are passed on as they are, with no
// conversion between linear and gamma. OnColorChanged is raised only by a user's change, never by
// SetColorWithoutNotify. The hue and saturation are kept while the colour is grey or black, so dragging the value
// back up returns to the hue the user had. UIFactory::CreateColorPicker builds it with its parts.

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine {
class Texture2D;
}

namespace VornEngine::UI {

class ColorSquare;
class Graphic;
class InputField;
class RawImage;
class Slider;

class ColorPicker : public UIBehaviour {
 public:
  class ColorChangedEvent : public VornEvent<VornEngine::Color> {};

  // Each slider runs from 0 to 1 and carries a RawImage on its object that shows its strip.
  struct Parts {
    ColorSquare* square = nullptr;
    Slider* hue = nullptr;
    Slider* alpha = nullptr;
    Graphic* swatch = nullptr;
    InputField* hex = nullptr;
  };
  void SetParts(const Parts& parts);

  // A copy takes the colour and the parts over (the copied parts, inside a copied tree) and makes its own strip
  // textures when it is created.
  ColorPicker& operator=(const ColorPicker& other);

  const VornEngine::Color& Color() const { return m_color; }
  void SetColorWithoutNotify(const VornEngine::Color& color);
  ColorChangedEvent& OnColorChanged() { return m_onColorChanged; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Gives the parts this picker's strip textures (made when missing) and listens to them.
  void Attach();
  void OnSquareChanged(Vector2 saturationValue);
  void OnHueChanged(float hue);
  void OnAlphaChanged(float alpha);
  void OnHexEndEdit(const std::string& text);
  void TakeColor(const VornEngine::Color& color);
  void ShowUserChange(const VornEngine::Color& before);
  void ShowColor();
  void Listen(bool listen);

  VornEngine::Color m_color = VornEngine::Color::white;
  float m_hue = 0.0f;
  float m_saturation = 0.0f;
  float m_value = 1.0f;
  Ref<ColorSquare> m_square;
  Ref<Slider> m_hueSlider;
  Ref<Slider> m_alphaSlider;
  Ref<Graphic> m_swatch;
  Ref<InputField> m_hex;
  Ref<Texture2D> m_squareTexture;
  Ref<Texture2D> m_hueTexture;
  Ref<Texture2D> m_alphaTexture;
  ColorChangedEvent m_onColorChanged;
};

}  // namespace VornEngine::UI
