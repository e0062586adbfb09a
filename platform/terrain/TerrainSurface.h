#pragma once
// What the terrain's drawing builds from its data: the height-field mesh and the splat control texture.

#include <vector>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/TerrainData.h"

namespace VornEngine {

// The splat shader blends this many layers; layers past them are not drawn.
inline constexpr int kDrawnTerrainLayers = 4;

// One vertex per height sample at its local position, with its normal and its texture coordinate across the
// terrain (0..1). With triangles, every cell with its surface gets its two triangles, split from sample (x, z) to
// (x + 1, z + 1) as the collider splits them; hole cells get none.
void WriteSurfaceVertices(const TerrainData& data, Mesh& mesh);
void WriteSurfaceTriangles(const TerrainData& data, const std::vector<bool>& surface, Mesh& mesh);

// The weights of the first kDrawnTerrainLayers layers as the red, green, blue and alpha of one texel per splat
// sample. A terrain without layers gets a full first weight, so it draws in the shader's plain colour.
void WriteControlTexture(const TerrainData& data, Texture2D& texture);

}  // namespace VornEngine
