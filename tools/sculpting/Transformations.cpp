/*
 * Maps points and directions between model and world space through a matrix built from the
 * placement on each call. For many points under one placement, take the matrix once and reuse it.
 */
#include "tools/sculpting/Transformations.h"

namespace Carvix::Transformations {

using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Vector3;

Matrix4x4 Matrix(const TransformModelData& m) { return Matrix4x4::TRS(m.pos, m.rot, m.sca); }

Vector3 TransformPoint(const Vector3& position, const Quaternion& rotation, const Vector3& scale, const Vector3& point) {
  return Matrix4x4::TRS(position, rotation, scale).MultiplyPoint3x4(point);
}

Vector3 TransformPoint(const TransformModelData& m, const Vector3& point) {
  return TransformPoint(m.pos, m.rot, m.sca, point);
}

Vector3 TransformPointInverse(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                              const Vector3& point) {
  // Needs a non-zero scale on each axis, since a flattened model has no inverse.
  return Matrix4x4::TRS(position, rotation, scale).Inverse().MultiplyPoint3x4(point);
}

Vector3 TransformPointInverse(const TransformModelData& m, const Vector3& point) {
  return TransformPointInverse(m.pos, m.rot, m.sca, point);
}

Vector3 TransformDirection(const TransformModelData& m, const Vector3& direction) {
  // The result isn't normalised: under scale (2,1,1) without rotation, (1,0,0) becomes (2,0,0).
  return Matrix(m).MultiplyVector(direction);
}

}  // namespace Carvix::Transformations
