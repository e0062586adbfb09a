#pragma once

namespace Arbelt::QvTerrain {

// Registers the terrain editor's types. Starts the libraries it links first; calling it again does nothing.
void RegisterTerrainEditorTypes();

}  // namespace Arbelt::QvTerrain
