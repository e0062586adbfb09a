#pragma once
// Keeps the editor busy from construction to destruction, so a step that fails in between leaves no busy mark
// behind.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"

namespace Arbelt::QvCommon {

class BusyScope {
 public:
  explicit BusyScope(IQvE* editor) : m_editor(editor) {
    if (IQvE* e = m_editor.Get()) e->SetIsBusy(true);
  }
  ~BusyScope() {
    if (IQvE* e = m_editor.Get()) e->SetIsBusy(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  InterfaceRef<IQvE> m_editor;
};

}  // namespace Arbelt::QvCommon
