#pragma once
// Handed to the SelectionChanging listeners before a scene window changes the selection: the objects about to be
// selected, which a listener may edit, and a flag that vetoes the change.

#include <utility>

#include "core/IRuntimeSelection.h"

namespace Arbelt::QvCommon {

class RuntimeSelectionChangingArgs {
 public:
  explicit RuntimeSelectionChangingArgs(ObjectArray selected) : m_selected(std::move(selected)) {}

  bool Cancel() const { return m_cancel; }
  void SetCancel(bool value) { m_cancel = value; }
  ObjectArray& Selected() { return m_selected; }
  const ObjectArray& Selected() const { return m_selected; }
  void SetSelected(ObjectArray value) { m_selected = std::move(value); }

 private:
  bool m_cancel = false;
  ObjectArray m_selected;
};

}  // namespace Arbelt::QvCommon
