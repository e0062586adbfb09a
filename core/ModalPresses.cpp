#include "core/ModalPresses.h"

#include "core/Tapwell.h"

namespace Arbelt::QvCommon {

void ModalPresses::Hold() {
  if (!m_holding) {
    m_holding = true;
    ++s_open;
  }
  Apply();
}

void ModalPresses::Release() {
  if (m_holding) {
    m_holding = false;
    --s_open;
  }
  Apply();
}

void ModalPresses::Apply() { Tapwell::AllowOtherPresses = s_open == 0; }

}  // namespace Arbelt::QvCommon
