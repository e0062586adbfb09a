#pragma once
// The dialog frame's buttons for a window form that closes the frame itself (once it accepted a path or an import
// ended): both buttons shown with their captions, and every OK press kept from closing the frame and handed on.

#include <functional>
#include <string>

#include "platform/engine/Connection.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

class FrameButtons {
 public:
  FrameButtons() = delete;
  // The connection of the OK handler.
  static VornEngine::Connection TakeOk(UIControls::Dialog& frame, const std::string& okText,
                                       const std::string& cancelText, std::function<void()> onOk);
};

}  // namespace Arbelt::DaRevadi
