#pragma once
// Registers the shell's dialog windows (after the dialogs library's types).

namespace Arbelt::DaRevadi {

void RegisterEditorShellDialogWindowsTypes();

}  // namespace Arbelt::DaRevadi
