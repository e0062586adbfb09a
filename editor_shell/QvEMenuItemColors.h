/*
 * Groups the four colours of a menu row into one value that the theme table can store, copy and
 * compare.
 */
#pragma once
// The colours of a menu row: its selection and text, enabled and disabled.

#include "platform/engine/Color.h"

namespace Arbelt::DaRevadi {

struct QvEMenuItemColors {
  VornEngine::Color SelectionColor;
  VornEngine::Color TextColor;
  VornEngine::Color DisabledSelectionColor;
  VornEngine::Color DisabledTextColor;

  QvEMenuItemColors() = default;
  // All four parameters have the same type, so swapped arguments still compile; keep to selection,
  // text, disabled selection, disabled text.
  QvEMenuItemColors(VornEngine::Color selection, VornEngine::Color text, VornEngine::Color disabledSelection,
                    VornEngine::Color disabledText)
      : SelectionColor(selection),
        TextColor(text),
        DisabledSelectionColor(disabledSelection),
        DisabledTextColor(disabledText) {}

  // A colour added to the struct has to be compared here too, since QvEColors::IsDefault relies on
  // this result.
  bool EqualTo(const QvEMenuItemColors &other) const {
    return SelectionColor == other.SelectionColor && TextColor == other.TextColor &&
           DisabledSelectionColor == other.DisabledSelectionColor && DisabledTextColor == other.DisabledTextColor;
  }
  bool operator==(const QvEMenuItemColors &other) const { return EqualTo(other); }
};

}  // namespace Arbelt::DaRevadi
