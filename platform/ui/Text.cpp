/*
 * Keeps a label's text and formatting and turns them into glyph quads when the mesh is asked for.
 * A setter that sees a new value goes through Changed, which marks the cached layout, the vertices
 * and the layout pass together. Settings gathers the fields into one TextSettings, read by Layout,
 * which feeds the cached label state, and by the preferred size queries, which measure afresh
 * through TextGenerator. OnPopulateMesh brings the layout up to date before it fills the helper.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Exceptions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMaterials.h"
#include "platform/ui/VertexHelper.h"

namespace VornEngine::UI {

// Dark grey, so a new label reads on the default white panels.
Text::Text() : MaskableGraphic(VornEngine::Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1)) {}

void Text::Changed() {
  m_label.MarkDirty();
  SetVerticesDirty();
  SetLayoutDirty();
}

// ---- Content ----

void Text::SetText(std::string text) {
  // An unchanged string leaves the cached layout valid, so nothing is marked; the other setters
  // here skip in the same way.
  if (m_text == text) return;
  m_text = std::move(text);
  Changed();
}

void Text::SetFont(std::shared_ptr<FontFace> font) {
  // Compared by pointer: another FontFace object counts as a change even if it holds the same
  // font.
  if (m_font == font) return;
  m_font = std::move(font);
  Changed();
}

void Text::SetSupportRichText(bool value) {
  if (m_supportRichText == value) return;
  m_supportRichText = value;
  Changed();
}

// ---- Character ----

void Text::SetFontStyle(FontStyle style) {
  if (m_fontStyle == style) return;
  m_fontStyle = style;
  Changed();
}

void Text::SetFontSize(int size) {
  // Tested before any write, so a refused size leaves the label as it was.
  if (size < 1) throw ArgumentException("A font size must be at least 1.", "size");
  if (m_fontSize == size) return;
  m_fontSize = size;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (m_lineSpacing == spacing) return;
  m_lineSpacing = spacing;
  Changed();
}

// ---- Paragraph ----

void Text::SetAlignment(TextAnchor alignment) {
  if (m_alignment == alignment) return;
  m_alignment = alignment;
  Changed();
}

void Text::SetAlignByGeometry(bool value) {
  if (m_alignByGeometry == value) return;
  m_alignByGeometry = value;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (m_horizontalOverflow == mode) return;
  m_horizontalOverflow = mode;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (m_verticalOverflow == mode) return;
  m_verticalOverflow = mode;
  Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
  if (m_resizeTextForBestFit == value) return;
  m_resizeTextForBestFit = value;
  Changed();
}

void Text::SetResizeTextMinSize(int size) {
  // Stored unchecked: TextGenerator::Populate puts the two bounds in order itself and reads a
  // negative one as 0.
  if (m_resizeTextMinSize == size) return;
  m_resizeTextMinSize = size;
  Changed();
}

void Text::SetResizeTextMaxSize(int size) {
  if (m_resizeTextMaxSize == size) return;
  m_resizeTextMaxSize = size;
  Changed();
}

// ---- Measurement ----

TextSettings Text::Settings() const {
  TextSettings s;
  s.font = m_font;
  s.fontSize = static_cast<float>(m_fontSize);
  // The number is carried over as it is, so FontStyles must give 0 to 3 the same meaning; 3 is
  // bold (1) and italic (2) together.
  s.fontStyle = static_cast<FontStyles>(static_cast<int>(m_fontStyle));
  s.color = Color();
  s.SetAlignment(m_alignment);
  // Without wrapping a line may run past the box, since horizontalOverflow is Overflow in both
  // modes and nothing is cut sideways.
  s.wordWrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
  s.horizontalOverflow = TextOverflowMode::Overflow;
  s.verticalOverflow = m_verticalOverflow == VerticalWrapMode::Truncate ? TextOverflowMode::Truncate : TextOverflowMode::Overflow;
  s.lineSpacing = m_lineSpacing;
  s.autoSize = m_resizeTextForBestFit;
  s.autoSizeMin = static_cast<float>(m_resizeTextMinSize);
  s.autoSizeMax = static_cast<float>(m_resizeTextMaxSize);
  s.richText = m_supportRichText;
  s.richTextTags = RichTextTags::Basic;
  const UI::Canvas* canvas = Canvas();
  // Scale 1 stands in when there is no canvas, so such a label can still be measured.
  s.scaleFactor = canvas ? canvas->ScaleFactor() : 1.0f;
  return s;
}

const TextLayout& Text::Layout() { return m_label.Update(m_text, Settings(), GetPixelAdjustedRect()); }

// The label's settings apply in full, so markup in the argument is parsed when rich text is on.
float Text::PreferredWidthOf(std::string_view text) const { return TextGenerator::PreferredWidth(text, Settings()); }

float Text::PreferredWidth() const { return TextGenerator::PreferredWidth(m_text, Settings()); }

float Text::PreferredHeight() const {
  // Wrapping depends on the width, so this answer holds for the rectangle's present width and
  // changes with it.
  return TextGenerator::PreferredHeight(m_text, Settings(), GetPixelAdjustedRect().width);
}

VornEngine::Texture* Text::MainTexture() const { return m_label.FirstTexture(); }

VornEngine::Material* Text::DefaultMaterial() const { return UIMaterials::Text(); }

void Text::OnPopulateMesh(VertexHelper& helper) {
  Layout();
  m_label.Fill(helper);
}

}  // namespace VornEngine::UI
