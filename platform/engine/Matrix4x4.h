#pragma once
// A 4x4 matrix in float acting on column vectors: M * v, so in A * B, B applies first. m_rc is the element in row
// r and column c. The fields are stored column by column (m00, m10, m20, m30, m01, ...), the order a graphics
// back end uploads.
//
// Projection convention (the GL one): Perspective and Ortho map a right-handed view space, looking along -z, to
// the clip cube [-1, 1]^3 with the near plane at z = -1. The world and a camera's own axes are left-handed with the
// camera looking along +z, so a camera's world-to-view matrix flips z:
//   worldToView = Scale({1, 1, -1}) * TRS(cameraPosition, cameraRotation, Vector3::one).Inverse()
// and a point in front of the camera has a negative view-space z.

#include <array>
#include <span>

#include "platform/engine/Bounds.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace VornEngine {

struct Matrix4x4 {
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;  // column 0
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;  // column 1
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;  // column 2
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;  // column 3

  // ---- Constants ----
  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  // ---- Elements ----
  // Indices out of range throw ArgumentOutOfRangeException.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  // index = row + 4 * column, the storage order.
  float operator[](int index) const;
  float& operator[](int index);
  Vector4 GetColumn(int index) const;
  void SetColumn(int index, const Vector4& column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, const Vector4& row);
  Vector3 GetPosition() const { return {m03, m13, m23}; }

  // ---- Factories ----
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // The placement (not a view matrix) of an object at from whose +z faces to: TRS(from, LookRotation(to - from,
  // up), one).
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  // Vertical field of view in degrees; aspect is width / height.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // ---- Derived matrices and values ----
  // The zero matrix when singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  // The rotation of a TRS matrix, read from its z and y columns (identity for a zero z column).
  Quaternion Rotation() const;
  // The lengths of the first three columns; x is negative when the matrix mirrors, so that
  // TRS(GetPosition(), Rotation(), LossyScale()) rebuilds a TRS matrix.
  Vector3 LossyScale() const;
  // True when the matrix is finite, its bottom row is (0, 0, 0, 1) and its first three columns are non-zero and
  // perpendicular (cosine within 1e-4): a translation, rotation and scale without shear or projection.
  bool ValidTRS() const;

  // ---- Transforming ----
  // With the projective divide by w (infinite when w is 0).
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Rotation, scale and translation only; the bottom row is ignored.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(const Vector3& vector) const;

  // ---- Frustum ----
  // The planes of the clip cube of worldToClip (projection * worldToView) in world space: left, right, bottom, top,
  // near, far, with normals pointing inward.
  static std::array<Plane, 6> FrustumPlanes(const Matrix4x4& worldToClip);
  // False only when the box lies wholly on the negative side of some plane; a box just outside a frustum corner
  // may still count as intersecting.
  static bool PlanesIntersectBox(std::span<const Plane> planes, const Bounds& bounds);

  // ---- Operators ----
  Matrix4x4 operator*(const Matrix4x4& b) const;
  Vector4 operator*(const Vector4& v) const;
  // Equal when all four columns are equal as Vector4s.
  bool operator==(const Matrix4x4& b) const;
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace VornEngine
