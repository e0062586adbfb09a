/*
 * Answers queries on a finished layout by plain scans of its links and atlases, changing nothing.
 */
#include "platform/ui/TextLayout.h"

#include "platform/engine/Exceptions.h"
#include "platform/ui/GlyphAtlas.h"

namespace VornEngine::UI {

// Where rectangles of two links overlap, the lower index wins.
int TextLayout::FindLink(const Vector2& point) const {
  for (std::size_t i = 0; i < links.size(); ++i) {
    for (const Rect& rect : links[i].rects) {
      if (rect.Contains(point)) return static_cast<int>(i);
    }
  }
  return -1;
}

// With two links, 0 and 1 pass; the -1 FindLink returns for a miss throws, so test for it first.
const std::string& TextLayout::LinkId(int index) const {
  if (index < 0 || index >= static_cast<int>(links.size())) {
    throw ArgumentOutOfRangeException("Link index " + std::to_string(index) + " is outside the text's " +
                                          std::to_string(links.size()) + " links",
                                      "index");
  }
  return links[static_cast<std::size_t>(index)].id;
}

// One changed generation is enough; a layout without atlases is never stale.
bool TextLayout::IsStale() const {
  for (const auto& entry : atlases) {
    if (entry.atlas->Generation() != entry.generation) return true;
  }
  return false;
}

}  // namespace VornEngine::UI
