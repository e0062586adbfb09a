// The orientation gizmo's draws, the grid and image meshes, and the handle scale that follows the screen size.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "handles/HandrelDynamicComponent.h"
#include "handles/tests/HandlesTest.h"
#include "platform/engine/Object.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Color;
using VornEngine::CommandBuffer;
using VornEngine::MaterialPropertyBlock;
using VornEngine::Vector3;

// Records the gizmo's draws into a buffer and compares them as a list of strings. Comparing whole
// vectors checks the number and order of the draws as well as their content, so a highlight drawn
// after the cube fails just as a missing one does.
class SceneGizmoTest : public HandlesTest {
 protected:
  std::vector<std::string> Gizmo(const Vector3& selection, float xAlpha, float yAlpha, float zAlpha) {
    CommandBuffer buffer;
    handles->DoSceneGizmo(buffer, blocks, *camera, Vector3::zero, VornEngine::Quaternion::identity, selection, 1,
                          Color::white, xAlpha, yAlpha, zAlpha);
    return Summary(buffer, -1);
  }
  // The alpha goes through the byte channels of Color32, so 0.3 and 0.5 are compared after that
  // conversion and not as floats.
  static std::string White(float alpha) { return Text(static_cast<VornEngine::Color32>(Color{1, 1, 1, alpha})); }

  // Six, as many as the draws that carry a colour: three axes and three letters. Calls within one
  // test reuse them, while the next test gets a new fixture and new blocks.
  std::vector<MaterialPropertyBlock> blocks = std::vector<MaterialPropertyBlock>(6);
};

TEST_F(SceneGizmoTest, DrawsCubeAxesAndLettersWithHighlights) {
  const std::vector<std::string> axesAndLetters{
      Draw("SceneGizmoXAxis", 0, "shapes2", White(1)), Draw("SceneGizmoYAxis", 0, "shapes3", White(1)),
      Draw("SceneGizmoZAxis", 0, "shapes4", White(1)), Draw("SceneGizmoQuad", 0, "x", White(1)),
      Draw("SceneGizmoQuad", 0, "y", White(1)), Draw("SceneGizmoQuad", 0, "z", White(1))};
  // Builds the expected list around an optional highlight: what is passed in comes first, then the
  // cube, then the six coloured draws. An empty argument means no highlight, so the cube leads.
  const auto after = [&](std::vector<std::string> first) {
    first.push_back(Draw("SceneGizmoCube", 0, "shapes"));
    first.insert(first.end(), axesAndLetters.begin(), axesAndLetters.end());
    return first;
  };
  // The selection vector picks the highlight: zero gives none, all ones the cube's, and a single
  // direction the cone's, here with a negative sign.
  EXPECT_EQ(Gizmo(Vector3::zero, 1, 1, 1), after({}));
  EXPECT_EQ(Gizmo(Vector3::one, 1, 1, 1), after({Draw("SceneGizmoSelectedCube", 0, "shapesOffset")}));
  EXPECT_EQ(Gizmo({0, 0, -1}, 1, 1, 1), after({Draw("SceneGizmoSelectedAxis", 0, "shapesOffset")}));
  // While an axis fades the cone highlight is left out, and a fully hidden axis does not count as fading.
  EXPECT_EQ(Gizmo({1, 0, 0}, 1, 0.5f, 1).front(), Draw("SceneGizmoCube", 0, "shapes"));
  EXPECT_EQ(Gizmo({1, 0, 0}, 0, 1, 1).front(), Draw("SceneGizmoSelectedAxis", 0, "shapesOffset"));
}

TEST_F(SceneGizmoTest, FadingAxisIsDrawnLast) {
  // Only the axis meshes change order. The letters stay in the order x, y, z, with the fading
  // one's alpha on its own letter.
  EXPECT_EQ(Gizmo(Vector3::zero, 0.3f, 1, 1),
            (std::vector<std::string>{Draw("SceneGizmoCube", 0, "shapes"),
                                      Draw("SceneGizmoYAxis", 0, "shapes3", White(1)),
                                      Draw("SceneGizmoZAxis", 0, "shapes4", White(1)),
                                      Draw("SceneGizmoXAxis", 0, "shapes2", White(0.3f)),
                                      Draw("SceneGizmoQuad", 0, "x", White(0.3f)),
                                      Draw("SceneGizmoQuad", 0, "y", White(1)),
                                      Draw("SceneGizmoQuad", 0, "z", White(1))}));
  // Entry 0 is the cube, so the axes take entries 1 to 3. With Y fading, Z comes first and Y last.
  const std::vector<std::string> yFading = Gizmo(Vector3::zero, 1, 0.5f, 1);
  EXPECT_EQ(yFading[1], Draw("SceneGizmoZAxis", 0, "shapes4", White(1)));
  EXPECT_EQ(yFading[3], Draw("SceneGizmoYAxis", 0, "shapes3", White(0.5f)));
}

TEST_F(SceneGizmoTest, LettersStandOutAlongTheirAxes) {
  CommandBuffer buffer;
  handles->DoSceneGizmo(buffer, blocks, *camera, Vector3::zero, VornEngine::Quaternion::identity, Vector3::zero, 2,
                        Color::white, 1, 1, 1);
  // With no selection there is no highlight to shift the entries: 0 is the cube, 1 to 3 the axes
  // and 4 to 6 the letters.
  const auto draws = Draws(buffer);
  // The factor 2 is the gizmo scale passed above. A value other than 1 shows that offsets and
  // sizes both grow with it.
  const float ss = ScreenScale() * 2;
  // The camera looks along +z: X and Y are across the view (no offset), Z points away (moved out by d x 0.7).
  EXPECT_EQ(draws[4]->matrix.GetPosition(), (Vector3{0.4f * ss, 0, 0}));
  EXPECT_EQ(draws[5]->matrix.GetPosition(), (Vector3{0, 0.4f * ss, 0}));
  // The basic distance is 0.4 x ss. The offset adds 0.7 of it, which gives 0.68 x ss.
  EXPECT_NEAR(draws[6]->matrix.GetPosition().z, 1.7f * 0.4f * ss, 1e-5f);
  const Vector3 letter = draws[4]->matrix.GetPosition();
  // A letter is sized by the screen scale at its own position, not at the gizmo's centre, so the
  // expected value is computed again from the letter's matrix.
  EXPECT_NEAR(draws[4]->matrix.LossyScale().x, HandrelComponent::GetScreenScale(letter, *camera) * 2 * 0.125f, 1e-6f);
  EXPECT_NEAR(draws[0]->matrix.LossyScale().x, 0.15f * ss, 1e-6f);
  EXPECT_NEAR(draws[1]->matrix.LossyScale().x, ss, 1e-6f);
}

TEST_F(SceneGizmoTest, GridAndImageMeshes) {
  // Ten steps with two lines each and two ends per line make the 40 vertices. Each step holds the
  // line along Z first, then the line along X.
  VornEngine::Mesh* grid = handles->CreateGridMesh(Color::red, 1, 10);
  EXPECT_EQ(grid->Name(), "Grid 1");
  ASSERT_EQ(grid->VertexCount(), 40);
  EXPECT_EQ(grid->GetTopology(0), VornEngine::MeshTopology::Lines);
  EXPECT_EQ(grid->GetIndices(0).size(), 40u);
  const std::vector<Vector3> v = grid->Vertices();
  EXPECT_EQ(v[0], (Vector3{-5, 0, -5}));
  EXPECT_EQ(v[1], (Vector3{-5, 0, 5}));
  EXPECT_EQ(v[2], (Vector3{-5, 0, -5}));
  EXPECT_EQ(v[3], (Vector3{5, 0, -5}));
  // The last step is number 9, at -5 + 9 = 4, so no line is drawn at the far edge of 5.
  EXPECT_EQ(v[39], (Vector3{5, 0, 4}));
  EXPECT_EQ(grid->Colors()[17], Color::red);
  // An empty grid is still a named mesh and has to be destroyed with the others below.
  VornEngine::Mesh* none = handles->CreateGridMesh(Color::red, 0.5f, 1);
  EXPECT_EQ(none->Name(), "Grid 0.5");
  EXPECT_EQ(none->VertexCount(), 0);

  VornEngine::Mesh* quad = handles->CreateRawImageMesh();
  EXPECT_EQ(quad->Name(), "Quad");
  EXPECT_EQ(quad->Vertices()[1], (Vector3{-0.5f, 0.5f, 0}));
  // Both triangles share the diagonal from corner 0 to corner 2.
  EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(quad->Uv()[2], (VornEngine::Vector2{1, 1}));
  for (VornEngine::Mesh* mesh : {grid, none, quad}) VornEngine::Object::DestroyImmediate(mesh);
}

class DynamicScaleTest : public HandlesTest {
 protected:
  // The object stays inactive until rhc is set, so the component never wakes without it.
  // Activation has to come last: the scale test reads its results right after this call, without a
  // Tick.
  HandrelDynamicComponent* Attach() {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Dynamic");
    object->SetActive(false);
    auto* dynamic = object->AddComponent<HandrelDynamicComponent>();
    dynamic->rhc = handles;
    object->SetActive(true);
    return dynamic;
  }
};

TEST_F(DynamicScaleTest, ScalesFollowTheShortScreenSide) {
  struct Case {
    int width;
    int height;
    float dpi;
    float handleScale;
    float gizmoScale;
  };
  // The first two handle scales lie on the line from 1.75 at a short side of 640 to 4 at 2048:
  // 1080 gives 1.75 + 440 / 1408 x 2.25 = 2.453125. The gizmo scale is 1.1 times the handle scale
  // in the phone and small cases and 0.75 times in the tablet ones.
  const Case cases[] = {{1080, 1920, 400, 2.453125f, 2.6984375f},  // phone
                        {2048, 1440, 264, 3.0284090f, 2.2713068f},  // tablet
                        {400, 800, 300, 1.75f, 1.925f},              // small: the lower bound
                        {3000, 2400, 100, 4.0f, 3.0f}};              // large tablet: the upper bound
  for (const Case& test : cases) {
    SCOPED_TRACE(test.width);
    SetScreen(test.width, test.height, test.dpi);
    HandrelDynamicComponent* dynamic = Attach();
    EXPECT_EQ(dynamic->screenSize, std::min(test.width, test.height));
    EXPECT_NEAR(handles->HandleScale(), test.handleScale, 1e-5f);
    EXPECT_NEAR(handles->SceneGizmoScale(), test.gizmoScale, 1e-5f);
    // Removed in each pass so that a component from one case does not live on beside that of the
    // next.
    VornEngine::Object::DestroyImmediate(dynamic->SceneObject());
  }
}

TEST_F(DynamicScaleTest, RecomputesOnlyWhenTheShortSideChanges) {
  SetScreen(1080, 1920, 400);
  Attach();
  // A marker that no computed scale here equals, since the lower bound is 1.75. If it survives the
  // Tick, nothing was recomputed.
  handles->SetHandleScale(1);
  SetScreen(1920, 1080, 400);  // turned: same short side
  Tick();
  EXPECT_EQ(handles->HandleScale(), 1);
  SetScreen(1440, 2560, 400);
  Tick();
  // The same value as the tablet case with a short side of 1440, although the dpi is 400 here and
  // 264 there.
  EXPECT_NEAR(handles->HandleScale(), 3.0284090f, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
