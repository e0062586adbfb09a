#pragma once
// The colours of the hierarchy's rows: an active item and an inactive one.

#include "platform/engine/Color.h"

namespace Arbelt::DaRevadi {

struct QvEHierarchyColors {
  VornEngine::Color NormalItem;
  VornEngine::Color DisabledItem;

  QvEHierarchyColors() = default;
  QvEHierarchyColors(VornEngine::Color normal, VornEngine::Color disabled)
      : NormalItem(normal), DisabledItem(disabled) {}

  bool EqualTo(const QvEHierarchyColors &other) const {
    return NormalItem == other.NormalItem && DisabledItem == other.DisabledItem;
  }
  bool operator==(const QvEHierarchyColors &other) const { return EqualTo(other); }
};

}  // namespace Arbelt::DaRevadi
