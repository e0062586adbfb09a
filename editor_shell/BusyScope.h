#pragma once
// Keeps the editor busy from construction to destruction, so a step that fails or is abandoned between leaves no
// busy mark behind (the failure still reaches the log through its task).

#include "core/IQvE.h"
#include "core/InterfaceRef.h"

namespace Arbelt::DaRevadi {

class BusyScope {
 public:
  explicit BusyScope(QvCommon::IQvE* editor) : m_editor(editor) {
    if (QvCommon::IQvE* e = m_editor.Get()) e->SetIsBusy(true);
  }
  ~BusyScope() {
    if (QvCommon::IQvE* e = m_editor.Get()) e->SetIsBusy(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::DaRevadi
