#pragma once
// Registers the shell's dialog windows. Starts the libraries it links first; calling it again does nothing.

namespace Arbelt::DaRevadi {

void RegisterEditorShellDialogWindowsTypes();

}  // namespace Arbelt::DaRevadi
