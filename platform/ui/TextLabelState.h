#pragma once
// What a text component keeps between rebuilds: its generator and the last layout, laid out again only when the
// text, its settings, its box or the pixel scale changed (or a glyph atlas grew under it). Copies start without
// a layout. Shared by the toolkit text and the text package's texts.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Rect.h"
#include "platform/ui/TextGenerator.h"

namespace VornEngine {
class Texture;
}

namespace VornEngine::UI {

class VertexHelper;

class TextLabelState {
 public:
  TextLabelState();
  TextLabelState(const TextLabelState& other);
  TextLabelState& operator=(const TextLabelState& other);

  // Anything the layout depends on changed.
  void MarkDirty() { m_dirty = true; }
  // The layout of the text in the box, made again only when needed.
  const TextLayout& Update(std::string_view text, const TextSettings& settings, const VornEngine::Rect& box);
  // The glyph quads of the last layout as vertices, one texture range per atlas.
  void Fill(VertexHelper& helper) const;
  // The texture of the first atlas the layout uses; null before a layout or for an empty text.
  VornEngine::Texture* FirstTexture() const;
  // An atlas the last layout samples grew since, so its uvs are wrong.
  bool IsStale() const { return m_laidOut && m_generator->Layout().IsStale(); }

 private:
  std::unique_ptr<TextGenerator> m_generator;
  bool m_dirty = true;
  bool m_laidOut = false;
  VornEngine::Rect m_box;
  float m_scaleFactor = 0;
  VornEngine::Color m_color;
};

}  // namespace VornEngine::UI
