/*
 * Bridges a layout group's padding and one editable record that both accessors share.
 */
#include "inspector/descriptors/LayoutGroupPropertyConverter.h"

#include "platform/ui/RectOffset.h"

namespace Arbelt::DaRevadi {

std::shared_ptr<LayoutGroupPadding> LayoutGroupPropertyConverter::Padding() const {
  if (const VornEngine::UI::LayoutGroup* group = LayoutElement()) {
    const VornEngine::UI::RectOffset& padding = group->Padding();
    *m_padding = {padding.Left(), padding.Right(), padding.Top(), padding.Bottom()};
  }
  return m_padding;
}

void LayoutGroupPropertyConverter::SetPadding(const std::shared_ptr<LayoutGroupPadding>& value) {
  // The given record itself is kept, not a copy, so the next Padding() with a group set overwrites
  // the caller's object in place.
  m_padding = value ? value : std::make_shared<LayoutGroupPadding>();
  if (VornEngine::UI::LayoutGroup* group = LayoutElement())
    group->SetPadding(VornEngine::UI::RectOffset(m_padding->Left, m_padding->Right, m_padding->Top, m_padding->Bottom));
}

}  // namespace Arbelt::DaRevadi
