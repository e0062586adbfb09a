/*
 * Makes planar UVs from triangle positions. Each triangle's normal picks one of three axis pairs,
 * and the two matching coordinates of its corners, divided by the scale, become their UVs.
 * Triangles are handled in index order and write straight into the per-vertex result, so their
 * order matters where they share vertices.
 */
#include "core/face_editor/UvCalculator.h"

#include <array>
#include <limits>
#include <utility>

namespace MeshTools {

using VornEngine::Vector2;
using VornEngine::Vector3;

UvCalculator::Facing UvCalculator::FacingOf(const Vector3& normal) {
  // Order settles ties, because only a strictly larger dot replaces the best: normal (1, 1, 0)
  // scores 1 for both right and up and stays Right. A zero normal also ends as Right. Opposite
  // directions share a kind, so one of two opposite sides shows the texture mirrored.
  static const std::array<std::pair<Vector3, Facing>, 6> directions{{{Vector3::right, Facing::Right},
                                                                     {Vector3::left, Facing::Right},
                                                                     {Vector3::forward, Facing::Forward},
                                                                     {Vector3::back, Facing::Forward},
                                                                     {Vector3::up, Facing::Up},
                                                                     {Vector3::down, Facing::Up}}};
  float best = -std::numeric_limits<float>::infinity();
  Facing facing = Facing::Up;
  for (const auto& [direction, kind] : directions) {
    const float dot = Vector3::Dot(normal, direction);
    if (dot > best) {
      best = dot;
      facing = kind;
    }
  }
  return facing;
}

std::vector<Vector2> UvCalculator::CalculateUVs(const std::vector<int>& triangles, const std::vector<Vector3>& vertices,
                                                float scale) {
  std::vector<Vector2> uvs(vertices.size());
  const int count = static_cast<int>(vertices.size());
  const auto valid = [count](int index) { return index >= 0 && index < count; };
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int corners[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
    if (!valid(corners[0]) || !valid(corners[1]) || !valid(corners[2])) continue;
    const Vector3& a = vertices[corners[0]];
    // Left unnormalised, since only the relative size of its dot products matters.
    const Vector3 normal = Vector3::Cross(vertices[corners[1]] - a, vertices[corners[2]] - a);
    const Facing facing = FacingOf(normal);
    for (int corner : corners) {
      const Vector3& v = vertices[corner];
      const Vector2 uv = facing == Facing::Up        ? Vector2{v.x, v.z}
                         : facing == Facing::Forward ? Vector2{v.x, v.y}
                                                     : Vector2{v.y, v.z};
      // With scale 2, vertex (2, 4, 6) gets (1, 3) from an upward triangle; a later one facing
      // back overwrites that with (1, 2).
      uvs[corner] = Vector2{uv.x / scale, uv.y / scale};
    }
  }
  return uvs;
}

}  // namespace MeshTools
