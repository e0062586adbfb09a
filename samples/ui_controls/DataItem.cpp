/*
 * Reading unset children hands out one shared empty list and leaves them unset; only
 * MutableChildren makes the list.
 */
#include "samples/ui_controls/DataItem.h"

namespace Arbelt::UIControls {

const std::vector<DataItem::Ptr>& DataItem::Children() const {
  static const std::vector<Ptr> kNone;
  return m_children ? *m_children : kNone;
}

std::vector<DataItem::Ptr>& DataItem::MutableChildren() {
  if (!m_children) m_children.emplace();
  return *m_children;
}

}  // namespace Arbelt::UIControls
