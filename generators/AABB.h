#pragma once
// An axis-aligned box of the boolean library: its minimum corner and its size, in float. Boxes are passed by
// reference and copied explicitly (Copy), so a node's box is never shared with a leaf's by accident.

#include "platform/engine/Vector3.h"

namespace LibCSG {

class AABB {
 public:
  float positionx = 0.0f;
  float positiony = 0.0f;
  float positionz = 0.0f;
  float sizex = 0.0f;
  float sizey = 0.0f;
  float sizez = 0.0f;

  AABB() = default;
  AABB(const VornEngine::Vector3& position, const VornEngine::Vector3& size);

  VornEngine::Vector3 get_position() const { return {positionx, positiony, positionz}; }
  void set_position(const VornEngine::Vector3& position);
  VornEngine::Vector3 get_size() const { return {sizex, sizey, sizez}; }
  VornEngine::Vector3 get_center() const;

  void expand_to(const VornEngine::Vector3& point);
  // Touching boxes intersect.
  bool intersects_inclusive(const AABB& other) const;
  void grow_by(float amount);
  void merge_with(const AABB& other);
  AABB Copy() const { return *this; }
  // Boxes apart on some axis give the zero box at the origin; touching ones give size 0 on that axis.
  AABB intersection(const AABB& other) const;
  int get_longest_axis_index() const;
  // Slab test; an axis with a zero direction only checks that the origin lies in its slab.
  bool intersects_ray(const VornEngine::Vector3& from, const VornEngine::Vector3& dir) const;
};

}  // namespace LibCSG
