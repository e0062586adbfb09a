/*
 * Shows both buttons of a dialog frame with the given captions and routes OK to the caller's
 * handler, after marking the press as cancelled; the caller keeps the returned connection.
 */
#include "dialogs/FrameButtons.h"

#include <utility>

namespace Arbelt::DaRevadi {

VornEngine::Connection FrameButtons::TakeOk(UIControls::Dialog& frame, const std::string& okText,
                                            const std::string& cancelText, std::function<void()> onOk) {
  frame.SetOkText(okText);
  frame.SetIsOkVisible(true);
  frame.SetCancelText(cancelText);
  frame.SetIsCancelVisible(true);
  return frame.Ok.Subscribe([onOk = std::move(onOk)](UIControls::Dialog*, UIControls::DialogCancelArgs& args) {
    args.Cancel = true;
    onOk();
  });
}

}  // namespace Arbelt::DaRevadi
