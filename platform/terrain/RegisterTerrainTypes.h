#pragma once
// Enters the terrain's component and data types by their full names; the shared start-up calls it after the
// physics types.

namespace VornEngine {

void RegisterTerrainTypes();

}  // namespace VornEngine
