#pragma once
// Enters the terrain's component and data types by their full names. Starts the libraries it links first; calling it
// again does nothing.

namespace VornEngine {

void RegisterTerrainTypes();

}  // namespace VornEngine
