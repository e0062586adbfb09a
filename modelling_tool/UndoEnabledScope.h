#pragma once
// Switches the undo service's recording for the length of a scope and puts it back as it was when the scope ends.

#include "core/IRuntimeUndo.h"

namespace Arbelt::DeDudaziv {

class UndoEnabledScope {
 public:
  UndoEnabledScope(QvCommon::IRuntimeUndo* undo, bool enabled) : m_undo(undo), m_was(undo && undo->Enabled()) {
    if (m_undo) m_undo->SetEnabled(enabled);
  }
  ~UndoEnabledScope() {
    if (m_undo) m_undo->SetEnabled(m_was);
  }
  UndoEnabledScope(const UndoEnabledScope&) = delete;
  UndoEnabledScope& operator=(const UndoEnabledScope&) = delete;

 private:
  QvCommon::IRuntimeUndo* m_undo;
  bool m_was;
};

}  // namespace Arbelt::DeDudaziv
