/*
 * Starts and stops a terrain's drawing as its component is enabled and disabled.
 */
#include "platform/terrain/Terrain.h"

#include "platform/terrain/TerrainDrawing.h"

namespace VornEngine {

void Terrain::OnEnable() { TerrainDrawing::Show(*this); }

void Terrain::OnDisable() { TerrainDrawing::Hide(*this); }

}  // namespace VornEngine
