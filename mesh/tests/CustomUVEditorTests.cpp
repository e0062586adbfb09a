#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/CustomUVEditorBuilder.h"
#include "mesh/PKAutoUVConversion.h"
#include "mesh/UVLayoutBatches.h"
#include "mesh/tests/MeshTest.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using DeDudaziv::PlykitToolMode;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

// Records the calls the view makes; the test sets the mode and the selection.
class RecordingPlykitTool : public DeDudaziv::Testing::NeutralPlykitTool {
 public:
  VornEngine::Event<PlykitToolMode>& ModeChanged() override { return modeChanged; }
  VornEngine::Event<>& SelectionChanged() override { return selectionChanged; }
  PlykitToolMode Mode() const override { return mode; }
  bool HasSelection() override { return mode != PlykitToolMode::Object && selection != nullptr; }
  Selection CurrentSelection() const override { return selection; }
  void SelectIndex(int mesh, int face, int edge, int index, bool multiSelect) override {
    selects.emplace_back(mesh, face, edge, index, multiSelect);
  }
  void TransformUVs(const UVHandleSizeChange& change) override { transforms.push_back(change); }

  VornEngine::Event<PlykitToolMode> modeChanged;
  VornEngine::Event<> selectionChanged;
  PlykitToolMode mode = PlykitToolMode::Face;
  std::shared_ptr<MeshSelection> selection;
  std::vector<std::tuple<int, int, int, int, bool>> selects;
  std::vector<UVHandleSizeChange> transforms;
};

// The view built on a 1024 × 768 phone screen (a tablet would enlarge the panel): the panel's centre, the origin of UV space before any pan or zoom, lies at
// screen (512, 384), and one UV unit is 512 pixels.
class CustomUVEditorViewTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    SetScreen(1024, 768, 400);
    Input().SetTouchSupported(true);
    Input().SetMousePresent(false);
    QvCommon::IOC::Register<DeDudaziv::IPlykitTool>(&tool);
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas();
    auto* tapwell = SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    tapwell->m_Raycaster = canvas->SceneObject()->GetComponent<VornEngine::UI::GraphicRaycaster>();
    auto* toast = SceneObject::Create("Toast")->AddComponent<QvCommon::Toast>();
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    toast->text = SceneObject::Create("Strip")->AddComponent<VornEngine::UI::Text>();
    editor = CustomUVEditorBuilder::Build(*canvas, nullptr, nullptr, nullptr);
    openedAt = Content()->LocalPosition();
    openedScale = Content()->LocalScale();
    // The tests place their points with the content at rest: no pan, no zoom.
    Content()->SetLocalPosition(Vector3::zero);
    Content()->SetLocalScale(Vector3::one);
    handle = editor->uvResizeHandle.Get();
    UVResizeHandle::ModalShown = false;
    Tick();
    Tick();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<DeDudaziv::IPlykitTool>(static_cast<const DeDudaziv::IPlykitTool*>(&tool));
    UVResizeHandle::ModalShown = false;
    MeshTest::TearDown();
  }

  // The content's place and zoom as the builder left it.
  Vector3 openedAt, openedScale;
  VornEngine::Transform* Content() const { return editor->Transform()->Parent(); }
  Vector2 ScreenOf(Vector2 uv) const {
    const Vector3 S = Content()->LocalScale(), P = Content()->LocalPosition();
    return {512 + uv.x * 512 * S.x + P.x, 384 + uv.y * 512 * S.y + P.y};
  }
  void Tap(Vector2 at, int heldFrames = 1, Vector2 moveBy = {}) {
    Input().BeginTouch(0, at);
    Tick();
    for (int i = 1; i < heldFrames; ++i) Tick();
    if (moveBy != Vector2()) {
      Input().MoveTouch(0, at + moveBy);
      Tick();
    }
    Input().EndTouch(0);
    Tick();
    Tick();
  }
  // One quad per UV rectangle (min, max), each face manual with those coordinates, all faces selected.
  PKMesh* SelectQuads(const std::vector<std::pair<Vector2, Vector2>>& boxes) {
    std::vector<std::vector<Vector3>> outlines;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const float x = static_cast<float>(i) * 2;
      outlines.push_back({{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}});
    }
    PKMesh* mesh = MakeEditable(Quads(outlines));
    Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
    PKAutoUVConversion::SetAutoUV(poly, poly.Faces(), false);
    std::vector<Vector2> uvs;
    for (const auto& [lo, hi] : boxes) uvs.insert(uvs.end(), {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}});
    poly.SetTextures(uvs);
    tool.selection = std::make_shared<MeshSelection>();
    std::vector<int> faces(boxes.size());
    for (size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i);
    tool.selection->SetFaces(*mesh, faces);
    return mesh;
  }
  // The positions and colours of the corners of what the view drew in its last repaint.
  std::vector<std::pair<Vector3, VornEngine::Color>> LastDrawnVertices(VornEngine::MeshTopology topology) {
    std::vector<std::pair<Vector3, VornEngine::Color>> vertices;
    for (const auto& frame : Recording().Frames())
      for (const auto& render : frame.cameras) {
        if (render.info.camera != editor->renderingCamera) continue;
        vertices.clear();
        for (const auto& draw : render.draws) {
          if (draw.command.topology != topology || !draw.command.mesh) continue;
          const auto positions = draw.command.mesh->Vertices();
          const auto colours = draw.command.mesh->Colors();
          for (int i : draw.command.mesh->GetIndices(draw.command.submesh))
            vertices.emplace_back(draw.command.matrix.MultiplyPoint3x4(positions[i]), colours[i]);
        }
      }
    return vertices;
  }

  // The kept layout meshes the view drew in its last repaint, with their part versions then.
  struct DrawnLayout {
    const VornEngine::Mesh* mesh;
    std::uint64_t positions, attributes, indices;
  };
  std::vector<DrawnLayout> LastDrawnLayouts() {
    std::vector<DrawnLayout> layouts;
    for (const auto& frame : Recording().Frames())
      for (const auto& render : frame.cameras) {
        if (render.info.camera != editor->renderingCamera) continue;
        layouts.clear();
        for (const auto& draw : render.draws)
          if (const VornEngine::Mesh* mesh = draw.command.mesh.Get(); mesh && mesh->Name() == "UVLayout")
            layouts.push_back({mesh, mesh->PositionsVersion(), mesh->AttributesVersion(), mesh->IndicesVersion()});
      }
    return layouts;
  }

  RecordingPlykitTool tool;
  VornEngine::UI::Canvas* canvas = nullptr;
  CustomUVEditor* editor = nullptr;
  UVResizeHandle* handle = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_F(CustomUVEditorViewTest, TheViewOpensFittedToTheUnitSquare) {
  EXPECT_NEAR(openedAt.x, -243.80952f, 1e-3f);
  EXPECT_NEAR(openedAt.y, -243.80952f, 1e-3f);
  EXPECT_NEAR(openedScale.x, 0.952381f, 1e-5f);
  EXPECT_NEAR(openedScale.y, 0.952381f, 1e-5f);
}

TEST_F(CustomUVEditorViewTest, ATapIsAShortStillPressAndNeedsASelection) {
  tool.mode = PlykitToolMode::Object;
  Tap({600, 400});
  EXPECT_TRUE(QvCommon::Toast::ToastContains("Switch from Object Mode to edit UVs"));
  QvCommon::Toast::ShowToast("");
  Tick();

  tool.mode = PlykitToolMode::Face;
  // Held past 0.25 s, or moved further than 768 / 20 pixels: no tap.
  Tap({600, 400}, 10);
  Tap({600, 400}, 1, {39, 0});
  EXPECT_FALSE(QvCommon::Toast::ToastShown());
  // Moved just inside the limit: a tap.
  Tap({600, 400}, 1, {38, 0});
  EXPECT_TRUE(QvCommon::Toast::ToastContains("Make a selection to view UVs"));
}

TEST_F(CustomUVEditorViewTest, ATapSelectsTheNearestVertexEdgeOrFace) {
  // The unit square over the whole panel; two overlapping faces: (0, 0)-(0.5, 0.5) and (0.25, 0.25)-(1, 1).
  Content()->SetLocalPosition({-256, -256, 0});
  SelectQuads({{{0, 0}, {0.5f, 0.5f}}, {{0.25f, 0.25f}, {1, 1}}});
  struct Case {
    PlykitToolMode mode;
    Vector2 at;
    std::tuple<int, int, int, int, bool> expected;
  };
  const std::vector<Case> cases = {
      // Vertex 2 is face 0's (0.5, 0.5) corner.
      {PlykitToolMode::Vertex, {0.48f, 0.47f}, {0, -1, -1, 2, false}},
      // Face 1's left side, from (0.25, 0.25) to (0.25, 1), is its first outline edge.
      {PlykitToolMode::Edge, {0.26f, 0.8f}, {0, 1, 0, -1, false}},
      // Inside both: face 1's centre (0.625, 0.625) is nearer than face 0's (0.25, 0.25).
      {PlykitToolMode::Face, {0.45f, 0.45f}, {0, 1, -1, -1, false}},
      {PlykitToolMode::Face, {0.3f, 0.3f}, {0, 0, -1, -1, false}},
  };
  for (const Case& c : cases) {
    tool.mode = c.mode;
    tool.selects.clear();
    Tap(ScreenOf(c.at));
    ASSERT_EQ(tool.selects.size(), 1u) << static_cast<int>(c.mode);
    EXPECT_EQ(tool.selects[0], c.expected) << static_cast<int>(c.mode);
  }
  // Outside every face in Face mode nothing is selected.
  tool.selects.clear();
  Tap(ScreenOf({0.9f, 0.1f}));
  EXPECT_TRUE(tool.selects.empty());
}

TEST_F(CustomUVEditorViewTest, APinchZoomsAboutTheFingersAndItsFirstFrameOnlyRecords) {
  Vector2 a(400, 300), b(500, 300);
  Input().BeginTouch(0, a);
  Tick();
  Input().BeginTouch(1, b);
  Tick();
  Tick();
  EXPECT_EQ(Content()->LocalScale().x, 1) << "the first pinch frame neither pans nor zooms";
  EXPECT_EQ(Content()->LocalPosition(), Vector3::zero);

  // The content point under the pointer (the fingers' mean) before the pinch stays under it.
  const Vector2 pointer = (a + b) / 2.0f;
  const Vector2 contentPoint = pointer - Vector2(512, 384);
  Input().MoveTouch(0, pointer - Vector2(100, 0));
  Input().MoveTouch(1, pointer + Vector2(100, 0));
  Tick();
  EXPECT_NEAR(Content()->LocalScale().x, 2, 1e-4);
  const Vector3 P = Content()->LocalPosition();
  ExpectNear(Vector2(P.x, P.y) + contentPoint * 2.0f, pointer - Vector2(512, 384), "content point kept", 1e-2f);

  // Fingers that meet leave the zoom where it was instead of losing the view.
  Input().MoveTouch(0, pointer);
  Input().MoveTouch(1, pointer);
  Tick();
  Tick();
  EXPECT_NEAR(Content()->LocalScale().x, 2, 1e-4);
  EXPECT_TRUE(std::isfinite(Content()->LocalPosition().x));
  // Nearly meeting, the zoom stops at its lower limit.
  Input().MoveTouch(1, pointer + Vector2(0.001f, 0));
  Tick();
  EXPECT_GE(Content()->LocalScale().x, 0.05f);
  Input().EndTouch(0);
  Input().EndTouch(1);
  Tick();
}

TEST_F(CustomUVEditorViewTest, InsideADevelopmentHostLeftControlIsASecondFingerBelowThePanel) {
  VornEngine::Application::SetInsideAuthoringEditorForTests(true);
  // The panel's centre, 256 above the stand-in finger at the panel's bottom edge.
  Input().BeginTouch(0, {512, 384});
  Tick();
  Input().PressKey(VornEngine::KeyCode::LeftControl);
  Tick();
  EXPECT_EQ(Content()->LocalScale().x, 1) << "pressing it only records";
  Input().MoveTouch(0, {512, 640});
  Tick();
  EXPECT_NEAR(Content()->LocalScale().x, 2, 1e-4);
  Input().ReleaseKey(VornEngine::KeyCode::LeftControl);
  Input().EndTouch(0);
  Tick();
  VornEngine::Application::SetInsideAuthoringEditorForTests(false);
}

TEST_F(CustomUVEditorViewTest, OneFingerPansAndZoomToFitFramesTheUnitSquare) {
  Input().BeginTouch(0, {500, 400});
  Tick();
  Input().MoveTouch(0, {530, 380});
  Tick();
  Input().MoveTouch(0, {560, 360});
  Tick();
  Input().EndTouch(0);
  Tick();
  EXPECT_EQ(Content()->LocalPosition(), Vector3(60, -40, 0));

  editor->ZoomToFit();
  EXPECT_NEAR(Content()->LocalPosition().x, -243.80952f, 1e-4);
  EXPECT_NEAR(Content()->LocalPosition().y, -243.80952f, 1e-4);
  EXPECT_NEAR(Content()->LocalScale().x, 0.952381f, 1e-6);
}

TEST_F(CustomUVEditorViewTest, ShowAndHideSwitchTheViewAndTheButton) {
  editor->HideEditor();
  EXPECT_FALSE(editor->renderingCamera->SceneObject()->ActiveSelf());
  EXPECT_FALSE(editor->uvEditorPanel->ActiveSelf());
  EXPECT_EQ(editor->ShowUvEditorButtonText->GetText(), "Show Editor");
  EXPECT_EQ(editor->ShowUvEditorButtonImage->Sprite(), VornEngine::Resources::Load<VornEngine::Sprite>("invisible"));
  editor->ToggleEditor();
  EXPECT_TRUE(editor->renderingCamera->SceneObject()->ActiveSelf());
  EXPECT_TRUE(editor->uvEditorPanel->ActiveSelf());
  EXPECT_EQ(editor->ShowUvEditorButtonText->GetText(), "Hide Editor");
  EXPECT_EQ(editor->ShowUvEditorButtonImage->Sprite(), VornEngine::Resources::Load<VornEngine::Sprite>("visible"));
}

TEST_F(CustomUVEditorViewTest, ThePreviewShowsTheChosenPaletteTexture) {
  auto* palette = SceneObject::Create("MaterialPalette")->AddComponent<DeDudaziv::MaterialPalette>();
  VornEngine::Texture2D* plain = VornEngine::Texture2D::Create(8, 8);
  VornEngine::RenderTexture* target = VornEngine::RenderTexture::Create(16, 16, 0);
  for (VornEngine::Texture* texture : std::vector<VornEngine::Texture*>{nullptr, plain, target}) {
    auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetName(texture ? "Textured" : "Plain");
    material->SetMainTexture(texture);
    palette->Materials.emplace_back(material);
  }
  VornEngine::UI::Image* preview = editor->UVEditorTexturePreview.Get();

  editor->selectedTexture = 1;
  editor->SetUVEditorTexturePreview(true);
  ASSERT_NE(preview->Sprite(), nullptr);
  EXPECT_EQ(preview->Sprite()->Texture(), plain);
  EXPECT_EQ(preview->Color(), VornEngine::Color(1, 1, 1, 1));

  // A render texture is shown through a plain copy of its size.
  editor->selectedTexture = 2;
  editor->SetUVEditorTexturePreview(false);
  ASSERT_NE(preview->Sprite(), nullptr);
  VornEngine::Texture* copy = preview->Sprite()->Texture();
  // Held from here: once the copy is destroyed, only a handle taken while it lived may be asked.
  const VornEngine::Ref<VornEngine::Texture> heldCopy(copy);
  EXPECT_NE(copy, target);
  EXPECT_EQ(copy->Width(), 16);

  // Rebuilding the texture list leaves the copy the preview shows alone.
  editor->ShowTextureSelect();
  Tick();
  ASSERT_NE(preview->Sprite(), nullptr);
  EXPECT_EQ(preview->Sprite()->Texture(), copy);
  ASSERT_EQ(editor->UvEditorTextures->Options().size(), 3u);
  EXPECT_EQ(editor->UvEditorTextures->Options()[2].Text(), "Textured");
  EXPECT_TRUE(editor->UvEditorDetailsModal->ActiveSelf());
  // Rebuilt again, the list holds the same entries and the old pictures are gone.
  const VornEngine::Ref<VornEngine::Sprite> picture = editor->UvEditorTextures->Options()[2].Image();
  ASSERT_TRUE(static_cast<bool>(picture));
  editor->ShowTextureSelect();
  Tick();
  EXPECT_FALSE(static_cast<bool>(picture));
  EXPECT_EQ(editor->UvEditorTextures->Options().size(), 3u);
  EXPECT_EQ(preview->Sprite()->Texture(), copy);

  // The first option: no texture, dark grey.
  editor->UvEditorTextures->SetValueWithoutNotify(0);
  editor->DoLastAction();
  EXPECT_FALSE(editor->UvEditorDetailsModal->ActiveSelf());
  EXPECT_EQ(preview->Sprite(), nullptr);
  EXPECT_EQ(preview->Color(), VornEngine::Color(0.067f, 0.067f, 0.067f, 1));
  Tick();
  EXPECT_FALSE(static_cast<bool>(heldCopy)) << "the replaced copy is destroyed";
}

TEST_F(CustomUVEditorViewTest, AReleasedHandleDragReachesTheToolInUVUnits) {
  SelectQuads({{{0.25f, 0.25f}, {0.5f, 0.5f}}});
  editor->RepaintSelection();
  ASSERT_TRUE(handle->SelfRect->SceneObject()->ActiveSelf());
  // The handle lies around the face: 128 × 128 units at (128, 128) of the panel frame, made 128 wide.
  EXPECT_NEAR(handle->width, 128, 1e-3);
  const Vector2 body = VornEngine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, handle->SelfRect->Position());
  Input().BeginTouch(0, body);
  Tick();
  Input().MoveTouch(0, body + Vector2(25.6f, 0));
  Tick();
  Input().MoveTouch(0, body + Vector2(51.2f, 0));
  Tick();
  Input().EndTouch(0);
  Tick();
  ASSERT_EQ(tool.transforms.size(), 1u);
  const UVHandleSizeChange& change = tool.transforms[0];
  ExpectNear(change.OldPosition, {0.25f, 0.25f}, "old corner");
  ExpectNear(change.NewPosition, {0.35f, 0.25f}, "new corner");
  ExpectNear(change.NewSize, {0.25f, 0.25f}, "size");
  ExpectNear(change.RotatePoint, {0.475f, 0.375f}, "rotate point");
}

TEST_F(CustomUVEditorViewTest, TheDragPreviewScalesWithoutTurning) {
  SelectQuads({{{0, 0}, {0.5f, 0.5f}}});
  tool.mode = PlykitToolMode::Vertex;
  editor->RepaintSelection();
  // In handle units: the 256 × 256 box at (256, 256) doubled, and turned 90 degrees as well.
  editor->UVHandleSizeChanging(UVHandleSizeChange({256, 256}, {256, 256}, 0, {256, 256}, {512, 512}, 90, {0, 0}));
  std::vector<Vector2> primary;
  for (const auto& [position, colour] : LastDrawnVertices(VornEngine::MeshTopology::Quads))
    if (colour == UVLayoutBatches::Stacked(std::array{editor->UVColorSecondary, editor->UVColorPrimary}))
      primary.emplace_back(position.x, position.y);
  ASSERT_EQ(primary.size(), 16u);
  // The dots of the (0.5, 0.5) corner now lie about (1, 1): graph (512, 512), panel origin at screen (512, 384).
  ExpectNear(primary[8] + Vector2(3, 3), {512 + 512, 384 + 512}, "scaled corner", 1e-2f);
}

TEST_F(CustomUVEditorViewTest, ADragPreviewRewritesOnlyTheMovedCoordinatesOfTheKeptLayout) {
  PKMesh* mesh = SelectQuads({{{0, 0}, {0.25f, 0.25f}}, {{0.5f, 0.5f}, {0.75f, 0.75f}}});
  tool.selection->SetFaces(*mesh, std::vector<int>{1});
  editor->RepaintSelection();
  const std::vector<DrawnLayout> before = LastDrawnLayouts();
  ASSERT_EQ(before.size(), 4u) << "the plain and the selected fills and outlines";
  editor->UVHandleSizeChanging(UVHandleSizeChange({256, 256}, {256, 256}, 0, {256, 256}, {512, 512}, 90, {0, 0}));
  const std::vector<DrawnLayout> after = LastDrawnLayouts();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].mesh, before[i].mesh);
    EXPECT_EQ(after[i].indices, before[i].indices);
    EXPECT_EQ(after[i].attributes, before[i].attributes);
    std::vector<std::pair<int, int>> rewritten;
    ASSERT_TRUE(after[i].mesh->RewrittenSince(VornEngine::Mesh::Part::Positions, before[i].positions, rewritten));
    // The second quad's four coordinates, each standing under one vertex of each layer.
    EXPECT_EQ(rewritten, (std::vector<std::pair<int, int>>{{4, 8}})) << i;
  }
}

TEST_F(CustomUVEditorViewTest, TheHandleHidesWithoutPrimaryElementsAndInObjectMode) {
  PKMesh* mesh = SelectQuads({{{0, 0}, {0.5f, 0.5f}}});
  editor->RepaintSelection();
  EXPECT_TRUE(handle->SelfRect->SceneObject()->ActiveSelf());
  // A selection with no elements draws nothing in the primary colour.
  tool.selection->SetFaces(*mesh, std::vector<int>{});
  editor->RepaintSelection();
  EXPECT_FALSE(handle->SelfRect->SceneObject()->ActiveSelf());

  SelectQuads({{{0, 0}, {0.5f, 0.5f}}});
  editor->RepaintSelection();
  tool.mode = PlykitToolMode::Object;
  tool.modeChanged(PlykitToolMode::Face);
  EXPECT_FALSE(handle->SelfRect->SceneObject()->ActiveSelf());
}

TEST_F(CustomUVEditorViewTest, ObjectModeDrawsTheSelectedObjectsLayoutsInTheSecondaryColour) {
  ASSERT_TRUE(static_cast<bool>(editor->qve));
  PKMesh* mesh = MakeEditable(TwoQuads());
  MakeEditable(TwoQuads(), "Unselected");
  tool.mode = PlykitToolMode::Object;
  editor->qve->Selection()->Select(mesh->SceneObject(), {VornEngine::Ref<VornEngine::Object>(mesh->SceneObject())});
  editor->RepaintSelectionObject();
  const auto triangles = LastDrawnVertices(VornEngine::MeshTopology::Triangles);
  EXPECT_EQ(triangles.size(), 12u) << "the two quads of the selected object only";
  for (const auto& [position, colour] : triangles) EXPECT_EQ(colour, editor->UVColorSecondary);
  EXPECT_FALSE(handle->SelfRect->SceneObject()->ActiveSelf());
}

TEST_F(CustomUVEditorViewTest, TypedValuesGoToTheToolOneAtATime) {
  // The handle at (128, 128) of the handle frame, 128 × 128: UV (-0.25, -0.25) to (0, 0).
  handle->SetRectangle({-128, -128}, {0, 0});
  ExpectNear(handle->GetUvCenterPosition(), {-0.125f, -0.125f}, "centre");
  ExpectNear(handle->GetUvScalePosition(), {0.25f, 0.25f}, "size");
  EXPECT_TRUE(handle->SetNewUvHandle(std::nullopt, std::nullopt, Vector2(0.5f, 0.5f)));
  EXPECT_TRUE(handle->SetNewUvHandle(Vector2(1, 1), std::nullopt, std::nullopt));
  EXPECT_TRUE(handle->SetNewUvHandle(std::nullopt, 45.0f, std::nullopt));
  ASSERT_EQ(tool.transforms.size(), 3u);
  // A new size keeps the centre and turns nothing.
  ExpectNear(tool.transforms[0].NewPosition, {-0.375f, -0.375f}, "resized corner");
  EXPECT_EQ(tool.transforms[0].NewRotation, tool.transforms[0].OldRotation);
  // A new centre moves the corner.
  ExpectNear(tool.transforms[1].NewPosition, {0.875f, 0.875f}, "moved corner");
  // A new rotation turns about the centre.
  EXPECT_EQ(tool.transforms[2].NewRotation, 45.0f);
  ExpectNear(tool.transforms[2].RotatePoint, {-0.125f, -0.125f}, "turned about the centre");
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
