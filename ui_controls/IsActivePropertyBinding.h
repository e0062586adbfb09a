#pragma once
// Shows or hides its own object from a view-model property through one one-way binding whose view property is a
// reference, by default its own "IsActivePropertyBinding.IsActive"; the view adapter can invert it (the binding
// layer's InvertBoolAdapter). The procedural UI binds view-model properties to it by that path.

#include <string>

#include "ui_controls/SetIsActiveBinding.h"

namespace Arbelt::UIControls {

class IsActivePropertyBinding : public SetIsActiveBinding {
 public:
  IsActivePropertyBinding& operator=(const IsActivePropertyBinding& other) {
    SetIsActiveBinding::operator=(other);
    ViewPropertyName = other.ViewPropertyName;
    return *this;
  }

  // "<view component type>.<property>".
  std::string ViewPropertyName = "IsActivePropertyBinding.IsActive";

 protected:
  void Connect() override;
};

}  // namespace Arbelt::UIControls
