/*
 * Turns the text's members into a laid-out label, its measurements and its mesh. Setters that
 * affect the layout store their value and call Changed, which only marks things stale; the work
 * waits until Layout is called. Settings translates the members into the layout engine's own
 * terms, and drawing, measuring and link lookup all use it, so they agree with each other. The
 * label must be brought up to date through Layout before its mesh or links are read.
 */
#include "platform/ui/Vesk_Text.h"

#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIMaterials.h"
#include "platform/ui/VertexHelper.h"

namespace VornEngine::UI {

Vesk_Text::Vesk_Text() = default;

// The label's layout, the mesh made from it and the sizes reported to parent layouts go stale
// together. A setter for a member that alters the measured size has to end up here, as Set does
// when the value differs.
void Vesk_Text::Changed() {
  m_label.MarkDirty();
  SetVerticesDirty();
  SetLayoutDirty();
}

// ---- Setters that change the layout ----

void Vesk_Text::SetText(std::string text) { Set(m_text, std::move(text)); }
void Vesk_Text::SetFont(Vesk_FontAsset* font) { Set(m_font, Ref<Vesk_FontAsset>(font)); }
void Vesk_Text::SetRichText(bool value) { Set(m_richText, value); }

void Vesk_Text::SetFontSize(float size) {
  // The finite test catches infinity, which is above 0, and NaN, for which the comparison is
  // false. A refused size leaves the old one in place.
  if (!std::isfinite(size) || size <= 0) throw ArgumentException("A font size must be a finite number above 0.", "size");
  Set(m_fontSize, size);
}

void Vesk_Text::SetFontStyle(FontStyles style) { Set(m_fontStyle, style); }

void Vesk_Text::SetAlpha(float alpha) {
  // Red, green and blue carry over. The colour is inherited, not a field of this class, so it goes
  // back through SetColor instead of Set.
  VornEngine::Color color = Color();
  color.a = alpha;
  SetColor(color);
}

void Vesk_Text::SetEnableAutoSizing(bool value) { Set(m_enableAutoSizing, value); }
void Vesk_Text::SetFontSizeMin(float size) { Set(m_fontSizeMin, size); }
void Vesk_Text::SetFontSizeMax(float size) { Set(m_fontSizeMax, size); }
void Vesk_Text::SetCharacterSpacing(float value) { Set(m_characterSpacing, value); }
void Vesk_Text::SetWordSpacing(float value) { Set(m_wordSpacing, value); }
void Vesk_Text::SetLineSpacing(float value) { Set(m_lineSpacing, value); }
void Vesk_Text::SetParagraphSpacing(float value) { Set(m_paragraphSpacing, value); }
void Vesk_Text::SetHorizontalAlignment(HorizontalAlignmentOptions value) { Set(m_horizontalAlignment, value); }
void Vesk_Text::SetVerticalAlignment(VerticalAlignmentOptions value) { Set(m_verticalAlignment, value); }

TextAlignmentOptions Vesk_Text::Alignment() const {
  // Horizontal values lie below 256 and vertical ones start there, so the sum loses nothing.
  // Right, 4, plus Bottom, 1024, is 1028, BottomRight; Justified plus Top is 264, which has no
  // name but still splits back correctly.
  return static_cast<TextAlignmentOptions>(static_cast<int>(m_horizontalAlignment) + static_cast<int>(m_verticalAlignment));
}

void Vesk_Text::SetAlignment(TextAlignmentOptions value) {
  // A converted value names no pair; the alignment stays as it is.
  if (value == TextAlignmentOptions::Converted) return;
  const int v = static_cast<int>(value);
  // The low byte is the horizontal part and the next byte the vertical one: 514 gives 2, Center,
  // and 512, Middle.
  m_horizontalAlignment = static_cast<HorizontalAlignmentOptions>(v & 0xFF);
  m_verticalAlignment = static_cast<VerticalAlignmentOptions>(v & 0xFF00);
  Changed();
}

void Vesk_Text::SetEnableWordWrapping(bool value) { Set(m_enableWordWrapping, value); }
void Vesk_Text::SetOverflowMode(TextOverflowModes mode) { Set(m_overflowMode, mode); }
void Vesk_Text::SetMargin(const Vector4& margin) { Set(m_margin, margin); }
void Vesk_Text::SetEnableKerning(bool value) { Set(m_enableKerning, value); }

// ---- Layout ----

namespace {
HorizontalTextAlignment Horizontal(HorizontalAlignmentOptions h) {
  // There is no default case: a number outside the enumeration leaves the switch and is laid out
  // as Left.
  switch (h) {
    case HorizontalAlignmentOptions::Center:
    case HorizontalAlignmentOptions::Geometry: return HorizontalTextAlignment::Center;
    case HorizontalAlignmentOptions::Right: return HorizontalTextAlignment::Right;
    case HorizontalAlignmentOptions::Justified:
    case HorizontalAlignmentOptions::Flush: return HorizontalTextAlignment::Justified;
    case HorizontalAlignmentOptions::Left: break;
  }
  return HorizontalTextAlignment::Left;
}

VerticalTextAlignment Vertical(VerticalAlignmentOptions v) {
  // The engine's nearest place stands in for Capline and Baseline. The member keeps the value that
  // was set, so the getters still return it.
  switch (v) {
    case VerticalAlignmentOptions::Middle:
    case VerticalAlignmentOptions::Geometry:
    case VerticalAlignmentOptions::Capline: return VerticalTextAlignment::Middle;
    case VerticalAlignmentOptions::Bottom:
    case VerticalAlignmentOptions::Baseline: return VerticalTextAlignment::Bottom;
    case VerticalAlignmentOptions::Top: break;
  }
  return VerticalTextAlignment::Top;
}

TextOverflowMode Overflow(TextOverflowModes mode) {
  switch (mode) {
    case TextOverflowModes::Ellipsis: return TextOverflowMode::Ellipsis;
    case TextOverflowModes::Truncate:
    case TextOverflowModes::Masking: return TextOverflowMode::Truncate;
    default: return TextOverflowMode::Overflow;
  }
}
}  // namespace

TextSettings Vesk_Text::Settings() const {
  TextSettings s;
  // A null font is passed on as a null face. Face throws when its file is missing, so layout,
  // measuring and link lookup can throw as well.
  s.font = m_font ? m_font->Face() : nullptr;
  s.fontSize = m_fontSize;
  s.fontStyle = m_fontStyle;
  s.color = Color();
  s.kerning = m_enableKerning;
  s.horizontalAlignment = Horizontal(m_horizontalAlignment);
  s.verticalAlignment = Vertical(m_verticalAlignment);
  s.wordWrap = m_enableWordWrapping;
  // The package has one overflow mode, so both directions get the same one.
  s.horizontalOverflow = Overflow(m_overflowMode);
  s.verticalOverflow = Overflow(m_overflowMode);
  s.margins = m_margin;
  s.characterSpacing = m_characterSpacing;
  s.wordSpacing = m_wordSpacing;
  s.extraLineSpacing = m_lineSpacing;
  s.paragraphSpacing = m_paragraphSpacing;
  s.autoSize = m_enableAutoSizing;
  s.autoSizeMin = m_fontSizeMin;
  s.autoSizeMax = m_fontSizeMax;
  s.richText = m_richText;
  s.richTextTags = RichTextTags::Extended;
  s.scaleFactor = PixelScale();
  return s;
}

float Vesk_Text::PixelScale() const {
  const UI::Canvas* canvas = Canvas();
  // Without a canvas, one unit counts as one pixel.
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Settings and rectangle are gathered on each call, so a new canvas scale or size reaches the
// label even though no setter here reported it.
const TextLayout& Vesk_Text::Layout() { return m_label.Update(m_text, Settings(), GetPixelAdjustedRect()); }

void Vesk_Text::ForceMeshUpdate() {
  // Needed besides the rebuild: with DontRender, OnPopulateMesh returns before its own Layout
  // call, and links must still be readable.
  Layout();
  RebuildNow();
}

float Vesk_Text::PreferredWidthOf(std::string_view text) const { return TextGenerator::PreferredWidth(text, Settings()); }

// Measured apart from m_label, so a size query leaves the current layout alone.
float Vesk_Text::PreferredWidth() const { return TextGenerator::PreferredWidth(m_text, Settings()); }

float Vesk_Text::PreferredHeight() const {
  // Wrapping makes the height depend on the width, so the rectangle's width must be settled before
  // this is asked.
  return TextGenerator::PreferredHeight(m_text, Settings(), GetPixelAdjustedRect().width);
}

int Vesk_Text::FindIntersectingLink(Vector2 screenPoint, const Camera* eventCamera) {
  const UI::RectTransform* rect = RectTransform();
  Vector2 local;
  // A point that cannot be mapped into the rectangle's space gives the same -1 as no link.
  if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) return -1;
  return Layout().FindLink(local);
}

// The index counts links in the current layout, so one found before a text change may name another
// link or none.
const std::string& Vesk_Text::LinkId(int index) { return Layout().LinkId(index); }

VornEngine::Material* Vesk_Text::DefaultMaterial() const { return UIMaterials::Text(); }

void Vesk_Text::OnPopulateMesh(VertexHelper& helper) {
  if (m_renderMode == TextRenderFlags::DontRender) return;
  // Brings the label up to date first, since Fill takes its vertices from the label.
  Layout();
  m_label.Fill(helper);
}

}  // namespace VornEngine::UI
