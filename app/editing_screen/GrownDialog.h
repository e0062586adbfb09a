#pragma once
// A dialog (a message or number box, the long-task panel, rename, modifiers, the shape details) where the canvas's
// units are too small for its labels to be read (a phone, a small window): its labels at the readable size, a label
// wrapped between words where one line no longer fits its control, and a label of the dialog's own as high as its
// lines need, the dialog as much taller. Tablets and desktop windows keep it as built.

#include "app/editing_screen/BuiltLook.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class GrownDialog {
 public:
  // Keeps the dialog's rectangles and labels as they are now, as built (its width aside, which is the caller's).
  explicit GrownDialog(VornEngine::UI::RectTransform& dialog);

  // Lays the dialog out this wide for labels of this size, no higher than `room`: as built at
  // `ScreenLayout::kLabelSize` or less; larger, from its built look, each label at least that large, a label of its
  // own as high as its lines, what is pinned under it from the top as much lower and the dialog as much taller.
  void LayOut(float labelSize, float width, float room);
  const VornEngine::UI::RectTransform* Dialog() const { return m_dialog.Get(); }

 private:
  VornEngine::Ref<VornEngine::UI::RectTransform> m_dialog;
  float m_builtHeight = 0;
  BuiltLook m_built;
};

}  // namespace Tavrin
