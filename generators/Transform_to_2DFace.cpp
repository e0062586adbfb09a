/*
 * Applies and inverts a 3x3 basis with a translation. Because the basis is held as rows,
 * transforming a vector takes one dot product per row, while reading or writing a column touches
 * all three rows. Inversion works in place, and affine_inverse runs it on a copy.
 */
#include "generators/Transform_to_2DFace.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace LibCSG {

using VornEngine::Vector3;

namespace {

// Callers run this before they touch an element, so a bad index leaves the basis unchanged.
void RequireColumn(int col) {
  if (col < 0 || col > 2) {
    throw VornEngine::ArgumentOutOfRangeException("Basis column must be 0, 1 or 2, was " + std::to_string(col),
                                                  "col");
  }
}

}  // namespace

Transform_to_2DFace::Transform_to_2DFace(const Vector3& pos, const Vector3& row1, const Vector3& row2,
                                         const Vector3& row3)
    : Basisl1(row1), Basisl2(row2), Basisl3(row3), position(pos) {}

void Transform_to_2DFace::Set_basis(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
                                    float zz) {
  Basisl1 = {xx, xy, xz};
  Basisl2 = {yx, yy, yz};
  Basisl3 = {zx, zy, zz};
}

void Transform_to_2DFace::basis_set_column(int col, const Vector3& value) {
  RequireColumn(col);
  Basisl1[col] = value.x;
  Basisl2[col] = value.y;
  Basisl3[col] = value.z;
}

Vector3 Transform_to_2DFace::basis_get_column(int col) const {
  RequireColumn(col);
  return {Basisl1[col], Basisl2[col], Basisl3[col]};
}

Vector3 Transform_to_2DFace::Basis_xform(const Vector3& v) const {
  return {Vector3::Dot(Basisl1, v), Vector3::Dot(Basisl2, v), Vector3::Dot(Basisl3, v)};
}

Transform_to_2DFace Transform_to_2DFace::affine_inverse() const {
  Transform_to_2DFace inverse = *this;
  inverse.affine_invert();
  return inverse;
}

void Transform_to_2DFace::affine_invert() {
  Basis_invert();
  // The basis must already be inverted here, since the new translation is the negated old one
  // passed through the inverse. Scale 2 with position (4,0,0) becomes scale 0.5 with (-2,0,0).
  position = Basis_xform(-position);
}

void Transform_to_2DFace::Basis_invert() {
  // The rows are overwritten one after another below, while the later ones still need the old
  // values.
  const Vector3 r1 = Basisl1;
  const Vector3 r2 = Basisl2;
  const Vector3 r3 = Basisl3;
  // The cofactors of the first row; their dot product with that row is the determinant, and
  // divided by it they form the first column of the inverse. A diagonal of 2, 4, 5 gives co0 = 20,
  // determinant 40 and 0.5 as the first element.
  const float co0 = r2.y * r3.z - r2.z * r3.y;
  const float co1 = r2.z * r3.x - r2.x * r3.z;
  const float co2 = r2.x * r3.y - r2.y * r3.x;
  const float s = 1.0f / (r1.x * co0 + r1.y * co1 + r1.z * co2);
  Basisl1 = {co0 * s, (r1.z * r3.y - r1.y * r3.z) * s, (r1.y * r2.z - r1.z * r2.y) * s};
  Basisl2 = {co1 * s, (r1.x * r3.z - r1.z * r3.x) * s, (r1.z * r2.x - r1.x * r2.z) * s};
  Basisl3 = {co2 * s, (r1.y * r3.x - r1.x * r3.y) * s, (r1.x * r2.y - r1.y * r2.x) * s};
}

// Rows (1,2,3) and (4,5,6) with columns 0 and 1 give 5 - 8 = -3; swapping the columns flips the
// sign.
float Transform_to_2DFace::cofac(const Vector3& row1, int col1, const Vector3& row2, int col2) {
  RequireColumn(col1);
  RequireColumn(col2);
  return row1[col1] * row2[col2] - row1[col2] * row2[col1];
}

}  // namespace LibCSG
