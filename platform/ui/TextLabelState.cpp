/*
 * Caches a text's layout and turns it into vertices. Update decides whether the generator must run
 * again, while Fill and FirstTexture only read the layout it last kept, so Update has to come
 * before them.
 */
#include "platform/ui/TextLabelState.h"

#include "platform/graphics/Texture2D.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/VertexHelper.h"

namespace VornEngine::UI {

TextLabelState::TextLabelState() : m_generator(std::make_unique<TextGenerator>()) {}

// Takes nothing from the source: the copy gets its own generator and starts dirty.
TextLabelState::TextLabelState(const TextLabelState&) : TextLabelState() {}

TextLabelState& TextLabelState::operator=(const TextLabelState&) {
  m_dirty = true;
  return *this;
}

// The text and most settings are not compared, so a change to them needs MarkDirty first. Box,
// scale and colour are compared here. The remembered values are written after Populate, so if it
// throws, a dirty state stays dirty and the next call tries again.
const TextLayout& TextLabelState::Update(std::string_view text, const TextSettings& settings, const VornEngine::Rect& box) {
  if (m_dirty || !m_laidOut || box != m_box || settings.scaleFactor != m_scaleFactor || settings.color != m_color || m_generator->Layout().IsStale()) {
    m_generator->Populate(text, settings, box);
    m_box = box;
    m_scaleFactor = settings.scaleFactor;
    m_color = settings.color;
    m_dirty = false;
    m_laidOut = true;
  }
  return m_generator->Layout();
}

// Goes through all quads once per atlas, opening a range at the first match, so an atlas without
// quads gets none. Quads on atlases 0, 1, 0 become range 0 with the first and third, then range 1
// with the second.
void TextLabelState::Fill(VertexHelper& helper) const {
  const TextLayout& layout = m_generator->Layout();
  for (int atlas = 0; atlas < static_cast<int>(layout.atlases.size()); ++atlas) {
    bool begun = false;
    for (const TextQuad& q : layout.quads) {
      if (q.atlas != atlas) continue;
      if (!begun) {
        helper.BeginTexture(layout.atlases[atlas].atlas->Texture());
        begun = true;
      }
      helper.AddRectQuad(VornEngine::Rect::MinMaxRect(q.min.x, q.min.y, q.max.x, q.max.y),
                         VornEngine::Rect::MinMaxRect(q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y), q.color);
    }
  }
}

VornEngine::Texture* TextLabelState::FirstTexture() const {
  const TextLayout& layout = m_generator->Layout();
  return layout.atlases.empty() ? nullptr : layout.atlases.front().atlas->Texture();
}

}  // namespace VornEngine::UI
