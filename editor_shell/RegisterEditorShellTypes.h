#pragma once

namespace Arbelt::QvCommon {

// Enters the editor shell's component types (QvEDeps at priority -100, QvStudio at -92) and interfaces. Safe to
// call more than once; call it after RegisterCoreTypes.
void RegisterEditorShellTypes();

}  // namespace Arbelt::QvCommon
