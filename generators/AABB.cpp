#include "generators/AABB.h"

#include <algorithm>

namespace LibCSG {

using VornEngine::Vector3;

AABB::AABB(const Vector3& position, const Vector3& size)
    : positionx(position.x), positiony(position.y), positionz(position.z), sizex(size.x), sizey(size.y),
      sizez(size.z) {}

void AABB::set_position(const Vector3& position) {
  positionx = position.x;
  positiony = position.y;
  positionz = position.z;
}

Vector3 AABB::get_center() const { return get_position() + get_size() * 0.5f; }

void AABB::expand_to(const Vector3& point) {
  Vector3 begin = get_position();
  Vector3 end = begin + get_size();
  for (int i = 0; i < 3; ++i) {
    if (point[i] < begin[i]) begin[i] = point[i];
    if (point[i] > end[i]) end[i] = point[i];
  }
  *this = AABB(begin, end - begin);
}

bool AABB::intersects_inclusive(const AABB& other) const {
  const Vector3 p = get_position();
  const Vector3 s = get_size();
  const Vector3 op = other.get_position();
  const Vector3 os = other.get_size();
  for (int i = 0; i < 3; ++i) {
    if (p[i] > op[i] + os[i]) return false;
    if (p[i] + s[i] < op[i]) return false;
  }
  return true;
}

void AABB::grow_by(float amount) {
  positionx -= amount;
  positiony -= amount;
  positionz -= amount;
  sizex += 2.0f * amount;
  sizey += 2.0f * amount;
  sizez += 2.0f * amount;
}

void AABB::merge_with(const AABB& other) {
  const Vector3 begin = Vector3::Min(get_position(), other.get_position());
  const Vector3 end = Vector3::Max(get_position() + get_size(), other.get_position() + other.get_size());
  *this = AABB(begin, end - begin);
}

AABB AABB::intersection(const AABB& other) const {
  const Vector3 srcMin = get_position();
  const Vector3 srcMax = srcMin + get_size();
  const Vector3 dstMin = other.get_position();
  const Vector3 dstMax = dstMin + other.get_size();
  Vector3 begin;
  Vector3 end;
  for (int i = 0; i < 3; ++i) {
    if (srcMin[i] > dstMax[i] || srcMax[i] < dstMin[i]) return AABB();
    begin[i] = std::max(srcMin[i], dstMin[i]);
    end[i] = std::min(srcMax[i], dstMax[i]);
  }
  return AABB(begin, end - begin);
}

int AABB::get_longest_axis_index() const {
  if (sizez > std::max(sizex, sizey)) return 2;
  if (sizex < sizey) return 1;
  return 0;
}

bool AABB::intersects_ray(const Vector3& from, const Vector3& dir) const {
  float nearT = -1e20f;
  float farT = 1e20f;
  const Vector3 begin = get_position();
  const Vector3 end = begin + get_size();
  for (int i = 0; i < 3; ++i) {
    if (dir[i] == 0.0f) {
      if (from[i] < begin[i] || from[i] > end[i]) return false;
      continue;
    }
    float t1 = (begin[i] - from[i]) / dir[i];
    float t2 = (end[i] - from[i]) / dir[i];
    if (t2 < t1) std::swap(t1, t2);
    if (t1 > nearT) nearT = t1;
    if (t2 < farT) farT = t2;
    if (nearT > farT || farT < 0.0f) return false;
  }
  return true;
}

}  // namespace LibCSG
