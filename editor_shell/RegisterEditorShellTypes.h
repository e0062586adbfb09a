#pragma once

namespace Arbelt::QvCommon {

// Enters the editor shell's component types (QvEDeps at priority -100, QvStudio at -92) and interfaces. Starts the
// libraries it links first; calling it again does nothing.
void RegisterEditorShellTypes();

}  // namespace Arbelt::QvCommon
