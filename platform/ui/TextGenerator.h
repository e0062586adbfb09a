#pragma once
// Lays text out in a box: rich-text runs, advances with kerning, word wrap (words longer than a line are
// broken), line height x line spacing, alignment, truncation and ellipsis, auto size; then rasterises the glyphs
// it needs into the faces' atlases and produces quads, lines, caret positions and link rectangles. Layout is in
// canvas units and the same at any scale factor; only the pixels rasterised depend on it.
//
// A generator keeps its buffers, so laying out again allocates only when a text outgrows them. Main thread only.

#include <memory>
#include <string_view>

#include "platform/engine/Rect.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextSettings.h"

namespace VornEngine::UI {

class TextGenerator {
 public:
  TextGenerator();
  ~TextGenerator();
  TextGenerator(const TextGenerator&) = delete;
  TextGenerator& operator=(const TextGenerator&) = delete;

  // ---- Layout ----
  // Lays the text out in box (canvas units, y up) and returns the layout, kept until the next call. Throws
  // FileNotFoundException when the default face is needed and missing.
  const TextLayout& Populate(std::string_view text, const TextSettings& settings, const Rect& box);
  const TextLayout& Layout() const { return m_layout; }

  // ---- Measurement ----
  // The widest line of the text without wrapping, margins included, at settings.fontSize (auto size is not
  // applied). Touches no atlas.
  static float PreferredWidth(std::string_view text, const TextSettings& settings);
  // The height of every line wrapped at the width, margins included.
  static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

 private:
  struct Scratch;
  std::unique_ptr<Scratch> m_scratch;
  TextLayout m_layout;
};

}  // namespace VornEngine::UI
