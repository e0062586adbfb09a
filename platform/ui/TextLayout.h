#pragma once
// What TextGenerator produces for one text in one box: quads to draw, lines, caret positions per character,
// link rectangles and the sizes a layout needs. Positions are canvas units in the box's space, y up.
// Characters are the text's code points in order, tags included (they take no room), plus one past the last.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace VornEngine::UI {

class FontFace;
class GlyphAtlas;

// One textured quad: a glyph, or a solid stroke (underline, strikethrough) from the atlas's solid block.
struct TextQuad {
  Vector2 min;  // lower left
  Vector2 max;  // upper right
  Vector2 uvMin;
  Vector2 uvMax;
  Color color;
  int atlas = 0;      // index into TextLayout::atlases
  int character = -1; // the character drawn; -1 for strokes and the ellipsis
};

// An atlas the quads sample, kept with its face (which owns it) and the generation the uvs were made for.
struct TextLayoutAtlas {
  std::shared_ptr<FontFace> face;
  GlyphAtlas* atlas = nullptr;
  std::uint64_t generation = 0;
};

struct TextLineInfo {
  int startCharIdx = 0;
  int endCharIdx = 0;  // one past the last character, the line break included
  float topY = 0;
  float height = 0;
  float baseline = 0;
  float width = 0;     // from the first character to the last that is not a space
  bool visible = true; // false when vertical truncation dropped the line
};

struct TextCharacterInfo {
  Vector2 cursorPos;   // the caret before the character: x, and the baseline of its line
  float charWidth = 0; // the advance; 0 for tags and line breaks
  int line = 0;
  std::uint32_t byteIndex = 0;  // where the character starts in the text
  bool visible = true;          // false when cut by truncation or the ellipsis
};

struct TextLinkInfo {
  std::string id;
  std::vector<Rect> rects;  // one per line the link's visible characters cover
};

struct TextLayout {
  std::vector<TextQuad> quads;
  std::vector<TextLayoutAtlas> atlases;
  std::vector<TextLineInfo> lines;
  std::vector<TextCharacterInfo> characters;
  std::vector<TextLinkInfo> links;

  // ---- Metrics ----
  float preferredWidth = 0;   // the widest line without wrapping, margins included
  float preferredHeight = 0;  // every line at the box's width, margins included
  float fontSize = 0;         // the size used (auto size may pick another)
  int visibleLineCount = 0;
  bool truncated = false;     // some characters are not drawn

  // ---- Queries ----
  int LineCount() const { return static_cast<int>(lines.size()); }
  // The link whose rectangles contain the point (the box's space), or -1.
  int FindLink(const Vector2& point) const;
  // Link i's id; ArgumentOutOfRangeException outside 0..links.size()-1. Ids are only reported: opening one is
  // the caller's decision.
  const std::string& LinkId(int index) const;
  // True when an atlas grew since the layout was made, so its uvs point at the wrong pixels.
  bool IsStale() const;
};

}  // namespace VornEngine::UI
