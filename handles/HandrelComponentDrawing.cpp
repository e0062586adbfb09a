// Recording the move, rotate and scale handles and the scene orientation gizmo.

#include <algorithm>
#include <array>

#include "handles/HandrelComponent.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Arbelt::QvHandles {

using VornEngine::Color;
using VornEngine::Color32;
using VornEngine::Material;
using VornEngine::MaterialPropertyBlock;
using VornEngine::Matrix4x4;
using VornEngine::Mesh;
using VornEngine::Quaternion;
using VornEngine::Vector3;
using QvCommon::GraphicsUtility;

namespace {

// Property name set in every block here. Per-draw blocks let draws share one material while each
// keeps its own colour.
constexpr const char* kColor = "_Color";
// The rotate rings' strips are never thinner than this many pixels: at a small handle scale (a small window's) they
// were drawn under two pixels wide, hard to see against the scene, though their hit band is a finger wide.
constexpr float kLeastRingPixels = 3;

// One draw of submesh 0 or the given one, pass 0, with a handle's own block.
void DrawWithBlock(VornEngine::CommandBuffer& commandBuffer, Mesh* mesh, int submesh, const Matrix4x4& matrix,
                   Material* material, const MaterialPropertyBlock& block) {
  // The fourth argument is the submesh and the fifth the pass. Both are integers, so swapping them
  // would still compile.
  commandBuffer.DrawMesh(mesh, matrix, material, submesh, 0, &block);
}

// One factor for all three axes, so the mesh keeps its proportions. Callers pass the screen scale,
// which makes a mesh unit 90 pixels at that position.
Matrix4x4 Uniform(const Vector3& position, const Quaternion& rotation, float scale) {
  return Matrix4x4::TRS(position, rotation, Vector3{scale, scale, scale});
}

// Takes the colour by value, so the shared colour table keeps its own alpha.
Color32 WithAlpha(Color32 color, std::uint8_t alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

// Draws without a property block, so a selected or locked state cannot come from a colour set
// here. Callers choose a differently built mesh instead, such as SelectionArrowX or
// DisabledArrowX. The draw flag lets them pass visibility as a condition.
void HandrelComponent::DrawMesh(VornEngine::CommandBuffer& commandBuffer, bool draw, Mesh* mesh,
                                const Matrix4x4& matrix, Material* material) {
  if (draw) commandBuffer.DrawMesh(mesh, matrix, material, 0, 0, nullptr);
}

// Draws the three axis lines for both the move and the scale handle. It writes blocks 0 to 2 and
// uses the same index as the submesh of Axes, so the caller must have prepared at least three
// blocks and the submeshes must stay in X, Y, Z order.
void HandrelComponent::DoAxes(VornEngine::CommandBuffer& commandBuffer, std::vector<MaterialPropertyBlock>& blocks,
                              const Matrix4x4& matrix, RuntimeHandleAxis selectedAxis, bool xLocked, bool yLocked,
                              bool zLocked, bool drawLocked) {
  const QvHColors& colors = *m_colors;
  const std::array<bool, 3> locked{xLocked, yLocked, zLocked};
  const std::array<RuntimeHandleAxis, 3> bits{RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  const std::array<Color32, 3> axisColors{colors.XColor, colors.YColor, colors.ZColor};
  for (int i = 0; i < 3; ++i) {
    MaterialPropertyBlock& block = blocks[static_cast<std::size_t>(i)];
    if (!locked[i]) {
      // Tests a flag rather than equality, so a combined selection lights several lines. The
      // uniform scale handle relies on this when it passes XYZ.
      block.SetColor(kColor, HasFlag(selectedAxis, bits[i]) ? colors.SelectionColor : axisColors[i]);
    } else if (drawLocked && colors.DisabledColor.a != 0) {
      // A disabled colour with alpha 0 hides locked lines even when drawLocked is set.
      block.SetColor(kColor, colors.DisabledColor);
    } else {
      continue;
    }
    DrawWithBlock(commandBuffer, Axes.Get(), i, matrix, m_linesMaterial.Get(), block);
  }
}

// ---- Move handle ----

void HandrelComponent::DoPositionHandle(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                                        QvHDrawingSettings& settings, bool snapMode) {
  // Blocks 0 to 2 go to the axis lines, 4 to the snap quad, and 5 to 10 to the fill and outline of
  // the three squares. The highest index is 10, hence 11 blocks; a further part needs a larger
  // count.
  settings.Init(11);
  std::vector<MaterialPropertyBlock>& blocks = *settings.PropertyBlocks;
  const QvHColors& colors = *m_colors;
  // Borrowed from the settings for the length of this call. Null means that nothing is locked.
  const QvCommon::LockObject* lock = settings.LockObject.get();
  const bool xLocked = lock != nullptr && lock->PositionX();
  const bool yLocked = lock != nullptr && lock->PositionY();
  const bool zLocked = lock != nullptr && lock->PositionZ();
  const RuntimeHandleAxis selected = settings.SelectedAxis;
  const float ss = GetScreenScale(settings.Position, camera);

  // Carries the handle scale, so it sets the length of the lines and the place of the squares. The
  // matrix without it, built below, serves the snap quad and the arrow heads, which therefore do
  // not grow through their matrix when the handle scale changes.
  const Matrix4x4 m1 = Uniform(settings.Position, settings.Rotation, ss * m_handleScale);
  DoAxes(commandBuffer, blocks, m1, selected, xLocked, yLocked, zLocked, settings.DrawLocked);
  const Matrix4x4 m2 = Uniform(settings.Position, settings.Rotation, ss);

  if (snapMode) {
    // The snap quad takes the place of the plane squares: in snap mode none of them is drawn,
    // while lines and arrow heads still are.
    blocks[4].SetColor(kColor, selected == RuntimeHandleAxis::Snap ? colors.SelectionColor : colors.AltColor);
    DrawWithBlock(commandBuffer, Quad.Get(), 0, m2, m_linesBillboardMaterial.Get(), blocks[4]);
  } else if (!m_positionHandleArrowOnly) {
    // Each square lies in the octant that faces the camera.
    const Vector3 toCamera = m2.Inverse().MultiplyVector(camera.Transform()->Position() - settings.Position);
    // The camera direction has been brought into the handle's own axes, so the signs stay right
    // when the handle is turned. A negative factor mirrors the squares to the other side of that
    // axis: (3, -1, 0) gives (0.2, -0.2, 0.2), zero counting as positive.
    const auto flip = [](float component) { return component >= 0 ? 0.2f : -0.2f; };
    const Matrix4x4 m3 =
        m1 * Matrix4x4::TRS(Vector3::zero, Quaternion::identity,
                            Vector3{flip(toCamera.x), flip(toCamera.y), flip(toCamera.z)});
    struct Square {
      bool shown;
      RuntimeHandleAxis part;
      Color32 color;  // of the axis it is perpendicular to
      // The outline uses the block after this one, so these indices must go up in steps of two.
      std::size_t fillBlock;
      int submesh;
    };
    // A square moves along two axes, so locking either one removes it, whatever DrawLocked says.
    // With only X locked, just the YZ square remains.
    const std::array<Square, 3> squares{Square{!xLocked && !yLocked, RuntimeHandleAxis::XY, colors.ZColor, 5, 0},
                                        Square{!xLocked && !zLocked, RuntimeHandleAxis::XZ, colors.YColor, 7, 1},
                                        Square{!yLocked && !zLocked, RuntimeHandleAxis::YZ, colors.XColor, 9, 2}};
    for (const Square& square : squares) {
      if (!square.shown) continue;
      // Equality keeps a square plain while only one of its axes is selected.
      const bool isSelected = selected == square.part;
      MaterialPropertyBlock& fill = blocks[square.fillBlock];
      MaterialPropertyBlock& outline = blocks[square.fillBlock + 1];
      // Alpha 128 of 255 makes the fill about half transparent, while the outline keeps the full
      // axis colour. A selected square uses the selection colour with its own alpha for both.
      fill.SetColor(kColor, isSelected ? colors.SelectionColor : WithAlpha(square.color, 128));
      DrawWithBlock(commandBuffer, Quads.Get(), square.submesh, m3, m_unlitColorMaterial.Get(), fill);
      outline.SetColor(kColor, isSelected ? colors.SelectionColor : square.color);
      DrawWithBlock(commandBuffer, WireQuads.Get(), square.submesh, m3, m_linesMaterial.Get(), outline);
    }
  }

  Material* heads = m_shapesMaterialZTest.Get();
  const std::array<bool, 3> locked{xLocked, yLocked, zLocked};
  const std::array<RuntimeHandleAxis, 3> bits{RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  const std::array<Mesh*, 3> plain{ArrowX.Get(), ArrowY.Get(), ArrowZ.Get()};
  const std::array<Mesh*, 3> highlighted{SelectionArrowX.Get(), SelectionArrowY.Get(), SelectionArrowZ.Get()};
  const std::array<Mesh*, 3> disabled{DisabledArrowX.Get(), DisabledArrowY.Get(), DisabledArrowZ.Get()};
  // With no locks, one combined mesh draws all three heads and highlighted heads are added at the
  // same place. Selecting XY thus records three draws: Arrows, then the X and Y highlights. The
  // combined mesh cannot leave out or grey a single head, so any lock leads to the loop below,
  // which records at most one mesh per axis.
  if (!xLocked && !yLocked && !zLocked) {
    DrawMesh(commandBuffer, true, Arrows.Get(), m2, heads);
    for (int i = 0; i < 3; ++i) DrawMesh(commandBuffer, HasFlag(selected, bits[i]), highlighted[i], m2, heads);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (!locked[i]) {
      DrawMesh(commandBuffer, true, HasFlag(selected, bits[i]) ? highlighted[i] : plain[i], m2, heads);
    } else {
      DrawMesh(commandBuffer, settings.DrawLocked, disabled[i], m2, heads);
    }
  }
}

// ---- Rotate handle ----

void HandrelComponent::DoRotationHandle(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                                        QvHDrawingSettings& settings, bool cameraFacingBillboardMode) {
  // One block per entry of the rings array below; the two counts must change together.
  settings.Init(5);
  std::vector<MaterialPropertyBlock>& blocks = *settings.PropertyBlocks;
  const QvHColors& colors = *m_colors;
  const QvCommon::LockObject* lock = settings.LockObject.get();
  const RuntimeHandleAxis selected = settings.SelectedAxis;
  const float ss = GetScreenScale(settings.Position, camera);
  const Vector3 s = settings.Scale * (ss * m_handleScale);

  // The circle mesh faces along Z, as the Z ring uses the handle's rotation alone. A quarter turn
  // about up lays its normal on the X axis, and one about right lays it on the Y axis.
  const Quaternion rx = settings.Rotation * Quaternion::AngleAxis(-90, Vector3::up);
  const Quaternion ry = settings.Rotation * Quaternion::AngleAxis(-90, Vector3::right);
  const Quaternion rz = settings.Rotation;

  Matrix4x4 outerMatrix;
  Material* outerMaterial = nullptr;
  Material* ringMaterial = nullptr;
  // Matrix and materials are chosen as a set. Here the matrix itself turns the outer circles
  // towards the camera and they use the plain line material; in the other mode the matrix has no
  // rotation and the billboard material is used. Mixing the two would break the pairing.
  if (cameraFacingBillboardMode) {
    const Vector3 toCamera = camera.Transform()->Position() - settings.Position;
    outerMatrix = Matrix4x4::TRS(settings.Position, Quaternion::LookRotation(toCamera), s);
    outerMaterial = m_linesMaterial.Get();
    ringMaterial = m_linesClipUsingClipPlaneMaterial.Get();
  } else {
    outerMatrix = Matrix4x4::TRS(settings.Position, Quaternion::identity, s);
    outerMaterial = m_linesBillboardMaterial.Get();
    ringMaterial = m_linesClipMaterial.Get();
  }
  // Has no rotation because each ring multiplies its own on the right. A ring's points are
  // therefore turned first and then scaled along the world axes, so an uneven settings.Scale
  // stretches the rings along world directions, not along the handle's.
  const Matrix4x4 ringBase = Matrix4x4::TRS(settings.Position, Quaternion::identity, s);

  struct Ring {
    bool locked;
    RuntimeHandleAxis part;
    Color32 color;
    Mesh* mesh;
    Matrix4x4 matrix;
    Material* material;
  };
  // The position in this array is also the block index. The first two entries share the outer
  // matrix and material and differ only in lock, part and mesh.
  const std::array<Ring, 5> rings{
      Ring{lock != nullptr && lock->RotationFree(), RuntimeHandleAxis::Free, colors.AltColor, WireCircle.Get(),
           outerMatrix, outerMaterial},
      Ring{lock != nullptr && lock->RotationScreen(), RuntimeHandleAxis::Screen, colors.AltColor,
           WireCircle11.Get(), outerMatrix, outerMaterial},
      Ring{lock != nullptr && lock->RotationX(), RuntimeHandleAxis::X, colors.XColor, WireCircle.Get(),
           ringBase * Matrix4x4::TRS(Vector3::zero, rx, Vector3::one), ringMaterial},
      Ring{lock != nullptr && lock->RotationY(), RuntimeHandleAxis::Y, colors.YColor, WireCircle.Get(),
           ringBase * Matrix4x4::TRS(Vector3::zero, ry, Vector3::one), ringMaterial},
      Ring{lock != nullptr && lock->RotationZ(), RuntimeHandleAxis::Z, colors.ZColor, WireCircle.Get(),
           ringBase * Matrix4x4::TRS(Vector3::zero, rz, Vector3::one), ringMaterial}};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Ring& ring = rings[i];
    // Skipping keeps the index of the later rings, so each ring has the same block whatever is
    // locked.
    if (ring.locked && !settings.DrawLocked) continue;
    // Equality, not the axis bit: only one ring is highlighted at a time.
    const Color32 color = ring.locked ? colors.DisabledColor
                                      : (selected == ring.part ? colors.SelectionColor : ring.color);
    // The lock wins over the selection: a locked ring that is drawn gets the disabled colour even
    // if it is the selected part.
    blocks[i].SetColor(kColor, color);
    // A handle scale of 1 gives 3 and a scale of 5 gives 5. Only this value is raised; the ring's
    // radius still follows the real handle scale through its matrix.
    blocks[i].SetFloat("_Scale", std::max(m_handleScale, kLeastRingPixels));
    GraphicsUtility::DrawMesh(commandBuffer, ring.mesh, ring.matrix, ring.material, &blocks[i]);
  }
}

// ---- Scale handle ----

void HandrelComponent::DoScaleHandle(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                                     QvHDrawingSettings& settings, bool isUniform) {
  // Only the three lines need blocks. The cubes are drawn without one and show their state by
  // mesh.
  settings.Init(3);
  std::vector<MaterialPropertyBlock>& blocks = *settings.PropertyBlocks;
  const QvHColors& colors = *m_colors;
  const QvCommon::LockObject* lock = settings.LockObject.get();
  const bool xLocked = lock != nullptr && lock->ScaleX();
  const bool yLocked = lock != nullptr && lock->ScaleY();
  const bool zLocked = lock != nullptr && lock->ScaleZ();
  // The centre cube is disabled only when all three axes are locked; with one or two locked it
  // stays active.
  const bool allLocked = xLocked && yLocked && zLocked;
  // The same condition DoAxes applies to locked lines, so a locked cube and its line appear or
  // vanish together.
  const bool showLocked = settings.DrawLocked && colors.DisabledColor.a != 0;
  const RuntimeHandleAxis axis = settings.SelectedAxis;
  const float ss = GetScreenScale(settings.Position, camera);
  const float hs = m_handleScale;

  const Matrix4x4 m1 = Matrix4x4::TRS(settings.Position, settings.Rotation, settings.Scale * (ss * hs));
  const bool anySelected = axis != RuntimeHandleAxis::None;
  // In uniform mode a selection of any part lights all three lines, since they scale together.
  const RuntimeHandleAxis lineSelection =
      isUniform ? (anySelected ? RuntimeHandleAxis::XYZ : RuntimeHandleAxis::None) : axis;
  DoAxes(commandBuffer, blocks, m1, lineSelection, xLocked, yLocked, zLocked, settings.DrawLocked);

  // Applies the scale before the rotation, as the line matrix does, so each offset below is where
  // one mesh unit of that axis ends. With no rotation, Scale (2, 1, 1), handle scale 1.5 and
  // screen scale 0.1, the X cube lies 0.3 along X.
  const Matrix4x4 l = Matrix4x4::TRS(Vector3::zero, settings.Rotation, settings.Scale);
  const Vector3 oX = l.MultiplyVector(Vector3::right) * (hs * ss);
  const Vector3 oY = l.MultiplyVector(Vector3::up) * (hs * ss);
  // Forward() follows InvertZAxis, so the Z cube changes side with the handle's Z axis.
  const Vector3 oZ = l.MultiplyVector(Forward()) * (hs * ss);

  Mesh* xCube = CubeX.Get();
  Mesh* yCube = CubeY.Get();
  Mesh* zCube = CubeZ.Get();
  Mesh* centreCube = CubeUniform.Get();
  if (isUniform && anySelected) {
    xCube = yCube = zCube = centreCube = SelectionCube.Get();
  } else if (axis == RuntimeHandleAxis::X) {
    xCube = SelectionCube.Get();
  } else if (axis == RuntimeHandleAxis::Y) {
    yCube = SelectionCube.Get();
  } else if (axis == RuntimeHandleAxis::Z) {
    zCube = SelectionCube.Get();
  } else if (axis == RuntimeHandleAxis::Free) {
    centreCube = SelectionCube.Get();
  }
  // Must come after the selection choice: a locked axis shows the disabled cube even when it is
  // selected or the whole handle is lit.
  if (xLocked) xCube = DisabledCube.Get();
  if (yLocked) yCube = DisabledCube.Get();
  if (zLocked) zCube = DisabledCube.Get();
  if (allLocked) centreCube = DisabledCube.Get();

  Material* material = m_shapesMaterialZTest.Get();
  // The cube's size uses the screen scale alone. A larger handle scale moves it outwards through
  // the offset but does not enlarge it here.
  DrawMesh(commandBuffer, showLocked || !xLocked, xCube, Uniform(settings.Position + oX, settings.Rotation, ss),
           material);
  DrawMesh(commandBuffer, showLocked || !yLocked, yCube, Uniform(settings.Position + oY, settings.Rotation, ss),
           material);
  DrawMesh(commandBuffer, showLocked || !zLocked, zCube, Uniform(settings.Position + oZ, settings.Rotation, ss),
           material);
  DrawMesh(commandBuffer, showLocked || !allLocked, centreCube,
           Uniform(settings.Position, settings.Rotation, 1.35f * ss), material);
}

// ---- Scene gizmo ----

void HandrelComponent::DoSceneGizmo(VornEngine::CommandBuffer& commandBuffer,
                                    std::vector<MaterialPropertyBlock>& propertyBlocks,
                                    const VornEngine::Camera& camera, const Vector3& position,
                                    const Quaternion& rotation, const Vector3& selection, float gizmoScale,
                                    const Color& textColor, float xAlpha, float yAlpha, float zAlpha) {
  // Includes the gizmo scale, so the cube, the cones and the label distance all grow together. The
  // label size applies gizmoScale separately.
  const float ss = GetScreenScale(position, camera) * gizmoScale;
  const float billboardOffset = camera.Orthographic() ? 0.42f : 0.4f;
  // Compares exactly, so a fade has to end on 0 or 1 itself; a value such as 0.999 still counts as
  // fading and hides the cone highlight.
  const auto whole = [](float alpha) { return alpha == 0 || alpha == 1; };

  // The limit applies to a squared length, so a selection shorter than 0.00001 counts as none.
  // This also keeps a zero direction away from LookRotation.
  if (selection.SqrMagnitude() >= 1e-10f) {
    if ((selection - Vector3::one).SqrMagnitude() < 1e-10f) {
      commandBuffer.DrawMesh(SceneGizmoSelectedCube.Get(), Uniform(position, rotation, 0.15f * ss),
                             m_shapesMaterialZTestOffset.Get());
    } else if (whole(xAlpha) && whole(yAlpha) && whole(zAlpha)) {
      // While an axis is fading no cone is highlighted.
      commandBuffer.DrawMesh(SceneGizmoSelectedAxis.Get(),
                             Uniform(position, rotation * Quaternion::LookRotation(selection, Vector3::up), ss),
                             m_shapesMaterialZTestOffset.Get());
    }
  }

  // Sets the colour on the material itself, not in a block. The arrow heads and scale cubes use
  // this material too, so the change is not confined to the gizmo.
  m_shapesMaterialZTest->SetColor(Color::white);
  commandBuffer.DrawMesh(SceneGizmoCube.Get(), Uniform(position, rotation, 0.15f * ss), m_shapesMaterialZTest.Get());

  struct Axis {
    Mesh* mesh;
    Material* material;
    float alpha;
  };
  const Axis x{SceneGizmoXAxis.Get(), m_shapesMaterialZTest2.Get(), xAlpha};
  const Axis y{SceneGizmoYAxis.Get(), m_shapesMaterialZTest3.Get(), yAlpha};
  const Axis z{SceneGizmoZAxis.Get(), m_shapesMaterialZTest4.Get(), zAlpha};
  // The fading axis is drawn last, over the others.
  std::array<Axis, 3> order{x, y, z};
  // With yAlpha at 0.3 the order becomes z, x, y. A fading Z needs no case because z is already
  // last. If several axes fade, the first of X and Y found decides.
  if (!(xAlpha == 1 && yAlpha == 1 && zAlpha == 1)) {
    if (xAlpha < 1) {
      order = {y, z, x};
    } else if (yAlpha < 1) {
      order = {z, x, y};
    }
  }
  const Matrix4x4 axisMatrix = Uniform(position, rotation, ss);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The block index follows the drawing order, not the axis: when Y fades, its alpha is in block
    // 2.
    propertyBlocks[i].SetColor(kColor, Color{1, 1, 1, order[i].alpha});
    commandBuffer.DrawMesh(order[i].mesh, axisMatrix, order[i].material, 0, -1, &propertyBlocks[i]);
  }

  // Blocks 0 to 2 belong to the cones, so the labels take 3 to 5; this is why the caller must
  // supply six. Each label fades with its cone, and the alpha of textColor is not used.
  propertyBlocks[3].SetColor(kColor, Color{textColor.r, textColor.g, textColor.b, xAlpha});
  propertyBlocks[4].SetColor(kColor, Color{textColor.r, textColor.g, textColor.b, yAlpha});
  propertyBlocks[5].SetColor(kColor, Color{textColor.r, textColor.g, textColor.b, zAlpha});
  DragSceneGizmoAxis(commandBuffer, propertyBlocks[3], m_xMaterial.Get(), camera, position, rotation, Vector3::right,
                     gizmoScale, 0.125f, billboardOffset, ss);
  DragSceneGizmoAxis(commandBuffer, propertyBlocks[4], m_yMaterial.Get(), camera, position, rotation, Vector3::up,
                     gizmoScale, 0.125f, billboardOffset, ss);
  DragSceneGizmoAxis(commandBuffer, propertyBlocks[5], m_zMaterial.Get(), camera, position, rotation, Forward(),
                     gizmoScale, 0.125f, billboardOffset, ss);
}

// Records the label quad of one axis, just beyond its cone. The label is moved by how far the axis
// points away from or towards the camera, then sized for the place where it ends up.
void HandrelComponent::DragSceneGizmoAxis(VornEngine::CommandBuffer& commandBuffer, MaterialPropertyBlock& block,
                                          Material* material, const VornEngine::Camera& camera,
                                          const Vector3& position, const Quaternion& rotation, const Vector3& axis,
                                          float gizmoScale, float billboardScale, float billboardOffset,
                                          float sScale) {
  const Vector3 f = camera.Transform()->Forward();
  // The cosine of the angle between axis and view direction, both being unit vectors: positive
  // when the axis points away from the camera, zero when it is seen side-on.
  const float d = Vector3::Dot(axis, f);
  // The view direction mirrored in the plane across the axis, shortened to 0.1. Looking straight
  // along the axis gives -0.1 times the axis. Only the orthographic cases use it.
  const Vector3 r = (f - axis * (2 * d)) * 0.1f;
  Vector3 offset = Vector3::zero;
  if (d > 0) {
    // For an axis pointing straight away (d = 1), the offset is 0.3 of the axis in orthographic
    // view (-0.1 + 0.4) and 0.7 in perspective. Both branches meet at d = 0, so the label does not
    // jump as the camera turns.
    offset = camera.Orthographic() ? r + axis * d * 0.4f : axis * d * 0.7f;
  } else if (camera.Orthographic()) {
    offset = r - axis * d * 0.1f;
  }
  // In perspective with offset 0.4 and sScale 2, a side-on axis puts the label 0.8 from the
  // centre, and one pointing straight away puts it at 1.7 x 0.4 x 2 = 1.36.
  const Vector3 p = position + (axis + offset) * billboardOffset * sScale;
  // Measured again at the label's own position, so labels nearer to or farther from the camera
  // keep one pixel size. At gizmo scale 1, a mesh unit shows as 90 x 0.125 = 11.25 pixels.
  const float size = GetScreenScale(p, camera) * gizmoScale * billboardScale;
  commandBuffer.DrawMesh(SceneGizmoQuad.Get(), Uniform(p, rotation, size), material, 0, -1, &block);
}

}  // namespace Arbelt::QvHandles
