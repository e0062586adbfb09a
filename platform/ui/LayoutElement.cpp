#include "platform/ui/LayoutElement.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

// Disabled or inactive elements still mark: leaving the layout changes it as much as joining it.
void LayoutElement::SetDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(Transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace VornEngine::UI
