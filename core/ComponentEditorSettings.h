/*
 * Holds four independent flags that start off and compares them field by field.
 */
#pragma once
// Which buttons the inspector's component editors show by default.

namespace Arbelt::QvCommon {

struct ComponentEditorSettings {
  bool ShowResetButton = false;
  bool ShowExpander = false;
  bool ShowEnableButton = false;
  bool ShowRemoveButton = false;

  ComponentEditorSettings() = default;
  // The expander comes first here but second among the fields, so pass the arguments in this
  // order; swapped bools would still compile.
  ComponentEditorSettings(bool showExpander, bool showResetButton, bool showEnableButton, bool showRemoveButton)
      : ShowResetButton(showResetButton),
        ShowExpander(showExpander),
        ShowEnableButton(showEnableButton),
        ShowRemoveButton(showRemoveButton) {}

  friend bool operator==(const ComponentEditorSettings&, const ComponentEditorSettings&) = default;
};

}  // namespace Arbelt::QvCommon
