#pragma once

namespace Arbelt::UIControls {

// A dialog button's press a handler may veto: a set Cancel keeps the dialog open.
class DialogCancelArgs {
 public:
  bool Cancel = false;
};

}  // namespace Arbelt::UIControls
