#pragma once
// Everything that decides how a text is laid out and drawn, as one value: the text components fill it from their
// own members and hand it to TextGenerator. Lengths are canvas units; spacings are in hundredths of the font size
// (em / 100), lineSpacing alone is a factor of the font's line height.

#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Vector4.h"
#include "platform/ui/FontStyles.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/TextAnchor.h"

namespace VornEngine::UI {

class FontFace;

enum class HorizontalTextAlignment { Left, Center, Right, Justified };
enum class VerticalTextAlignment { Top, Middle, Bottom };

// What happens to text past the box: drawn anyway, cut, or cut with "…" where it was cut.
enum class TextOverflowMode { Overflow, Ellipsis, Truncate };

struct TextSettings {
  // ---- Font ----
  std::shared_ptr<FontFace> font;  // none: FontLibrary::Default()
  float fontSize = 14;
  FontStyles fontStyle = FontStyles::Normal;
  Color color = Color::white;
  bool kerning = true;

  // ---- Box ----
  HorizontalTextAlignment horizontalAlignment = HorizontalTextAlignment::Left;
  VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
  bool wordWrap = true;
  // Horizontal overflow matters only without word wrap: a wrapped line never passes the box.
  TextOverflowMode horizontalOverflow = TextOverflowMode::Overflow;
  // Lines that do not fit whole are dropped unless this is Overflow.
  TextOverflowMode verticalOverflow = TextOverflowMode::Overflow;
  Vector4 margins;  // left, top, right, bottom, inside the box
  // The nine anchors as a column and a row; justified text reads as left.
  void SetAlignment(TextAnchor anchor) {
    const int place = static_cast<int>(anchor);
    horizontalAlignment = static_cast<HorizontalTextAlignment>(place % 3);
    verticalAlignment = static_cast<VerticalTextAlignment>(place / 3);
  }
  TextAnchor Alignment() const {
    const int column = horizontalAlignment == HorizontalTextAlignment::Justified ? 0 : static_cast<int>(horizontalAlignment);
    return static_cast<TextAnchor>(static_cast<int>(verticalAlignment) * 3 + column);
  }

  // ---- Spacing ----
  float lineSpacing = 1;
  float characterSpacing = 0;   // after every character
  float wordSpacing = 0;        // after every space, on top of characterSpacing
  float extraLineSpacing = 0;   // between lines, on top of lineSpacing
  float paragraphSpacing = 0;   // after every line break

  // ---- Auto size ----
  // The largest size in [autoSizeMin, autoSizeMax] at which the text fits the box (the minimum when none does);
  // whole sizes when both bounds are whole. Sizes set by <size=N> stay as they are.
  bool autoSize = false;
  float autoSizeMin = 10;
  float autoSizeMax = 40;

  // ---- Markup ----
  bool richText = false;
  RichTextTags richTextTags = RichTextTags::Basic;

  // ---- Pixels ----
  // Canvas units to screen pixels: glyphs are rasterised at fontSize x scaleFactor pixels. Layout does not
  // depend on it.
  float scaleFactor = 1;
};

}  // namespace VornEngine::UI
