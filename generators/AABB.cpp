/*
 * Works on a stored minimum corner and size: the far corner is derived as position + size where
 * needed, and results are stored again as begin and end - begin. The comparisons assume that no
 * size is negative. Bounds are inclusive in the overlap and ray tests, so a flat box with size 0
 * on an axis can still be hit.
 */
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

// The per-axis loops read plain arrays: these run for every tree node a ray meets, and the vector's checked index
// is not inlined.
void AABB::expand_to(const Vector3& point) {
  // A default box is a point at the origin, so expanding one keeps the origin inside. On an axis
  // spanning 0 to 2, the point -1 gives begin -1 and size 3.
  float begin[3] = {positionx, positiony, positionz};
  float end[3] = {positionx + sizex, positiony + sizey, positionz + sizez};
  const float p[3] = {point.x, point.y, point.z};
  for (int i = 0; i < 3; ++i) {
    if (p[i] < begin[i]) begin[i] = p[i];
    if (p[i] > end[i]) end[i] = p[i];
  }
  *this = AABB({begin[0], begin[1], begin[2]}, {end[0] - begin[0], end[1] - begin[1], end[2] - begin[2]});
}

bool AABB::intersects_inclusive(const AABB& other) const {
  if (positionx > other.positionx + other.sizex || positionx + sizex < other.positionx) return false;
  if (positiony > other.positiony + other.sizey || positiony + sizey < other.positiony) return false;
  if (positionz > other.positionz + other.sizez || positionz + sizez < other.positionz) return false;
  return true;
}

// The size grows by twice the amount because both sides move, which keeps the centre in place:
// position 1, size 2 grown by 0.5 becomes position 0.5, size 3.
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
  const float srcMin[3] = {positionx, positiony, positionz};
  const float srcMax[3] = {positionx + sizex, positiony + sizey, positionz + sizez};
  const float dstMin[3] = {other.positionx, other.positiony, other.positionz};
  const float dstMax[3] = {other.positionx + other.sizex, other.positiony + other.sizey, other.positionz + other.sizez};
  float begin[3];
  float end[3];
  for (int i = 0; i < 3; ++i) {
    if (srcMin[i] > dstMax[i] || srcMax[i] < dstMin[i]) return AABB();
    begin[i] = std::max(srcMin[i], dstMin[i]);
    end[i] = std::min(srcMax[i], dstMax[i]);
  }
  return AABB({begin[0], begin[1], begin[2]}, {end[0] - begin[0], end[1] - begin[1], end[2] - begin[2]});
}

// Ties go to the lower axis: a cube gives 0, and sizes (1, 2, 2) give 1 because z must be strictly
// larger to win.
int AABB::get_longest_axis_index() const {
  if (sizez > std::max(sizex, sizey)) return 2;
  if (sizex < sizey) return 1;
  return 0;
}

// Narrows the range of ray parameters that lie inside the slabs seen so far. The direction needs
// no unit length, since the parameters are only compared with each other and with 0.
bool AABB::intersects_ray(const Vector3& from, const Vector3& dir) const {
  float nearT = -1e20f;
  float farT = 1e20f;
  const float begin[3] = {positionx, positiony, positionz};
  const float end[3] = {positionx + sizex, positiony + sizey, positionz + sizez};
  const float f[3] = {from.x, from.y, from.z};
  const float d[3] = {dir.x, dir.y, dir.z};
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (f[i] < begin[i] || f[i] > end[i]) return false;
      continue;
    }
    float t1 = (begin[i] - f[i]) / d[i];
    float t2 = (end[i] - f[i]) / d[i];
    // A negative direction reaches the far side first, so the two are put in order.
    if (t2 < t1) std::swap(t1, t2);
    if (t1 > nearT) nearT = t1;
    if (t2 < farT) farT = t2;
    // A negative farT means the box lies wholly behind the origin; an origin inside the box has
    // nearT below 0 and still hits.
    if (nearT > farT || farT < 0.0f) return false;
  }
  return true;
}

}  // namespace LibCSG
