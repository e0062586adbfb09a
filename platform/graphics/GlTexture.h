#pragma once
// A plain GL texture for the back end's own targets: one level, nearest filtering, clamped at its edges, filled
// from pixels (null leaves it undefined). The GL types as their plain C++ types, so no GL header comes along. Needs
// the device's context current; leaves the texture bound.

namespace VornEngine {

unsigned MakeGlTexture(int format, int width, int height, unsigned pixelFormat, unsigned type,
                       const void* pixels = nullptr);

}  // namespace VornEngine
