/*
 * Links two nodes both ways. Children are compared by pointer, so separate nodes with equal paths
 * are both kept.
 */
#include "phone_layout/CreatorItemViewModel.h"

#include <algorithm>

namespace Arbelt::DaRevadi {

void CreatorItemViewModel::Adopt(const Ptr& parent, const Ptr& child) {
  std::vector<Ptr>& children = parent->m_children;
  if (std::find(children.begin(), children.end(), child) == children.end()) children.push_back(child);
  child->m_parent = parent;
}

}  // namespace Arbelt::DaRevadi
