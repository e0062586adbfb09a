#pragma once
// The shape kinds of the package's generators, with the names new shape objects carry.

#include <string>

namespace Plykit {

// Sprite has no generator: callers asking for it get a box.
enum class ShapeType { Cube = 0, Stair, CurvedStair, Prism, Cylinder, Plane, Door, Pipe, Cone, Sprite, Arch, Sphere, Torus };

// The kind's name as spelled above; a value outside the enumeration gives its decimal number ("13").
std::string ShapeTypeName(int kind);

}  // namespace Plykit
