/*
 * Names shape kinds through a table, with the number itself as fallback.
 */
#include "platform/plykit/ShapeType.h"

namespace Plykit {

std::string ShapeTypeName(int kind) {
  // Indexed by the enum's value, so both must keep the same order: 9 is Sprite, 10 Arch.
  static const char* const names[] = {"Cube",  "Stair", "CurvedStair", "Prism",  "Cylinder", "Plane", "Door",
                                      "Pipe",  "Cone",  "Sprite",      "Arch",   "Sphere",   "Torus"};
  constexpr int count = static_cast<int>(sizeof names / sizeof names[0]);
  return kind >= 0 && kind < count ? names[kind] : std::to_string(kind);
}

}  // namespace Plykit
