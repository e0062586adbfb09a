#pragma once
// The shape details panel's fields as one table: for each parameter group, in the panel's order, the record field
// its control edits, the control's label and the bounds a typed number is clamped to. The defaults are those of a
// new ShapeTypeOptions. The transform and UV values are unbounded (the full float range).

#include <limits>
#include <variant>
#include <vector>

#include "app/editing_screen/UIModalShapeManager.h"

namespace Tavrin {

struct ShapeField {
  using Options = Arbelt::PlykitIntegration::ShapeTypeOptions;
  // A number typed in an input field (float or whole), a toggle, the text typed, or the font drop-down's index.
  using Member = std::variant<float Options::*, int Options::*, bool Options::*, std::string Options::*,
                              Options::FontType Options::*>;

  UIModalShapeManager::GroupId group;
  const char* label;
  Member member;
  // Inclusive bounds of a number; unused for the other kinds.
  float min = std::numeric_limits<float>::lowest();
  float max = std::numeric_limits<float>::max();
};

// Every field, group by group in GroupId order; a group's controls are its rows in this order.
const std::vector<ShapeField>& ShapeFields();

}  // namespace Tavrin
