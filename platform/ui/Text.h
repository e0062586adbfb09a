#pragma once
// The toolkit's text: a string laid out in its rectangle by the text engine and drawn from the font's glyph
// atlas. Changing what it shows or how it is laid out marks its layout too, since its preferred size follows.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/graphics/Font.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLabelState.h"

namespace VornEngine::UI {

class FontFace;

class Text : public MaskableGraphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  Text();

  // ---- Content ----
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  // Null is the default face.
  std::shared_ptr<FontFace> Font() const { return m_font; }
  void SetFont(std::shared_ptr<FontFace> font);
  // ---- Stored only ----
  // The font asset a saved scene names; the text is drawn from Font(), which it does not change.
  VornEngine::Font* FontAsset() const { return m_fontAsset.Get(); }
  void SetFontAsset(VornEngine::Font* font) { m_fontAsset = font; }
  bool SupportRichText() const { return m_supportRichText; }
  void SetSupportRichText(bool value);

  // ---- Character ----
  FontStyle GetFontStyle() const { return m_fontStyle; }
  void SetFontStyle(FontStyle style);
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);  // below 1 is refused with ArgumentException
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float spacing);

  // ---- Paragraph ----
  TextAnchor Alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor alignment);
  bool AlignByGeometry() const { return m_alignByGeometry; }
  void SetAlignByGeometry(bool value);
  HorizontalWrapMode HorizontalOverflow() const { return m_horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return m_verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool ResizeTextForBestFit() const { return m_resizeTextForBestFit; }
  void SetResizeTextForBestFit(bool value);
  int ResizeTextMinSize() const { return m_resizeTextMinSize; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const { return m_resizeTextMaxSize; }
  void SetResizeTextMaxSize(int size);

  // ---- Measurement (canvas units, the same at any scale factor) ----
  // The layout of the text in its rectangle, rebuilt now when anything changed.
  const TextLayout& Layout();
  // The width of another string in this text's font, size and style, unwrapped.
  float PreferredWidthOf(std::string_view text) const;
  VornEngine::Texture* MainTexture() const override;
  VornEngine::Material* DefaultMaterial() const override;
  bool IsGeometryStale() const override { return m_label.IsStale(); }

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;   // the widest line, unwrapped
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;  // every line at the current width
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& helper) override;

 private:
  TextSettings Settings() const;
  void Changed();

  std::string m_text;
  std::shared_ptr<FontFace> m_font;
  Ref<VornEngine::Font> m_fontAsset;
  bool m_supportRichText = true;
  FontStyle m_fontStyle = FontStyle::Normal;
  int m_fontSize = 14;
  float m_lineSpacing = 1;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  bool m_alignByGeometry = false;
  HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
  bool m_resizeTextForBestFit = false;
  int m_resizeTextMinSize = 10;
  int m_resizeTextMaxSize = 40;
  TextLabelState m_label;
};

}  // namespace VornEngine::UI
