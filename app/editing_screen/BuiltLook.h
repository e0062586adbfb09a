#pragma once
// What a part of the screen looked like as built: the sizes and places of the rectangles under it and the sizes of its
// labels, kept before anything grows them for larger labels (a phone), to be given back exactly (a desktop window).

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tavrin {

class BuiltLook {
 public:
  // Keeps the rectangles and labels under root as they are now, root's own rectangle left out.
  explicit BuiltLook(VornEngine::UI::RectTransform& root);
  void GiveBack() const;
  // The labels kept, those still there.
  std::vector<VornEngine::UI::Text*> Texts() const;

 private:
  struct BuiltRect {
    VornEngine::Ref<VornEngine::UI::RectTransform> rect;
    VornEngine::Vector2 size, position;
  };
  struct BuiltText {
    VornEngine::Ref<VornEngine::UI::Text> text;
    int font = 0, least = 0, most = 0;
    VornEngine::UI::Text::HorizontalWrapMode overflow{};
  };
  std::vector<BuiltRect> m_rects;
  std::vector<BuiltText> m_texts;
};

}  // namespace Tavrin
