#pragma once

namespace Arbelt::UIControls {

// A step a handler may veto: the raiser reads Cancel as soon as the event returns.
class CancelArgs {
 public:
  bool Cancel = false;
};

}  // namespace Arbelt::UIControls
