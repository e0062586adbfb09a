// Matrix4x4: element layout, TRS and its decomposition, inversion (singular included), projective points, the
// GL clip convention of the projections and frustum culling.

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/tests/MathTestsExpect.h"

namespace VornEngine {
namespace {

using MathTests::ExpectNear;
using MathTests::ExpectSameRotation;

// Goes through the Vector4 check once per column, so a failure prints the whole column that holds
// the wrong element.
void ExpectNearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
  for (int i = 0; i < 4; ++i) ExpectNear(actual.GetColumn(i), expected.GetColumn(i), tolerance);
}

// A matrix with a projective bottom row and no special structure.
Matrix4x4 General() {
  // The inverse test needs this matrix to be invertible, and the product test has results worked
  // out by hand from these entries, so a changed entry has to be followed up there.
  Matrix4x4 m;
  m.SetRow(0, {2, -1, 0.5f, 3});
  m.SetRow(1, {0.25f, 4, -2, 1});
  m.SetRow(2, {1, 1, 3, -5});
  m.SetRow(3, {0.1f, -0.2f, 0.3f, 2});
  return m;
}

TEST(Matrix4x4Test, DefaultIsZeroAndElementsAreRowColumn) {
  EXPECT_EQ(Matrix4x4{}, Matrix4x4::zero);
  EXPECT_EQ(Matrix4x4::identity.GetColumn(2), (Vector4{0, 0, 1, 0}));
  Matrix4x4 m;
  m.SetRow(1, {1, 2, 3, 4});
  EXPECT_EQ(m.m10, 1.0f);
  EXPECT_EQ(m.m13, 4.0f);
  EXPECT_EQ(m(1, 2), 3.0f);
  // The flat index is row + 4 * column, so 13 is row 1, column 3, the same element as m13.
  EXPECT_EQ(m[1 + 4 * 3], 4.0f);  // storage order: column by column
  EXPECT_EQ(m.GetColumn(3), (Vector4{0, 4, 0, 0}));
  m.SetColumn(0, {5, 6, 7, 8});
  EXPECT_EQ(m.m30, 8.0f);
  // Setting column 0 replaces only the first element of row 1, the 1 with a 6; the rest of the row
  // stays as SetRow left it.
  EXPECT_EQ(m.GetRow(1), (Vector4{6, 2, 3, 4}));
  // Row and column are checked one by one. A check of the flat index alone would let (4, 0)
  // through as 4, which is the element at row 0, column 1.
  EXPECT_THROW(m(4, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(m(0, -1), ArgumentOutOfRangeException);
  EXPECT_THROW(m[16], ArgumentOutOfRangeException);
  EXPECT_THROW(m.GetColumn(4), ArgumentOutOfRangeException);
  EXPECT_THROW(m.SetRow(-1, {}), ArgumentOutOfRangeException);
}

TEST(Matrix4x4Test, TRSScalesThenRotatesThenTranslates) {
  Vector3 position{1, 2, 3};
  Quaternion rotation = Quaternion::Euler(20, 40, 60);
  // The three factors must differ: with a uniform scale, scaling and rotating commute and a wrong
  // order would go unnoticed. The negative one covers mirroring as well.
  Vector3 scale{2, 0.5f, -3};
  Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
  Vector3 p{0.3f, -1, 2};
  ExpectNear(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p), 1e-5f);
  // A direction is scaled and rotated but not moved, so the position is missing from the expected
  // value.
  ExpectNear(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-5f);
  ExpectNearMatrix(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale), 1e-6f);
  EXPECT_EQ(trs.GetPosition(), position);
  EXPECT_EQ(Matrix4x4::TRS(Vector3::zero, Quaternion::identity, Vector3::one), Matrix4x4::identity);
}

TEST(Matrix4x4Test, ProductAndVectorProductApplyTheRightOperandFirst) {
  Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
  Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::up));
  // The right operand acts first: forward (0, 0, 1) turns to (1, 0, 0) and then moves to (11, 0,
  // 0). In the other order it moves to (10, 0, 1), and the turn takes that to (1, 0, -10).
  ExpectNear((move * turn).MultiplyPoint3x4(Vector3::forward), {11, 0, 0}, 1e-6f);
  ExpectNear((turn * move).MultiplyPoint3x4(Vector3::forward), {1, 0, -10}, 1e-5f);
  // All four rows take part, and w is neither dropped nor divided by: the last one is 0.1 - 0.4 +
  // 0.9 + 2 = 2.6.
  ExpectNear(General() * Vector4{1, 2, 3, 1}, {4.5f, 3.25f, 7, 2.6f}, 1e-6f);
}

TEST(Matrix4x4Test, InverseRoundTripsAndIsZeroWhenSingular) {
  // Only the first matrix has the bottom row 0, 0, 0, 1. A shortcut that inverts just rotation,
  // scale and translation would pass for it and fail for the other two.
  for (const Matrix4x4& m : {Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(10, 80, -30), {0.5f, 2, 3}),
                             Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000), General()}) {
    ExpectNearMatrix(m * m.Inverse(), Matrix4x4::identity, 1e-5f);
    ExpectNearMatrix(m.Inverse() * m, Matrix4x4::identity, 1e-5f);
  }
  EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, 1e-6f);
  EXPECT_NEAR(General().Determinant() * General().Inverse().Determinant(), 1.0f, 1e-5f);

  // Singular means a determinant of exactly zero; small integers keep every product exact, so that rounding
  // cannot hide the repeated row.
  Matrix4x4 flattened = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 45, 0), {1, 0, 1});
  Matrix4x4 repeatedRow;
  repeatedRow.SetRow(0, {2, -1, 5, 3});
  repeatedRow.SetRow(1, {1, 4, -2, 1});
  repeatedRow.SetRow(2, {2, -1, 5, 3});
  repeatedRow.SetRow(3, {0, 7, 1, 2});
  // The flattened matrix has scale 0 on y, so its column 1 is all zeros and each term of the
  // determinant has a zero factor, whatever rounding the 45 degree turn brings.
  for (const Matrix4x4& singular : {Matrix4x4::zero, flattened, repeatedRow}) {
    EXPECT_EQ(singular.Determinant(), 0.0f);
    // A singular matrix gives the zero matrix and no exception, so a caller that needs a real
    // inverse has to check for it.
    EXPECT_EQ(singular.Inverse(), Matrix4x4::zero);
  }
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
  Matrix4x4 m = General();
  Matrix4x4 t = m.Transpose();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.GetRow(i), m.GetColumn(i));
  EXPECT_EQ(t.Transpose(), m);
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
  Matrix4x4 m = General();
  Vector3 p{1, 2, 3};
  Vector4 h = m * Vector4{p.x, p.y, p.z, 1};
  // For this point w is 2.6, so x becomes 4.5 / 2.6, about 1.73, while the 3x4 version below
  // leaves it at 4.5.
  ExpectNear(m.MultiplyPoint(p), Vector3{h.x, h.y, h.z} / h.w, 1e-6f);
  ExpectNear(m.MultiplyPoint3x4(p), {h.x, h.y, h.z}, 1e-6f);  // ignores the bottom row
}

// A camera at (0, 0, -10) looking along +z, seen through the GL projection after the z flip.
struct CameraFixture {
  // The inverse of the placement adds 10 to z, and the flip then negates it, because GL looks
  // along -z. The world origin ends up at view z = -10.
  Matrix4x4 worldToView =
      Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS({0, 0, -10}, Quaternion::identity, Vector3::one).Inverse();
  // Near 1 and far 100 are distances from the camera, so with the camera at z = -10 the planes lie
  // at world z = -9 and z = 90.
  Matrix4x4 projection = Matrix4x4::Perspective(60, 2, 1, 100);
  // Members are initialized in the order of their declaration, so this one must stay below the two
  // it multiplies.
  Matrix4x4 worldToClip = projection * worldToView;
};

// The faces count as inside, so points that rounding may put on either side of a face are compared
// with a tolerance instead of going through this check.
bool InsideClipCube(const Vector3& p) {
  return p.x >= -1 && p.x <= 1 && p.y >= -1 && p.y <= 1 && p.z >= -1 && p.z <= 1;
}

TEST(Matrix4x4Test, PerspectiveMapsPointsInFrontOfTheCameraIntoTheClipCube) {
  CameraFixture camera;
  EXPECT_LT(camera.worldToView.MultiplyPoint3x4({0, 0, 0}).z, 0.0f);  // in front: negative view z
  EXPECT_TRUE(InsideClipCube(camera.worldToClip.MultiplyPoint({1, 1, 0})));
  // Behind the camera w is negative. Here it is -10 and clip z is about -12.2, so the division
  // gives about 1.22, just past the far face, and the point is still rejected.
  EXPECT_FALSE(InsideClipCube(camera.worldToClip.MultiplyPoint({0, 0, -20})));  // behind
  EXPECT_FALSE(InsideClipCube(camera.worldToClip.MultiplyPoint({0, 0, 95})));   // beyond far
  EXPECT_FALSE(InsideClipCube(camera.worldToClip.MultiplyPoint({0, 10, 0})));   // above the 60 degree view
  EXPECT_NEAR(camera.worldToClip.MultiplyPoint({0, 0, -9}).z, -1.0f, 1e-5f);   // near plane
  EXPECT_NEAR(camera.worldToClip.MultiplyPoint({0, 0, 90}).z, 1.0f, 1e-5f);    // far plane
  // Half the vertical field of view up at distance 10 is the top edge; the aspect stretches x.
  float top = 10 * Mathf::Tan(30 * Mathf::Deg2Rad);
  // The top edge is at 10 * tan(30 degrees), about 5.77, and the aspect of 2 puts the side edge at
  // twice that. Depth after projection depends only on view z, so the expected z can be taken from
  // the point straight ahead.
  ExpectNear(camera.worldToClip.MultiplyPoint({2 * top, top, 0}), {1, 1, camera.worldToClip.MultiplyPoint({0, 0, 0}).z},
             1e-5f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
  Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 50);
  // Near and far are distances in front of the viewer, so 0.5 means z = -0.5, and the nearer end
  // maps to -1.
  ExpectNear(ortho.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1}, 1e-6f);
  ExpectNear(ortho.MultiplyPoint({4, 2, -50}), {1, 1, 1}, 1e-6f);
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
  Matrix4x4 m = Matrix4x4::LookAt({1, 2, 3}, {1, 2, 10}, Vector3::up);
  // The target lies straight along +z, which is already forward, so no rotation is left and the
  // result is a pure translation.
  EXPECT_EQ(m, Matrix4x4::Translate({1, 2, 3}));
  m = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up);
  // The result places an object in the world, taking its local forward to the direction of the
  // target; it is not a view matrix, which would be the inverse.
  ExpectNear(m.MultiplyVector(Vector3::forward), Vector3::right, 1e-6f);
  ExpectNear(m.MultiplyVector(Vector3::up), Vector3::up, 1e-6f);
}

TEST(Matrix4x4Test, RotationAndLossyScaleRebuildTheTRS) {
  struct Case {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  for (Case c : {Case{{1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1}},
                 {{0, 0, 0}, Quaternion::Euler(-70, 100, 5), {2, 3, 0.25f}},
                 {{5, 0, -5}, Quaternion::Euler(0, 90, 0), {-2, 3, 4}}}) {
    Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
    Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale());
    ExpectNearMatrix(rebuilt, m, 1e-5f);
    ExpectNear(m.LossyScale(), c.scale, 1e-5f);
    // A flipped axis leaves more than one way to split a matrix into rotation and scale, since
    // flipping x equals flipping y followed by a half turn about z. With a negative scale the
    // rebuilt matrix and the scale are checked, not the rotation by itself.
    if (c.scale.x > 0) ExpectSameRotation(m.Rotation(), c.rotation, 1e-5f);
  }
  // The zero matrix has no axes to read a rotation from, and identity is the answer instead of
  // NaN.
  EXPECT_EQ(Matrix4x4::zero.Rotation(), Quaternion::identity);
}

TEST(Matrix4x4Test, ValidTRSRejectsShearProjectionAndZeroScale) {
  EXPECT_TRUE(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {1, 2, -3}).ValidTRS());
  EXPECT_TRUE(Matrix4x4::identity.ValidTRS());
  Matrix4x4 shear = Matrix4x4::identity;
  // Column 1 becomes (0.5, 1, 0), which is no longer perpendicular to column 0, and no rotation
  // and scale can produce that.
  shear.m01 = 0.5f;
  EXPECT_FALSE(shear.ValidTRS());
  EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 1, 10).ValidTRS());
  // A zero scale wipes out the direction of its axis, so the rotation could not be recovered.
  EXPECT_FALSE(Matrix4x4::Scale({1, 0, 1}).ValidTRS());
  Matrix4x4 infinite = Matrix4x4::identity;
  // The axes are still perfect here; only the translation is unusable, so it has to be checked
  // too.
  infinite.m03 = Mathf::Infinity;
  EXPECT_FALSE(infinite.ValidTRS());
}

TEST(Matrix4x4Test, FrustumPlanesPointInwardAndCullBoxes) {
  CameraFixture camera;
  // The checks below fix the order of the array: left, right, bottom, top, near, far.
  std::array<Plane, 6> planes = Matrix4x4::FrustumPlanes(camera.worldToClip);
  for (const Plane& plane : planes) {
    // Only with normals of unit length are the plane distances below true world distances.
    EXPECT_NEAR(plane.Normal().Magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(plane.GetDistanceToPoint({0, 0, 10}), 0.0f);  // a point well inside
  }
  // Near and far: planes at z = -9 and z = 90 facing each other.
  EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, -9}), 0.0f, 1e-4f);
  ExpectNear(planes[4].Normal(), Vector3::forward, 1e-5f);
  // The tolerance is ten times that of the near plane, as rounding errors grow with the distance.
  EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 90}), 0.0f, 1e-3f);
  ExpectNear(planes[5].Normal(), Vector3::back, 1e-5f);
  // Left faces right, bottom faces up.
  EXPECT_GT(planes[0].Normal().x, 0.0f);
  EXPECT_LT(planes[1].Normal().x, 0.0f);
  EXPECT_GT(planes[2].Normal().y, 0.0f);
  EXPECT_LT(planes[3].Normal().y, 0.0f);

  struct Case {
    const char* name;
    Bounds box;
    bool visible;
  };
  // The last box has all its corners outside the frustum, so a test that looks for a corner inside
  // would cull it wrongly. The box centred on the near plane must be kept as well, since part of
  // it is in view.
  for (Case c : {Case{"inside", Bounds({0, 0, 10}, {1, 1, 1}), true},
                 {"behind the camera", Bounds({0, 0, -15}, {2, 2, 2}), false},
                 {"straddling the near plane", Bounds({0, 0, -9}, {1, 1, 1}), true},
                 {"far to the left", Bounds({-100, 0, 10}, {1, 1, 1}), false},
                 {"beyond far", Bounds({0, 0, 200}, {10, 10, 10}), false},
                 {"enclosing the whole frustum", Bounds({0, 0, 0}, {1000, 1000, 1000}), true}}) {
    EXPECT_EQ(Matrix4x4::PlanesIntersectBox(planes, c.box), c.visible) << c.name;
  }
}

}  // namespace
}  // namespace VornEngine
