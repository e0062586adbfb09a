#pragma once
// A rigid frame between a face's 2D plane frame and 3D: a 3x3 basis held as rows plus a translation. Column i of the
// basis is (Basisl1[i], Basisl2[i], Basisl3[i]).

#include "platform/engine/Vector3.h"

namespace LibCSG {

class Transform_to_2DFace {
 public:
  VornEngine::Vector3 Basisl1{1.0f, 0.0f, 0.0f};
  VornEngine::Vector3 Basisl2{0.0f, 1.0f, 0.0f};
  VornEngine::Vector3 Basisl3{0.0f, 0.0f, 1.0f};
  VornEngine::Vector3 position;

  Transform_to_2DFace() = default;
  Transform_to_2DFace(const VornEngine::Vector3& position, const VornEngine::Vector3& row1,
                      const VornEngine::Vector3& row2, const VornEngine::Vector3& row3);

  void Set_position(const VornEngine::Vector3& pos) { position = pos; }
  void Set_basis(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy, float zz);
  // Columns 0-2; another index throws ArgumentOutOfRangeException.
  void basis_set_column(int col, const VornEngine::Vector3& value);
  VornEngine::Vector3 basis_get_column(int col) const;

  VornEngine::Vector3 xform(const VornEngine::Vector3& v) const { return position + Basis_xform(v); }
  VornEngine::Vector3 Basis_xform(const VornEngine::Vector3& v) const;
  Transform_to_2DFace affine_inverse() const;
  void affine_invert();
  // By cofactors; a zero determinant gives non-finite rows.
  void Basis_invert();
  // row1[col1] row2[col2] - row1[col2] row2[col1]; columns as for basis_get_column.
  static float cofac(const VornEngine::Vector3& row1, int col1, const VornEngine::Vector3& row2, int col2);
};

}  // namespace LibCSG
