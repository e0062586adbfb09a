/*
 * Keeps one colour in step across a saturation and value square, hue and alpha sliders, a swatch
 * and a hex field, each of them optional. A part's event reaches its handler, which updates the
 * stored colour and ends in ShowUserChange; that redraws all parts and notifies listeners. Hue,
 * saturation and value are stored beside the colour because red, green and blue cannot hold a hue
 * for grey or black. Attach creates the textures and connects the parts, and OnDestroy undoes
 * both.
 */
#include "platform/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/HtmlColor.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/ColorSquare.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"

namespace VornEngine::UI {
namespace {

// Texture sizes in pixels. Positions are divided by size - 1 so that the last pixel reaches
// exactly 1, as in 63 / 63 on a strip.
constexpr int kSquareSize = 32;
constexpr int kStripSize = 64;

// Hue, saturation and value in [0, 1] to red, green and blue.
VornEngine::Color FromHsv(float hue, float saturation, float value, float alpha = 1.0f) {
  // The remainder folds hue 1 back onto hue 0, both red. Hue 0.25 at full saturation and value
  // gives sector 1.5 and fraction 0.5, so case 1 returns (0.5, 1, 0).
  const float sector = std::fmod(hue * 6.0f, 6.0f);
  const float fraction = sector - std::floor(sector);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * fraction);
  const float t = value * (1.0f - saturation * (1.0f - fraction));
  switch (static_cast<int>(sector)) {
    case 0: return {value, t, p, alpha};
    case 1: return {q, value, p, alpha};
    case 2: return {p, value, t, alpha};
    case 3: return {p, q, value, alpha};
    case 4: return {t, p, value, alpha};
    default: return {value, p, q, alpha};
  }
}

Texture2D* NewStripTexture(int width, int height) {
  Texture2D* texture = Texture2D::Create(width, height, TextureFormat::RGBA32, false);
  // Without clamping, filtering at the edges could mix in the opposite end, such as opaque pixels
  // at the transparent end of the alpha strip.
  texture->SetWrapMode(TextureWrapMode::Clamp);
  return texture;
}

void Fill(Texture2D* texture, const std::vector<VornEngine::Color>& pixels) {
  if (!texture) return;
  texture->SetPixels(pixels);
  texture->Apply(false);
}

// Does nothing for a part that is not there or whose object carries no RawImage.
void ShowOn(Component* part, Texture2D* texture) {
  if (!part) return;
  if (auto* image = part->SceneObject()->GetComponent<RawImage>()) image->SetTexture(texture);
}

}  // namespace

void ColorPicker::SetParts(const Parts& parts) {
  // Must come before the new parts are stored: it works through the current references, and parts
  // replaced without it would go on changing this picker.
  Listen(false);
  m_square = parts.square;
  m_hueSlider = parts.hue;
  m_alphaSlider = parts.alpha;
  m_swatch = parts.swatch;
  m_hex = parts.hex;
  Attach();
}

ColorPicker& ColorPicker::operator=(const ColorPicker& other) {
  // The textures are left out on purpose of ownership: each picker destroys its own in OnDestroy,
  // so a shared one would vanish from the other picker.
  UIBehaviour::operator=(other);
  m_color = other.m_color;
  m_hue = other.m_hue;
  m_saturation = other.m_saturation;
  m_value = other.m_value;
  m_square = other.m_square;
  m_hueSlider = other.m_hueSlider;
  m_alphaSlider = other.m_alphaSlider;
  m_swatch = other.m_swatch;
  m_hex = other.m_hex;
  m_onColorChanged = other.m_onColorChanged;
  return *this;
}

// A copy has its parts but neither textures nor listeners yet; a picker given its parts already has both.
void ColorPicker::OnCreate() {
  UIBehaviour::OnCreate();
  if (!m_squareTexture && (m_square || m_hueSlider || m_alphaSlider || m_swatch || m_hex)) Attach();
}

void ColorPicker::Attach() {
  // Textures are made once and reused when the parts are set again.
  if (!m_squareTexture) m_squareTexture = NewStripTexture(kSquareSize, kSquareSize);
  if (!m_hueTexture) m_hueTexture = NewStripTexture(kStripSize, 1);
  if (!m_alphaTexture) m_alphaTexture = NewStripTexture(kStripSize, 1);
  std::vector<VornEngine::Color> hues(kStripSize);
  // The hue strip does not depend on the colour, so it is filled here once, while the square and
  // the alpha strip are redrawn in ShowColor.
  for (int x = 0; x < kStripSize; ++x) hues[x] = FromHsv(static_cast<float>(x) / (kStripSize - 1), 1.0f, 1.0f);
  Fill(m_hueTexture.Get(), hues);
  ShowOn(m_square.Get(), m_squareTexture.Get());
  ShowOn(m_hueSlider.Get(), m_hueTexture.Get());
  ShowOn(m_alphaSlider.Get(), m_alphaTexture.Get());
  Listen(true);
  ShowColor();
}

void ColorPicker::Listen(bool listen) {
  // Delegates are built afresh on each call, so removal relies on one bound to the same object and
  // method matching the one that was added.
  const auto square = Delegate<void(Vector2)>::Bind(this, &ColorPicker::OnSquareChanged);
  const auto hue = Delegate<void(float)>::Bind(this, &ColorPicker::OnHueChanged);
  const auto alpha = Delegate<void(float)>::Bind(this, &ColorPicker::OnAlphaChanged);
  const auto hex = Delegate<void(std::string)>::Bind(this, &ColorPicker::OnHexEndEdit);
  if (listen) {
    if (ColorSquare* part = m_square.Get()) part->OnValueChanged().AddListener(square);
    if (Slider* part = m_hueSlider.Get()) part->OnValueChanged().AddListener(hue);
    if (Slider* part = m_alphaSlider.Get()) part->OnValueChanged().AddListener(alpha);
    if (InputField* part = m_hex.Get()) part->OnEndEdit().AddListener(hex);
  } else {
    if (ColorSquare* part = m_square.Get()) part->OnValueChanged().RemoveListener(square);
    if (Slider* part = m_hueSlider.Get()) part->OnValueChanged().RemoveListener(hue);
    if (Slider* part = m_alphaSlider.Get()) part->OnValueChanged().RemoveListener(alpha);
    if (InputField* part = m_hex.Get()) part->OnEndEdit().RemoveListener(hex);
  }
}

void ColorPicker::SetColorWithoutNotify(const VornEngine::Color& color) {
  TakeColor(color);
  ShowColor();
}

// The colour exactly as given; hue and saturation follow it only where it has them.
void ColorPicker::TakeColor(const VornEngine::Color& color) {
  m_color = color;
  const float high = std::max({color.r, color.g, color.b});
  const float low = std::min({color.r, color.g, color.b});
  const float range = high - low;
  // Stored before the early returns. Black therefore keeps the old hue and saturation, and grey
  // keeps the old hue, so the square and the hue slider do not jump when the colour passes through
  // them.
  m_value = high;
  if (high <= 0.0f) return;
  if (range <= 0.0f) {
    m_saturation = 0.0f;
    return;
  }
  m_saturation = range / high;
  float hue;
  // The largest channel picks the third of the colour circle and the other two give the offset in
  // it. For (1, 0, 0.5) the result is -0.5, then -0.083 after the division by 6, and 0.917 once
  // wrapped into range.
  if (high == color.r) {
    hue = (color.g - color.b) / range;
  } else if (high == color.g) {
    hue = 2.0f + (color.b - color.r) / range;
  } else {
    hue = 4.0f + (color.r - color.g) / range;
  }
  hue /= 6.0f;
  m_hue = hue < 0.0f ? hue + 1.0f : hue;
}

// Shows the colour the user's change left and tells the listeners when it differs from the one before.
void ColorPicker::ShowUserChange(const VornEngine::Color& before) {
  ShowColor();
  if (m_color != before) m_onColorChanged.Invoke(m_color);
}

// Builds the colour from the stored hue instead of going through TakeColor, so dragging to zero
// saturation or value and back returns to the same hue. Alpha is carried over.
void ColorPicker::OnSquareChanged(Vector2 saturationValue) {
  const VornEngine::Color before = m_color;
  m_saturation = saturationValue.x;
  m_value = saturationValue.y;
  m_color = FromHsv(m_hue, m_saturation, m_value, before.a);
  ShowUserChange(before);
}

void ColorPicker::OnHueChanged(float hue) {
  const VornEngine::Color before = m_color;
  // A hue of 1 is stored as 1 although its colour equals that of 0, so the slider stays at its end
  // instead of jumping to the start.
  m_hue = Mathf::Clamp01(hue);
  m_color = FromHsv(m_hue, m_saturation, m_value, before.a);
  ShowUserChange(before);
}

void ColorPicker::OnAlphaChanged(float alpha) {
  const VornEngine::Color before = m_color;
  m_color.a = Mathf::Clamp01(alpha);
  ShowUserChange(before);
}

void ColorPicker::OnHexEndEdit(const std::string& text) {
  const VornEngine::Color before = m_color;
  VornEngine::Color parsed = m_color;
  // The field shows its digits without the leading sign, so it is added for parsing. Text that
  // does not parse changes nothing, and the redraw below puts the current colour back into the
  // field.
  if (TryParseHtmlString("#" + text, parsed)) TakeColor(parsed);
  ShowUserChange(before);
}

// Every part shows the colour; none of them raises its own change event for it.
void ColorPicker::ShowColor() {
  // Setting without notice breaks the circle in which a part's change calls a handler, which calls
  // ShowColor, which would change the part again.
  if (ColorSquare* square = m_square.Get()) square->SetValueWithoutNotify({m_saturation, m_value});
  if (Slider* hue = m_hueSlider.Get()) hue->SetValueWithoutNotify(m_hue);
  if (Slider* alpha = m_alphaSlider.Get()) alpha->SetValueWithoutNotify(m_color.a);
  if (Graphic* swatch = m_swatch.Get()) swatch->SetColor(m_color);
  if (InputField* hex = m_hex.Get()) hex->SetTextWithoutNotify(ToHtmlStringRGBA(m_color));
  std::vector<VornEngine::Color> square(kSquareSize * kSquareSize);
  for (int y = 0; y < kSquareSize; ++y) {
    for (int x = 0; x < kSquareSize; ++x) {
      // Saturation grows with x and value with y, matching how OnSquareChanged reads the pair. The
      // whole square depends on the hue, so it is refilled each time.
      square[y * kSquareSize + x] =
          FromHsv(m_hue, static_cast<float>(x) / (kSquareSize - 1), static_cast<float>(y) / (kSquareSize - 1));
    }
  }
  Fill(m_squareTexture.Get(), square);
  std::vector<VornEngine::Color> alphas(kStripSize);
  for (int x = 0; x < kStripSize; ++x) {
    alphas[x] = {m_color.r, m_color.g, m_color.b, static_cast<float>(x) / (kStripSize - 1)};
  }
  Fill(m_alphaTexture.Get(), alphas);
}

void ColorPicker::OnDestroy() {
  // Parts can outlive the picker, so their listeners go first; otherwise they would call into a
  // destroyed object.
  Listen(false);
  for (Ref<Texture2D>* texture : {&m_squareTexture, &m_hueTexture, &m_alphaTexture}) {
    if (Texture2D* owned = texture->Get()) Object::Destroy(owned);
    *texture = nullptr;
  }
}

}  // namespace VornEngine::UI
