#pragma once
// The brush enumerations, stored as 32-bit integers: the front end's setters take their values.

#include <cstdint>

namespace Carvix {

// What a brush pass does.
enum class BrushState : std::int32_t {
  None = 0, Raise = 1, Lower = 2, Revert = 3, Grab = 4, Noise = 5, Smooth = 6, Stylize = 7, SetHeight = 8,
  Heightmap = 9
};

// The direction Raise and Lower move along.
enum class SculptType : std::int32_t {
  VertexNormal = 0, VertexDirection = 1, SurfaceNormal = 2, CustomDirection = 3, CustomObjectForwardDirection = 4
};

// The falloff of Raise, Lower and Grab: 0 is the distance factor (radius - distance) * 0.05, 1 the constant 0.05.
enum class RadiusType : std::int32_t { Expontential = 0, Linear = 1 };

enum class SmoothingType : std::int32_t { LaplacianFilter = 0, HCFilter = 1 };

// The axes of Noise: world axes, the line to the model's position, or the vertex normal.
enum class NoiseDirections : std::int32_t { XYZ = 0, XZ, XY, YZ, Z, Y, X, Centrical, VertexNormal };

}  // namespace Carvix
