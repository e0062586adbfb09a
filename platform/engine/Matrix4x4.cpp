/*
 * Builds, combines and takes apart 4x4 transforms, and derives frustum planes from them for box
 * tests. Element access by number goes through one table of member pointers: the public accessors
 * check their indices first, while fixed loops use At directly. Rotate and LookAt are special
 * cases of TRS, and Rotation and LossyScale read back what TRS wrote, so their sign conventions
 * have to change together. Determinant and Inverse share the 2x2 minors of MinorPairs. The methods
 * keep no state outside the matrix, and the factories and derived matrices return new values.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {
namespace {

// The fields in storage order, so that indexing needs no pointer arithmetic across members.
constexpr std::array<float Matrix4x4::*, 16> kElements = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Unchecked, for loops whose bounds are fixed.
float& At(Matrix4x4& m, int row, int column) { return m.*kElements[row + 4 * column]; }
float At(const Matrix4x4& m, int row, int column) { return m.*kElements[row + 4 * column]; }

// The name serves both as part of the message and as the exception's argument name.
void CheckIndex(int index, int count, const char* name) {
  if (index < 0 || index >= count) {
    throw ArgumentOutOfRangeException("Invalid matrix " + std::string(name) + " " + std::to_string(index), name);
  }
}

// The 2x2 determinants of the top two rows (s) and of the bottom two rows (c), from which both the determinant
// and the adjugate are built (Laplace expansion along the two row pairs).
struct MinorPairs {
  // The numbers 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both s and c.
  // Inverse relies on this numbering.
  float s0, s1, s2, s3, s4, s5;
  float c0, c1, c2, c3, c4, c5;

  explicit MinorPairs(const Matrix4x4& m)
      : s0(m.m00 * m.m11 - m.m10 * m.m01),
        s1(m.m00 * m.m12 - m.m10 * m.m02),
        s2(m.m00 * m.m13 - m.m10 * m.m03),
        s3(m.m01 * m.m12 - m.m11 * m.m02),
        s4(m.m01 * m.m13 - m.m11 * m.m03),
        s5(m.m02 * m.m13 - m.m12 * m.m03),
        c0(m.m20 * m.m31 - m.m30 * m.m21),
        c1(m.m20 * m.m32 - m.m30 * m.m22),
        c2(m.m20 * m.m33 - m.m30 * m.m23),
        c3(m.m21 * m.m32 - m.m31 * m.m22),
        c4(m.m21 * m.m33 - m.m31 * m.m23),
        c5(m.m22 * m.m33 - m.m32 * m.m23) {}

  // Each top pair meets the bottom pair of the two columns it leaves out: s1 (columns 0 and 2)
  // goes with c4 (columns 1 and 3). For the identity only s0 * c5 = 1 remains.
  float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Vector3 ColumnXYZ(const Matrix4x4& m, int index) { return static_cast<Vector3>(m.GetColumn(index)); }

Plane PlaneFromRow(const Vector4& row) {
  Vector3 normal{row.x, row.y, row.z};
  float length = normal.Magnitude();
  // Written as a negation so that a NaN length also ends here, as a zero one does, instead of
  // being divided by.
  if (!(length > 0)) return Plane();
  // Dividing all four numbers by one length keeps the plane where it is and turns its values into
  // true distances: (2, 0, 0, 4) becomes normal (1, 0, 0) with distance 2.
  return Plane(normal / length, row.w / length);
}

}  // namespace

// ---- Elements ----

float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator()(int row, int column) {
  CheckIndex(row, 4, "row");
  CheckIndex(column, 4, "column");
  return At(*this, row, column);
}

// The cast lets both forms share one check and lookup; the element is only read, so a const matrix
// stays unchanged.
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator[](int index) {
  CheckIndex(index, 16, "index");
  // Index 13 is row 1 + 4 * column 3, which is m13.
  return this->*kElements[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index, 4, "index");
  return {At(*this, 0, index), At(*this, 1, index), At(*this, 2, index), At(*this, 3, index)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  CheckIndex(index, 4, "index");
  for (int row = 0; row < 4; ++row) At(*this, row, index) = column[row];
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index, 4, "index");
  return {At(*this, index, 0), At(*this, index, 1), At(*this, index, 2), At(*this, index, 3)};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  CheckIndex(index, 4, "index");
  for (int column = 0; column < 4; ++column) At(*this, index, column) = row[column];
}

// ---- Factories ----

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
  Matrix4x4 m = identity;
  m.m03 = offset.x;
  m.m13 = offset.y;
  m.m23 = offset.z;
  return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 m = identity;
  m.m00 = scale.x;
  m.m11 = scale.y;
  m.m22 = scale.z;
  return m;
}

// The rotation part is the same expansion as Quaternion * Vector3, with each column scaled.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& scale) {
  // The quaternion must have unit length: the diagonal terms 1 - (yy + zz) and their like describe
  // a pure rotation only then. It is not normalized here.
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 m;
  m.m00 = (1.0f - (yy + zz)) * scale.x;
  m.m10 = (xy + wz) * scale.x;
  m.m20 = (xz - wy) * scale.x;
  m.m01 = (xy - wz) * scale.y;
  m.m11 = (1.0f - (xx + zz)) * scale.y;
  m.m21 = (yz + wx) * scale.y;
  m.m02 = (xz + wy) * scale.z;
  m.m12 = (yz - wx) * scale.z;
  m.m22 = (1.0f - (xx + yy)) * scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  // Fields start at zero, so the rest of the bottom row is already right, but without this 1
  // points would lose their translation in a matrix product.
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  // Half the field of view is used because the angle spans both sides of the view axis; at 90
  // degrees the cotangent is 1.
  float cotangent = 1.0f / Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  float depth = zNear - zFar;
  Matrix4x4 m;
  m.m00 = cotangent / aspect;
  m.m11 = cotangent;
  // With near 1 and far 3, m22 is -2 and m23 is -3. View z = -1 gives -1 / 1 = -1 and z = -3 gives
  // 3 / 3 = 1 after the divide.
  m.m22 = (zFar + zNear) / depth;
  m.m23 = 2.0f * zNear * zFar / depth;
  // Makes the clip w equal to -z, the distance in front of the camera; m33 stays 0 for the same
  // reason.
  m.m32 = -1.0f;
  return m;
}

// Each axis is scaled to length 2 and then centered: left 0 and right 4 give m00 = 0.5 and m03 =
// -1, so x = 0 lands on -1 and x = 4 on 1. Opposite bounds must differ, as their difference is a
// divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m = identity;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

// ---- Derived matrices and values ----

Matrix4x4 Matrix4x4::Inverse() const {
  // The inverse is the adjugate divided by the determinant.
  MinorPairs p(*this);
  float determinant = p.Determinant();
  // The comparison is exact, so a nearly singular matrix is still inverted and gives very large
  // elements.
  if (determinant == 0) return zero;
  float d = 1.0f / determinant;
  Matrix4x4 r;
  // Element (r, c) leaves out source row c. Columns 0 and 1 of the result therefore keep both
  // bottom rows and use the c minors, while columns 2 and 3 keep both top rows and use the s
  // minors.
  r.m00 = (m11 * p.c5 - m12 * p.c4 + m13 * p.c3) * d;
  r.m01 = (-m01 * p.c5 + m02 * p.c4 - m03 * p.c3) * d;
  r.m02 = (m31 * p.s5 - m32 * p.s4 + m33 * p.s3) * d;
  r.m03 = (-m21 * p.s5 + m22 * p.s4 - m23 * p.s3) * d;
  r.m10 = (-m10 * p.c5 + m12 * p.c2 - m13 * p.c1) * d;
  r.m11 = (m00 * p.c5 - m02 * p.c2 + m03 * p.c1) * d;
  r.m12 = (-m30 * p.s5 + m32 * p.s2 - m33 * p.s1) * d;
  r.m13 = (m20 * p.s5 - m22 * p.s2 + m23 * p.s1) * d;
  r.m20 = (m10 * p.c4 - m11 * p.c2 + m13 * p.c0) * d;
  r.m21 = (-m00 * p.c4 + m01 * p.c2 - m03 * p.c0) * d;
  r.m22 = (m30 * p.s4 - m31 * p.s2 + m33 * p.s0) * d;
  r.m23 = (-m20 * p.s4 + m21 * p.s2 - m23 * p.s0) * d;
  r.m30 = (-m10 * p.c3 + m11 * p.c1 - m12 * p.c0) * d;
  r.m31 = (m00 * p.c3 - m01 * p.c1 + m02 * p.c0) * d;
  r.m32 = (-m30 * p.s3 + m31 * p.s1 - m32 * p.s0) * d;
  r.m33 = (m20 * p.s3 - m21 * p.s1 + m22 * p.s0) * d;
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) At(t, row, column) = At(*this, column, row);
  }
  return t;
}

float Matrix4x4::Determinant() const { return MinorPairs(*this).Determinant(); }

// The x column is not consulted, so a mirrored matrix still yields a proper rotation; LossyScale
// puts the mirroring into x to match.
Quaternion Matrix4x4::Rotation() const { return Quaternion::LookRotation(ColumnXYZ(*this, 2), ColumnXYZ(*this, 1)); }

Vector3 Matrix4x4::LossyScale() const {
  Vector3 x = ColumnXYZ(*this, 0), y = ColumnXYZ(*this, 1), z = ColumnXYZ(*this, 2);
  // A negative triple product means that the columns have changed handedness. An unrotated scale
  // of (2, -3, 4) reads back as (-2, 3, 4), and Rotation supplies the half turn about z that makes
  // both describe the same matrix.
  float mirror = Vector3::Dot(Vector3::Cross(x, y), z) < 0 ? -1.0f : 1.0f;
  return {mirror * x.Magnitude(), y.Magnitude(), z.Magnitude()};
}

bool Matrix4x4::ValidTRS() const {
  for (float Matrix4x4::*element : kElements) {
    // This has to come first: NaN fails every ordered comparison, so the perpendicularity test
    // below would let it pass.
    if (!std::isfinite(this->*element)) return false;
  }
  if (m30 != 0 || m31 != 0 || m32 != 0 || m33 != 1) return false;
  std::array<Vector3, 3> columns{ColumnXYZ(*this, 0), ColumnXYZ(*this, 1), ColumnXYZ(*this, 2)};
  for (const Vector3& column : columns) {
    // A zero column has a dot product of 0 with the others and would otherwise count as
    // perpendicular.
    if (column.SqrMagnitude() == 0) return false;
  }
  constexpr float kMaxCosine = 1e-4f;
  for (int i = 0; i < 3; ++i) {
    const Vector3& a = columns[i];
    // The modulo pairs the columns as 0-1, 1-2 and 2-0.
    const Vector3& b = columns[(i + 1) % 3];
    // The cosine limit is multiplied by both lengths instead of dividing the dot product, so the
    // test does not depend on scale.
    if (Mathf::Abs(Vector3::Dot(a, b)) > kMaxCosine * a.Magnitude() * b.Magnitude()) return false;
  }
  return true;
}

// ---- Transforming ----

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector3 r = MultiplyPoint3x4(p);
  // For an affine matrix this sum is 1 and the result equals MultiplyPoint3x4.
  float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
  return r * w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so directions and offsets do not pick up the translation.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// ---- Frustum ----

// A point p is inside the clip cube when -w <= x, y, z <= w for (x, y, z, w) = M * p, that is when
// (row3 +- row_i) . p >= 0: each such sum, read as a plane, has its positive side inside.
std::array<Plane, 6> Matrix4x4::FrustumPlanes(const Matrix4x4& worldToClip) {
  Vector4 r0 = worldToClip.GetRow(0), r1 = worldToClip.GetRow(1), r2 = worldToClip.GetRow(2);
  Vector4 r3 = worldToClip.GetRow(3);
  // The order is left, right, bottom, top, near, far. Near is r3 + r2 because the clip cube starts
  // at z = -w.
  return {PlaneFromRow(r3 + r0), PlaneFromRow(r3 - r0), PlaneFromRow(r3 + r1),
          PlaneFromRow(r3 - r1), PlaneFromRow(r3 + r2), PlaneFromRow(r3 - r2)};
}

bool Matrix4x4::PlanesIntersectBox(std::span<const Plane> planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    const Vector3& n = plane.Normal();
    // The farthest the box extends from its center along the normal. For normal (0.6, 0.8, 0) and
    // extents (1, 2, 3) it is 0.6 + 1.6 = 2.2.
    float reach = bounds.extents.x * Mathf::Abs(n.x) + bounds.extents.y * Mathf::Abs(n.y) +
                  bounds.extents.z * Mathf::Abs(n.z);
    // With that reach, a center at distance -2 keeps the box (0.2) and one at -3 rejects it
    // (-0.8). A box that just touches a plane is kept, and an empty plane list accepts every box.
    if (plane.GetDistanceToPoint(bounds.center) + reach < 0) return false;
  }
  return true;
}

// ---- Operators ----

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  const Matrix4x4& a = *this;
  // The product is collected in a separate matrix, so both operands may be the same object.
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      At(r, row, column) = At(a, row, 0) * At(b, 0, column) + At(a, row, 1) * At(b, 1, column) +
                           At(a, row, 2) * At(b, 2, column) + At(a, row, 3) * At(b, 3, column);
    }
  }
  return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z + m03 * v.w, m10 * v.x + m11 * v.y + m12 * v.z + m13 * v.w,
          m20 * v.x + m21 * v.y + m22 * v.z + m23 * v.w, m30 * v.x + m31 * v.y + m32 * v.z + m33 * v.w};
}

bool Matrix4x4::operator==(const Matrix4x4& b) const {
  for (int i = 0; i < 4; ++i) {
    // Equality follows Vector4's own operator, column by column.
    if (!(GetColumn(i) == b.GetColumn(i))) return false;
  }
  return true;
}

}  // namespace VornEngine
