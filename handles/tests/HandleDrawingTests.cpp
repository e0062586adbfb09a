// What the move, rotate and scale handles record: meshes, submeshes, materials, block colours and order under
// locks, selection, snap mode, uniform scaling and the camera's side.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/LockObject.h"
#include "handles/tests/HandlesTest.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::CommandBuffer;
using VornEngine::Vector3;

// Draws the move, rotate and scale handles into command buffers and compares what was recorded,
// draw by draw, with expected text summaries. Move, Rotate and Scale go through Record, which
// gives the handle a fresh buffer, keeps the draws' matrices in lastMatrices and returns one
// summary line per draw. Table tests set lock, selection and mode for a row and check meshes,
// colours and order. Tests of size and placement read lastMatrices by draw index, so they must
// draw first and rely on that order.
class HandleDrawingTest : public HandlesTest {
 protected:
  std::string C(VornEngine::Color32 color) const { return Text(color); }
  const QvHColors& Colors() const { return *handles->Colors(); }
  // The colour comes in by value, so the handles' own colours stay as they are. A move square is
  // expected with this alpha in its fill and the plain colour in its outline, unless it is
  // selected.
  std::string Half(VornEngine::Color32 color) const {
    color.a = 128;
    return Text(color);
  }

  // The settings are passed by reference because drawing stores its property blocks in them; a
  // second call with the same object finds those blocks again.
  std::vector<std::string> Move(QvHDrawingSettings& settings, bool snapMode = false) {
    return Record([&](CommandBuffer& buffer) { handles->DoPositionHandle(buffer, *camera, settings, snapMode); });
  }
  std::vector<std::string> Rotate(QvHDrawingSettings& settings, bool billboard = false) {
    return Record([&](CommandBuffer& buffer) { handles->DoRotationHandle(buffer, *camera, settings, billboard); });
  }
  std::vector<std::string> Scale(QvHDrawingSettings& settings, bool uniform = false) {
    return Record([&](CommandBuffer& buffer) { handles->DoScaleHandle(buffer, *camera, settings, uniform); });
  }
  // Records one handle into a fresh buffer and keeps its draw matrices for the checks that follow.
  template <class Draw>
  std::vector<std::string> Record(const Draw& draw) {
    CommandBuffer buffer;
    draw(buffer);
    lastMatrices.clear();
    // The matrices are copied out because Draws returns pointers to recorded commands, and the
    // buffer ends with this call.
    for (const auto* recorded : Draws(buffer)) lastMatrices.push_back(recorded->matrix);
    return Summary(buffer);
  }

  // Locks the same axes for moving, rotating and scaling, so one helper serves all three tables.
  // The free ring has its own setter and is left at its default.
  static std::shared_ptr<QvCommon::LockObject> Lock(bool x, bool y, bool z) {
    auto lock = std::make_shared<QvCommon::LockObject>();
    lock->SetPositionX(x);
    lock->SetPositionY(y);
    lock->SetPositionZ(z);
    lock->SetRotationX(x);
    lock->SetRotationY(y);
    lock->SetRotationZ(z);
    lock->SetScaleX(x);
    lock->SetScaleY(y);
    lock->SetScaleZ(z);
    return lock;
  }

  std::vector<VornEngine::Matrix4x4> lastMatrices;
};

// A square takes the colour of the axis it stands across: Quads 0 is XY in the Z colour, Quads 1
// is XZ in the Y colour, Quads 2 is YZ in the X colour. A fill comes right before its outline.
// With no lock and no selection the three arrowheads are one mesh, drawn last.
TEST_F(HandleDrawingTest, MoveHandleDrawsLinesSquaresAndArrowsInOrder) {
  QvHDrawingSettings settings;
  const QvHColors& c = Colors();
  EXPECT_EQ(Move(settings), (std::vector<std::string>{
                                Draw("Axes", 0, "lines", C(c.XColor)), Draw("Axes", 1, "lines", C(c.YColor)),
                                Draw("Axes", 2, "lines", C(c.ZColor)), Draw("Quads", 0, "unlit", Half(c.ZColor)),
                                Draw("WireQuads", 0, "lines", C(c.ZColor)), Draw("Quads", 1, "unlit", Half(c.YColor)),
                                Draw("WireQuads", 1, "lines", C(c.YColor)), Draw("Quads", 2, "unlit", Half(c.XColor)),
                                Draw("WireQuads", 2, "lines", C(c.XColor)), Draw("Arrows", 0, "shapes")}));
  const float ss = ScreenScale();
  // Lines at ss x HS, heads at ss; the squares 0.2 wide on the camera's side (the camera is at -z).
  EXPECT_EQ(lastMatrices[0].MultiplyPoint({1, 0, 0}), (Vector3{ss, 0, 0}));
  // Three lines come first, so index 3 is the fill of the XY square. Three fills and three
  // outlines take indices 3 to 8, which puts the arrowheads at 9.
  EXPECT_EQ(lastMatrices[3].MultiplyPoint({1, 1, 1}), (Vector3{0.2f * ss, 0.2f * ss, -0.2f * ss}));
  EXPECT_EQ(lastMatrices[9].MultiplyPoint({1, 0, 0}), (Vector3{ss, 0, 0}));
}

TEST_F(HandleDrawingTest, MoveHandleLocksSelectionAndModes) {
  const QvHColors& c = Colors();
  const std::string sel = C(c.SelectionColor);
  struct Case {
    const char* name;
    std::shared_ptr<QvCommon::LockObject> lock;
    bool drawLocked;
    RuntimeHandleAxis selected;
    bool snapMode;
    bool hideDisabled;  // DisabledColor alpha 0
    std::vector<std::string> draws;
  };
  // A locked axis takes its two squares with it even when locked parts are drawn: with X locked
  // just YZ is left, with X and Z locked none. Rows with a lock replace the joined Arrows mesh by
  // single heads, so a selected head stands in place of the plain one; without a lock, Arrows
  // stays and the selection heads are drawn after it. Snap mode puts one billboard Quad where the
  // squares were.
  const std::vector<Case> cases{
      {"X locked, drawn locked", Lock(true, false, false), true, RuntimeHandleAxis::None, false, false,
       {Draw("Axes", 0, "lines", C(c.DisabledColor)), Draw("Axes", 1, "lines", C(c.YColor)),
        Draw("Axes", 2, "lines", C(c.ZColor)), Draw("Quads", 2, "unlit", Half(c.XColor)),
        Draw("WireQuads", 2, "lines", C(c.XColor)), Draw("DisabledArrowX", 0, "shapes"),
        Draw("ArrowY", 0, "shapes"), Draw("ArrowZ", 0, "shapes")}},
      {"X and Z locked, locked parts hidden", Lock(true, false, true), false, RuntimeHandleAxis::None, false, false,
       {Draw("Axes", 1, "lines", C(c.YColor)), Draw("ArrowY", 0, "shapes")}},
      {"transparent disabled colour keeps the disabled head", Lock(true, false, false), true,
       RuntimeHandleAxis::None, false, true,
       {Draw("Axes", 1, "lines", C(c.YColor)), Draw("Axes", 2, "lines", C(c.ZColor)),
        Draw("Quads", 2, "unlit", Half(c.XColor)), Draw("WireQuads", 2, "lines", C(c.XColor)),
        Draw("DisabledArrowX", 0, "shapes"), Draw("ArrowY", 0, "shapes"), Draw("ArrowZ", 0, "shapes")}},
      {"XY selected", nullptr, true, RuntimeHandleAxis::XY, false, false,
       {Draw("Axes", 0, "lines", sel), Draw("Axes", 1, "lines", sel), Draw("Axes", 2, "lines", C(c.ZColor)),
        Draw("Quads", 0, "unlit", sel), Draw("WireQuads", 0, "lines", sel), Draw("Quads", 1, "unlit", Half(c.YColor)),
        Draw("WireQuads", 1, "lines", C(c.YColor)), Draw("Quads", 2, "unlit", Half(c.XColor)),
        Draw("WireQuads", 2, "lines", C(c.XColor)), Draw("Arrows", 0, "shapes"),
        Draw("SelectionArrowX", 0, "shapes"), Draw("SelectionArrowY", 0, "shapes")}},
      {"Y selected with Z locked", Lock(false, false, true), true, RuntimeHandleAxis::Y, false, false,
       {Draw("Axes", 0, "lines", C(c.XColor)), Draw("Axes", 1, "lines", sel),
        Draw("Axes", 2, "lines", C(c.DisabledColor)), Draw("Quads", 0, "unlit", Half(c.ZColor)),
        Draw("WireQuads", 0, "lines", C(c.ZColor)), Draw("ArrowX", 0, "shapes"),
        Draw("SelectionArrowY", 0, "shapes"), Draw("DisabledArrowZ", 0, "shapes")}},
      {"snap mode with the snap square selected", nullptr, true, RuntimeHandleAxis::Snap, true, false,
       {Draw("Axes", 0, "lines", C(c.XColor)), Draw("Axes", 1, "lines", C(c.YColor)),
        Draw("Axes", 2, "lines", C(c.ZColor)), Draw("Quad", 0, "linesBillboard", sel), Draw("Arrows", 0, "shapes")}},
      {"snap mode", nullptr, true, RuntimeHandleAxis::None, true, false,
       {Draw("Axes", 0, "lines", C(c.XColor)), Draw("Axes", 1, "lines", C(c.YColor)),
        Draw("Axes", 2, "lines", C(c.ZColor)), Draw("Quad", 0, "linesBillboard", C(c.AltColor)),
        Draw("Arrows", 0, "shapes")}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The handles' colours outlive a row, so the alpha is set again for each one. The expected
    // strings were made before this loop from DisabledColor as it stood then, so 128 has to leave
    // it printing the same text.
    handles->Colors()->DisabledColor.a = test.hideDisabled ? 0 : 128;
    QvHDrawingSettings settings;
    settings.LockObject = test.lock;
    settings.DrawLocked = test.drawLocked;
    settings.SelectedAxis = test.selected;
    EXPECT_EQ(Move(settings, test.snapMode), test.draws);
  }
}

TEST_F(HandleDrawingTest, MoveHandleArrowOnlyDropsTheSquares) {
  handles->SetPositionHandleArrowOnly(true);
  QvHDrawingSettings settings;
  const QvHColors& c = Colors();
  EXPECT_EQ(Move(settings), (std::vector<std::string>{Draw("Axes", 0, "lines", C(c.XColor)),
                                                      Draw("Axes", 1, "lines", C(c.YColor)),
                                                      Draw("Axes", 2, "lines", C(c.ZColor)),
                                                      Draw("Arrows", 0, "shapes")}));
}

TEST_F(HandleDrawingTest, MoveHandleSquaresFaceTheCamera) {
  // The camera on the negative side of X (and of Z): the squares extend along -X and -Z, +Y stays.
  camera->Transform()->SetPosition({-10, 2, -10});
  camera->Transform()->LookAt(Vector3::zero);
  QvHDrawingSettings settings;
  Move(settings);
  // Taken after the camera has moved, because the scale depends on the camera; an earlier value
  // would not match the matrices.
  const float ss = ScreenScale();
  // Draw 3 is the fill of the XY square. Its corner takes the signs of the camera's position:
  // (-10, 2, -10) gives (-0.2, 0.2, -0.2) times the screen scale.
  const Vector3 corner = lastMatrices[3].MultiplyPoint({1, 1, 1});
  EXPECT_NEAR(corner.x, -0.2f * ss, 1e-5f);
  EXPECT_NEAR(corner.y, 0.2f * ss, 1e-5f);
  EXPECT_NEAR(corner.z, -0.2f * ss, 1e-5f);
}

// The blocks stay with the settings and are filled again by later draws. If a draw added new ones,
// the count would grow from frame to frame; if it kept the old contents, block 0 would not show
// the selection made after the first draw.
TEST_F(HandleDrawingTest, PropertyBlocksAreMadeOncePerSettings) {
  QvHDrawingSettings settings;
  Move(settings);
  ASSERT_TRUE(settings.PropertyBlocks);
  EXPECT_EQ(settings.PropertyBlocks->size(), 11u);
  settings.SelectedAxis = RuntimeHandleAxis::X;
  Move(settings);
  EXPECT_EQ(settings.PropertyBlocks->size(), 11u);
  EXPECT_EQ(static_cast<VornEngine::Color32>((*settings.PropertyBlocks)[0].GetColor("_Color")),
            Colors().SelectionColor);
}

// The rings come in the order free, screen, X, Y, Z. The three axis rings share one mesh and one
// material, so in these lists just their place and colour tell them apart.
TEST_F(HandleDrawingTest, RotateHandleDrawsFreeScreenAndAxisRings) {
  const QvHColors& c = Colors();
  const std::string sel = C(c.SelectionColor);
  struct Case {
    const char* name;
    std::shared_ptr<QvCommon::LockObject> lock;
    bool drawLocked;
    RuntimeHandleAxis selected;
    std::vector<std::string> draws;
  };
  const auto yAndFreeLocked = Lock(false, true, false);
  yAndFreeLocked->SetRotationFree(true);
  // A lock outranks the selection: Y, locked and selected, shows the disabled colour, and X,
  // locked and selected with locked parts hidden, is left out, which makes four draws instead of
  // five. XY lights neither X nor Y here, although it lights both lines of the move handle. The
  // screen ring keeps AltColor in all these rows.
  const std::vector<Case> cases{
      {"nothing selected", nullptr, true, RuntimeHandleAxis::None,
       {Draw("WireCircle", 0, "linesBillboard", C(c.AltColor)), Draw("WireCircle11", 0, "linesBillboard", C(c.AltColor)),
        Draw("WireCircle", 0, "linesClip", C(c.XColor)), Draw("WireCircle", 0, "linesClip", C(c.YColor)),
        Draw("WireCircle", 0, "linesClip", C(c.ZColor))}},
      {"X selected", nullptr, true, RuntimeHandleAxis::X,
       {Draw("WireCircle", 0, "linesBillboard", C(c.AltColor)), Draw("WireCircle11", 0, "linesBillboard", C(c.AltColor)),
        Draw("WireCircle", 0, "linesClip", sel), Draw("WireCircle", 0, "linesClip", C(c.YColor)),
        Draw("WireCircle", 0, "linesClip", C(c.ZColor))}},
      {"XY is no ring: nothing highlighted", nullptr, true, RuntimeHandleAxis::XY,
       {Draw("WireCircle", 0, "linesBillboard", C(c.AltColor)), Draw("WireCircle11", 0, "linesBillboard", C(c.AltColor)),
        Draw("WireCircle", 0, "linesClip", C(c.XColor)), Draw("WireCircle", 0, "linesClip", C(c.YColor)),
        Draw("WireCircle", 0, "linesClip", C(c.ZColor))}},
      {"free selected", nullptr, true, RuntimeHandleAxis::Free,
       {Draw("WireCircle", 0, "linesBillboard", sel), Draw("WireCircle11", 0, "linesBillboard", C(c.AltColor)),
        Draw("WireCircle", 0, "linesClip", C(c.XColor)), Draw("WireCircle", 0, "linesClip", C(c.YColor)),
        Draw("WireCircle", 0, "linesClip", C(c.ZColor))}},
      {"Y and free locked, drawn locked", yAndFreeLocked, true, RuntimeHandleAxis::Y,
       {Draw("WireCircle", 0, "linesBillboard", C(c.DisabledColor)),
        Draw("WireCircle11", 0, "linesBillboard", C(c.AltColor)), Draw("WireCircle", 0, "linesClip", C(c.XColor)),
        Draw("WireCircle", 0, "linesClip", C(c.DisabledColor)), Draw("WireCircle", 0, "linesClip", C(c.ZColor))}},
      {"X locked, hidden", Lock(true, false, false), false, RuntimeHandleAxis::X,
       {Draw("WireCircle", 0, "linesBillboard", C(c.AltColor)), Draw("WireCircle11", 0, "linesBillboard", C(c.AltColor)),
        Draw("WireCircle", 0, "linesClip", C(c.YColor)), Draw("WireCircle", 0, "linesClip", C(c.ZColor))}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    QvHDrawingSettings settings;
    settings.LockObject = test.lock;
    settings.DrawLocked = test.drawLocked;
    settings.SelectedAxis = test.selected;
    EXPECT_EQ(Rotate(settings), test.draws);
  }
}

TEST_F(HandleDrawingTest, RotateRingsStandPerpendicularToTheirAxes) {
  QvHDrawingSettings settings;
  // A stretch along Y alone shows the order of the transforms. A ring turned first and stretched
  // after has a Y normal of length 2 x s; stretching the unturned circle first would leave that
  // normal at s.
  settings.Scale = {1, 2, 1};
  Rotate(settings);
  const float s = ScreenScale() * handles->HandleScale();
  // A circle's normal is its local +z.
  const auto normal = [&](int draw) { return lastMatrices[static_cast<std::size_t>(draw)].MultiplyVector({0, 0, 1}); };
  // Draws 0 and 1 are the free and screen rings, so X, Y and Z are draws 2, 3 and 4. The sign is
  // dropped because a ring looks the same from either side.
  EXPECT_NEAR(std::fabs(normal(2).x), s, 1e-4f);
  EXPECT_NEAR(std::fabs(normal(3).y), 2 * s, 1e-4f);
  EXPECT_NEAR(std::fabs(normal(4).z), s, 1e-4f);
  // The outer rings are not turned: the billboard material faces them to the camera.
  EXPECT_EQ(lastMatrices[0].MultiplyVector({1, 0, 0}), (Vector3{s, 0, 0}));

  // This buffer has to outlive the checks below, because the draws they read are pointers to
  // commands recorded in it.
  CommandBuffer buffer;
  handles->DoRotationHandle(buffer, *camera, settings, true);
  const auto draws = Draws(buffer);
  EXPECT_EQ(Named(draws[0]->material.Get()), "lines");
  EXPECT_EQ(Named(draws[2]->material.Get()), "linesClipPlane");
}

// Cubes follow the lines in the order X, Y, Z, centre. Selected and locked cubes use the shared
// SelectionCube and DisabledCube meshes, so where a mesh repeats, its place in the list says which
// part it is.
TEST_F(HandleDrawingTest, ScaleHandleCubesFollowSelectionUniformityAndLocks) {
  const QvHColors& c = Colors();
  const std::string sel = C(c.SelectionColor);
  const std::vector<std::string> plainLines{Draw("Axes", 0, "lines", C(c.XColor)),
                                            Draw("Axes", 1, "lines", C(c.YColor)),
                                            Draw("Axes", 2, "lines", C(c.ZColor))};
  struct Case {
    const char* name;
    std::shared_ptr<QvCommon::LockObject> lock;
    RuntimeHandleAxis selected;
    bool uniform;
    bool hideDisabled;
    std::vector<std::string> draws;
  };
  const auto with = [&](std::vector<std::string> cubes) {
    std::vector<std::string> all = plainLines;
    all.insert(all.end(), cubes.begin(), cubes.end());
    return all;
  };
  // Free lights the centre cube alone, while uniform scaling spreads the selection of X to three
  // lines and four cubes. Locking X leaves the centre as CubeUniform; locking all three axes
  // disables it too. With a transparent disabled colour both the line and the cube of X go,
  // whereas the move handle still draws its disabled head.
  const std::vector<Case> cases{
      {"nothing selected", nullptr, RuntimeHandleAxis::None, false, false,
       with({Draw("CubeX", 0, "shapes"), Draw("CubeY", 0, "shapes"), Draw("CubeZ", 0, "shapes"),
             Draw("CubeUniform", 0, "shapes")})},
      {"free selected", nullptr, RuntimeHandleAxis::Free, false, false,
       with({Draw("CubeX", 0, "shapes"), Draw("CubeY", 0, "shapes"), Draw("CubeZ", 0, "shapes"),
             Draw("SelectionCube", 0, "shapes")})},
      {"uniform with X selected", nullptr, RuntimeHandleAxis::X, true, false,
       {Draw("Axes", 0, "lines", sel), Draw("Axes", 1, "lines", sel), Draw("Axes", 2, "lines", sel),
        Draw("SelectionCube", 0, "shapes"), Draw("SelectionCube", 0, "shapes"), Draw("SelectionCube", 0, "shapes"),
        Draw("SelectionCube", 0, "shapes")}},
      {"Y selected, X locked", Lock(true, false, false), RuntimeHandleAxis::Y, false, false,
       {Draw("Axes", 0, "lines", C(c.DisabledColor)), Draw("Axes", 1, "lines", sel),
        Draw("Axes", 2, "lines", C(c.ZColor)), Draw("DisabledCube", 0, "shapes"), Draw("SelectionCube", 0, "shapes"),
        Draw("CubeZ", 0, "shapes"), Draw("CubeUniform", 0, "shapes")}},
      {"all locked", Lock(true, true, true), RuntimeHandleAxis::None, false, false,
       {Draw("Axes", 0, "lines", C(c.DisabledColor)), Draw("Axes", 1, "lines", C(c.DisabledColor)),
        Draw("Axes", 2, "lines", C(c.DisabledColor)), Draw("DisabledCube", 0, "shapes"),
        Draw("DisabledCube", 0, "shapes"), Draw("DisabledCube", 0, "shapes"), Draw("DisabledCube", 0, "shapes")}},
      {"transparent disabled colour hides locked lines and cubes", Lock(true, false, false), RuntimeHandleAxis::None,
       false, true,
       {Draw("Axes", 1, "lines", C(c.YColor)), Draw("Axes", 2, "lines", C(c.ZColor)), Draw("CubeY", 0, "shapes"),
        Draw("CubeZ", 0, "shapes"), Draw("CubeUniform", 0, "shapes")}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    handles->Colors()->DisabledColor.a = test.hideDisabled ? 0 : 128;
    QvHDrawingSettings settings;
    settings.LockObject = test.lock;
    settings.SelectedAxis = test.selected;
    EXPECT_EQ(Scale(settings, test.uniform), test.draws);
  }
}

TEST_F(HandleDrawingTest, ScaleHandleCubesSitAtTheStretchedLineEnds) {
  QvHDrawingSettings settings;
  settings.Position = {1, 0, 0};
  settings.Scale = {2, 1, 0.5f};
  Scale(settings);
  const float ss = ScreenScale(settings.Position);
  // Draws 3, 4 and 5 are the X, Y and Z cubes, and draw 6 is the centre. The stretch applies to
  // the distance from the handle and not to the handle's own position, so X is 1 + 2 x ss and not
  // 2 x (1 + ss).
  EXPECT_EQ(lastMatrices[3].GetPosition(), (Vector3{1 + 2 * ss, 0, 0}));
  EXPECT_EQ(lastMatrices[4].GetPosition(), (Vector3{1, ss, 0}));
  EXPECT_EQ(lastMatrices[5].GetPosition(), (Vector3{1, 0, 0.5f * ss}));
  EXPECT_NEAR(lastMatrices[6].LossyScale().x, 1.35f * ss, 1e-5f);
  // MultiplyVector leaves the position out, so this is the bare length of the X line. It equals
  // the distance of the X cube, so the line ends where the cube sits.
  EXPECT_NEAR(lastMatrices[0].MultiplyVector({1, 0, 0}).x, 2 * ss, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
