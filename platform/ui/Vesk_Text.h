#pragma once
// The text package's text: the base of its UI text (TyxoVui) and of the world-space label (TextLabel3D). Laid
// out by the same engine as the toolkit's text, with the package's extended markup (<u>, <s>, <link>).
//
// Drawn: size, the bold, italic, underline, strikethrough and case styles, colour, alignment, wrapping, overflow
// (overflow, ellipsis, truncate; masking drops lines past the rectangle as truncate does; the other modes draw
// as overflow), character, word, line and paragraph spacing, margins and auto size. The other members are kept
// and returned.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector4.h"
#include "platform/ui/FontStyles.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/TextLabelState.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "platform/ui/VeskTextOptions.h"

namespace VornEngine::UI {

class Vesk_Text : public MaskableGraphic, public ILayoutElement {
 public:
  // ---- Content ----
  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  // Null is the default face.
  Vesk_FontAsset* Font() const { return m_font.Get(); }
  void SetFont(Vesk_FontAsset* font);
  bool RichText() const { return m_richText; }
  void SetRichText(bool value);

  // ---- Character ----
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);  // not finite or not above 0: ArgumentException
  FontStyles FontStyle() const { return m_fontStyle; }
  void SetFontStyle(FontStyles style);
  // The colour's alpha.
  float Alpha() const { return Color().a; }
  void SetAlpha(float alpha);
  bool EnableAutoSizing() const { return m_enableAutoSizing; }
  void SetEnableAutoSizing(bool value);
  float FontSizeMin() const { return m_fontSizeMin; }
  void SetFontSizeMin(float size);
  float FontSizeMax() const { return m_fontSizeMax; }
  void SetFontSizeMax(float size);

  // ---- Spacing (hundredths of the font size; line spacing adds to the line height the same way) ----
  float CharacterSpacing() const { return m_characterSpacing; }
  void SetCharacterSpacing(float value);
  float WordSpacing() const { return m_wordSpacing; }
  void SetWordSpacing(float value);
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float value);
  float ParagraphSpacing() const { return m_paragraphSpacing; }
  void SetParagraphSpacing(float value);

  // ---- Paragraph ----
  HorizontalAlignmentOptions HorizontalAlignment() const { return m_horizontalAlignment; }
  void SetHorizontalAlignment(HorizontalAlignmentOptions value);
  VerticalAlignmentOptions VerticalAlignment() const { return m_verticalAlignment; }
  void SetVerticalAlignment(VerticalAlignmentOptions value);
  // The horizontal value plus the vertical one; setting splits it back.
  TextAlignmentOptions Alignment() const;
  void SetAlignment(TextAlignmentOptions value);
  bool EnableWordWrapping() const { return m_enableWordWrapping; }
  void SetEnableWordWrapping(bool value);
  TextOverflowModes OverflowMode() const { return m_overflowMode; }
  void SetOverflowMode(TextOverflowModes mode);
  // Left, top, right, bottom, inside the rectangle.
  const Vector4& Margin() const { return m_margin; }
  void SetMargin(const Vector4& margin);

  // ---- Kept and returned ----
  bool EnableKerning() const { return m_enableKerning; }
  void SetEnableKerning(bool value);
  bool ExtraPadding() const { return m_extraPadding; }
  void SetExtraPadding(bool value) { m_extraPadding = value; }
  bool IsRightToLeftText() const { return m_isRightToLeftText; }
  void SetIsRightToLeftText(bool value) { m_isRightToLeftText = value; }
  bool EnableVertexGradient() const { return m_enableVertexGradient; }
  void SetEnableVertexGradient(bool value) { m_enableVertexGradient = value; }
  const VertexGradient& ColorGradient() const { return m_colorGradient; }
  void SetColorGradient(const VertexGradient& gradient) { m_colorGradient = gradient; }
  Object* ColorGradientPreset() const { return m_colorGradientPreset.Get(); }
  void SetColorGradientPreset(Object* preset) { m_colorGradientPreset = preset; }
  Object* SpriteAsset() const { return m_spriteAsset.Get(); }
  void SetSpriteAsset(Object* asset) { m_spriteAsset = asset; }
  Object* StyleSheet() const { return m_styleSheet.Get(); }
  void SetStyleSheet(Object* sheet) { m_styleSheet = sheet; }
  VornEngine::UI::FontWeight FontWeight() const { return m_fontWeight; }
  void SetFontWeight(VornEngine::UI::FontWeight weight) { m_fontWeight = weight; }
  bool ParseCtrlCharacters() const { return m_parseCtrlCharacters; }
  void SetParseCtrlCharacters(bool value) { m_parseCtrlCharacters = value; }
  TextureMappingOptions HorizontalMapping() const { return m_horizontalMapping; }
  void SetHorizontalMapping(TextureMappingOptions value) { m_horizontalMapping = value; }
  TextureMappingOptions VerticalMapping() const { return m_verticalMapping; }
  void SetVerticalMapping(TextureMappingOptions value) { m_verticalMapping = value; }
  TextRenderFlags RenderMode() const { return m_renderMode; }
  void SetRenderMode(TextRenderFlags value) { m_renderMode = value; }
  VertexSortingOrder GeometrySortingOrder() const { return m_geometrySortingOrder; }
  void SetGeometrySortingOrder(VertexSortingOrder value) { m_geometrySortingOrder = value; }
  bool IsTextObjectScaleStatic() const { return m_isTextObjectScaleStatic; }
  void SetIsTextObjectScaleStatic(bool value) { m_isTextObjectScaleStatic = value; }

  // ---- Measurement and links (canvas units) ----
  // The layout in the rectangle, made again now when anything changed.
  const TextLayout& Layout();
  // Lays the text out now, so that sizes and links read at once.
  void ForceMeshUpdate();
  float PreferredWidthOf(std::string_view text) const;
  // The link under a screen point (event camera null for overlays), or -1. Only ids are reported: opening one is
  // the caller's decision.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* eventCamera);
  // Link i's id; ArgumentOutOfRangeException outside the links.
  const std::string& LinkId(int index);

  VornEngine::Texture* MainTexture() const override { return m_label.FirstTexture(); }
  VornEngine::Material* DefaultMaterial() const override;
  bool IsGeometryStale() const override { return m_label.IsStale(); }

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 protected:
  Vesk_Text();
  void OnPopulateMesh(VertexHelper& helper) override;
  // Pixels per canvas unit for rasterising; the canvas's scale factor for UI text.
  virtual float PixelScale() const;
  void Changed();

 private:
  TextSettings Settings() const;
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }

  std::string m_text;
  Ref<Vesk_FontAsset> m_font;
  bool m_richText = true;
  float m_fontSize = 36;
  FontStyles m_fontStyle = FontStyles::Normal;
  bool m_enableAutoSizing = false;
  float m_fontSizeMin = 18;
  float m_fontSizeMax = 72;
  float m_characterSpacing = 0;
  float m_wordSpacing = 0;
  float m_lineSpacing = 0;
  float m_paragraphSpacing = 0;
  HorizontalAlignmentOptions m_horizontalAlignment = HorizontalAlignmentOptions::Left;
  VerticalAlignmentOptions m_verticalAlignment = VerticalAlignmentOptions::Top;
  bool m_enableWordWrapping = true;
  TextOverflowModes m_overflowMode = TextOverflowModes::Overflow;
  Vector4 m_margin;
  bool m_enableKerning = true;
  bool m_extraPadding = false;
  bool m_isRightToLeftText = false;
  bool m_enableVertexGradient = false;
  VertexGradient m_colorGradient;
  Ref<Object> m_colorGradientPreset;
  Ref<Object> m_spriteAsset;
  Ref<Object> m_styleSheet;
  VornEngine::UI::FontWeight m_fontWeight = VornEngine::UI::FontWeight::Regular;
  bool m_parseCtrlCharacters = true;
  TextureMappingOptions m_horizontalMapping = TextureMappingOptions::Character;
  TextureMappingOptions m_verticalMapping = TextureMappingOptions::Character;
  TextRenderFlags m_renderMode = TextRenderFlags::Render;
  VertexSortingOrder m_geometrySortingOrder = VertexSortingOrder::Normal;
  bool m_isTextObjectScaleStatic = false;
  TextLabelState m_label;
};

}  // namespace VornEngine::UI
