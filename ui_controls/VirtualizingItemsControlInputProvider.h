#pragma once
// The provider an items control adds to its object when it finds none: the keys that select several items,
// select a range, select all and delete are settings.

#include "platform/input/KeyCode.h"
#include "ui_controls/InputProvider.h"

namespace Arbelt::UIControls {

class VirtualizingItemsControlInputProvider : public InputProvider {
 public:
  VornEngine::KeyCode MultiselectKey = VornEngine::KeyCode::LeftControl;  // 306
  VornEngine::KeyCode RangeselectKey = VornEngine::KeyCode::LeftShift;    // 304
  VornEngine::KeyCode SelectAllKey = VornEngine::KeyCode::A;              // 97
  VornEngine::KeyCode DeleteKey = VornEngine::KeyCode::Delete;            // 127

  bool IsFunctionalButtonPressed() const override;
  bool IsFunctional2ButtonPressed() const override;
  bool IsSelectAllButtonDown() const override;
  bool IsDeleteButtonDown() const override;
};

}  // namespace Arbelt::UIControls
