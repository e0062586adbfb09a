// The paint panel built in code over a palette, the materials panel and a tool that records the paint commands, with
// editable cubes in front of the touch camera: the brush formulas, the prompts and their answers, the pointer rules,
// one undo step per stroke, the commit failure, the colour sampler and objects sharing a material.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/documents/BuildPaintSettingsPanel.h"
#include "app/documents/PaintPointerInput.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/documents/UIPaintSettings.h"
#include "app/documents/tests/PaletteScene.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ConfirmDialog.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/PaintableMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace {

using Arbelt::DeDudaziv::MaterialPalette;
using Painting::PaintableTexture;
using Tavrin::PaintPointerInput;
using Tavrin::UIMaterialSettings;
using Tavrin::UIModalManager;
using Tavrin::UIPaintSettings;
using VornEngine::Color;
using VornEngine::Material;
using VornEngine::SceneObject;
using VornEngine::Texture2D;
using VornEngine::Vector2;
using VornEngine::Vector3;
namespace UI = VornEngine::UI;

// Answers the object queries as told and records the paint commands; a stroke's step can be made to fail.
class PaintTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  struct Step {
    Material* material;
    VornEngine::Texture* before;
    VornEngine::Texture* after;
    Callback removePaintable, makePaintable;
  };
  bool usesDefault = false, moreThanOne = false, autoUv = false, failCommit = false;
  std::vector<Step> steps;
  std::vector<SceneObject*> unwrapped;

  bool ObjectHasMaterial(SceneObject*, const Material*) override { return usesDefault; }
  bool ObjectHasMoreThanOneMaterial(SceneObject*) override { return moreThanOne; }
  bool ObjectHasAutoUvLayout(SceneObject*) override { return autoUv; }
  void SmartUVUnwrapObjectAutoFaces(SceneObject* go) override { unwrapped.push_back(go); }
  void AssignPaintableMaterial(SceneObject* go, Material* material, Callback) override {
    go->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
    usesDefault = false;
  }
  Material* AddMaterial(MaterialPalette* palette, Callback callback) override {
    Material* material = palette->AddNewMaterial();
    palette->Materials.emplace_back(material);
    callback();
    return material;
  }
  void LogUndoTexturePaint(Material* material, VornEngine::Texture* before, VornEngine::Texture* after,
                           Callback removePaintable, Callback makePaintable) override {
    if (failCommit) throw std::runtime_error(" disk full");
    material->SetMainTexture(after);
    steps.push_back({material, before, after, std::move(removePaintable), std::move(makePaintable)});
  }
};

class UIPaintSettingsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(400, 300, 96);
    Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(&tool);
    SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<VornEngine::Camera>();
    cameraObject->Transform()->SetPosition({0, 0, -5});
    Arbelt::QvCommon::TapwellCamera::main = camera;

    UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
    auto* root = static_cast<UI::RectTransform*>(canvas->Transform());
    Tavrin::Testing::WorkspaceMode(*root, UIModalManager::TexturePainting);
    Tavrin::Testing::ReadableConfirmDialog(*root);
    auto* toast = SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    toast->text = UI::UIFactory::CreateText(root, "");
    palette = Tavrin::Testing::ThreeEntryPalette();
    materials = Tavrin::Testing::MaterialsPanel(*root);
    // Along the lower edge, as the editing screen lays it out, so the model in the middle is clear of it.
    auto* toolbar = SceneObject::Create("PaintToolbar")->AddComponent<UI::RectTransform>();
    toolbar->SetParent(root, false);
    Tavrin::ScreenLayout::Place(*toolbar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    panel = Tavrin::BuildPaintSettingsPanel(*toolbar->SceneObject());
    // Hidden, so that the taps on the cubes reach the cubes and not the toolbar's buttons over them.
    toolbar->SceneObject()->SetActive(false);
    materials->MaterialPaintIndexDropdown = panel->PaintMaterials;
    panel->PaintMode->SceneObject()->SetActive(true);
    Tick();
    materials->SetSelectedIndex(1);
  }
  void TearDown() override {
    Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(
        static_cast<const Arbelt::DeDudaziv::IPlykitTool*>(&tool));
    UIModalManager::Instance = nullptr;
    Arbelt::QvCommon::TapwellCamera::main = nullptr;
    EngineTest::TearDown();
  }

  Material* Entry(int index) const { return palette->Materials[static_cast<std::size_t>(index)].Get(); }
  // An editable unit cube with a collider, showing the material.
  static SceneObject* Cube(Material* material, Vector3 position = {0, 0, 0}, const char* name = "Cube") {
    SceneObject* cube =
        Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), name)->SceneObject();
    auto* mesh = cube->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
    cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
    cube->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh->Mesh());
    cube->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
    cube->Transform()->SetPosition(position);
    return cube;
  }
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 point = camera->WorldToScreenPoint(world);
    return {point.x, point.y};
  }
  std::uint64_t Changes(Material* material) const {
    auto canvas = Painting::PaintCanvas::Find(*material, "_MainTex");
    return canvas ? canvas->ChangeCount() : 0;
  }
  // Texels that are no longer opaque white.
  static int Painted(const std::vector<VornEngine::Color32>& pixels) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](const VornEngine::Color32& texel) {
      return texel.r != 255 || texel.g != 255 || texel.b != 255 || texel.a != 255;
    }));
  }
  static int Painted(VornEngine::Texture* texture) {
    return Painted(dynamic_cast<Texture2D*>(texture)->GetPixels32());
  }
  int PaintedOnCanvas(Material* material) const {
    auto canvas = Painting::PaintCanvas::Find(*material, "_MainTex");
    return canvas ? Painted(canvas->Pixels()) : -1;
  }
  // A one-finger stroke from a to b, then a frame after the release.
  void Stroke(Vector2 a, Vector2 b) {
    Input().BeginTouch(1, a);
    Tick();
    Input().MoveTouch(1, b);
    Tick();
    Input().EndTouch(1);
    Tick(2, 1.0f / 30);
  }
  void StrokeOn(Vector3 world) { Stroke(ScreenOf(world + Vector3{-0.1f, 0, -0.5f}), ScreenOf(world + Vector3{0.1f, 0, -0.5f})); }
  std::string DialogTitle() const {
    return Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogTitle->GetText();
  }
  std::string DialogText() const { return Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogText->GetText(); }

  PaintTool tool;
  VornEngine::Camera* camera = nullptr;
  MaterialPalette* palette = nullptr;
  UIMaterialSettings* materials = nullptr;
  UIPaintSettings* panel = nullptr;
};

TEST_F(UIPaintSettingsTest, TheBrushFollowsTheControls) {
  Painting::SphereBrush& brush = *panel->PaintMode;
  struct Shade {
    Color color;
    float opacity;
    Color label;
  };
  // a / (a + (1 - a) * 15); the label is black on a bright, mostly opaque colour.
  const Shade shades[] = {{{1, 1, 1, 1}, 1.0f, Color::black},
                          {{0.2f, 0.3f, 0.9f, 0.5f}, 0.0625f, Color::white},
                          {{0.9f, 0.9f, 0.2f, 0.75f}, 0.75f / (0.75f + 0.25f * 15), Color::black},
                          {{1, 1, 1, 0.5f}, 0.0625f, Color::white},
                          {{0, 0, 0, 0}, 0, Color::white}};
  for (const Shade& shade : shades) {
    panel->PaintColor->SetColorWithoutNotify(shade.color);
    panel->UpdatePaintColor(shade.color);
    EXPECT_FLOAT_EQ(brush.Opacity, shade.opacity);
    EXPECT_EQ(brush.Color, (Color{shade.color.r, shade.color.g, shade.color.b, 1}));
    EXPECT_EQ(panel->PaintColorToggleImage->Color(), shade.color);
    EXPECT_EQ(panel->PaintColorToggleText->Color(), shade.label);
  }

  const Color picked{0.2f, 0.4f, 0.6f, 0.5f};
  panel->PaintColor->SetColorWithoutNotify(picked);
  struct Mode {
    int index;
    Painting::SphereBrush::BlendMode mode;
    Color color;
  };
  const Mode modes[] = {{1, Painting::SphereBrush::BlendMode::Replace, {1, 1, 1, 1}},
                        {2, Painting::SphereBrush::BlendMode::Replace, {1, 1, 1, 0}},
                        {0, Painting::SphereBrush::BlendMode::AlphaBlend, {0.2f, 0.4f, 0.6f, 1}}};
  for (const Mode& mode : modes) {
    panel->PaintBlendMode->SetValue(mode.index);
    EXPECT_EQ(brush.Mode, mode.mode) << mode.index;
    EXPECT_EQ(brush.Color, mode.color) << mode.index;
    EXPECT_FLOAT_EQ(brush.Opacity, 0.0625f);
  }
  panel->PaintBlendMode->SetValue(1);
  panel->UpdatePaintColor(picked);
  EXPECT_EQ(brush.Color, (Color{1, 1, 1, 1})) << "a colour change keeps the white of the white mode";

  struct Rounding {
    float value;
    const char* text;
  };
  // Halves go to the even neighbour.
  const Rounding roundings[] = {{0.125f, "0.12"}, {0.375f, "0.38"}, {0.5f, "0.5"}, {1.0f, "1"}, {0.014f, "0.01"}};
  for (const Rounding& rounding : roundings) {
    panel->PaintRadius->SetValue(rounding.value);
    EXPECT_FLOAT_EQ(brush.Radius, rounding.value);
    EXPECT_TRUE(TakeToast(std::string("Radius: ") + rounding.text)) << rounding.text;
    panel->PaintHardness->SetValue(rounding.value);
    EXPECT_FLOAT_EQ(brush.Hardness, rounding.value);
    EXPECT_TRUE(TakeToast(std::string("Hardness: ") + rounding.text)) << rounding.text;
    Tick();
  }

  panel->ToggleBrushDepthOn->SetIsOn(false);
  EXPECT_EQ(brush.Scale, (Vector3{1, 1, 0.0001f}));
  panel->ToggleBrushDepthOn->SetIsOn(true);
  EXPECT_EQ(brush.Scale, (Vector3{1, 1, 1}));
  panel->ToggleStylePressureOn->SetIsOn(false);
  EXPECT_FALSE(Arbelt::QvCommon::Tapwell::touchPressureEnabled);
  panel->ToggleStylePressureOn->SetIsOn(true);
  EXPECT_TRUE(Arbelt::QvCommon::Tapwell::touchPressureEnabled);

  EXPECT_FALSE(panel->PaintColor->SceneObject()->ActiveSelf()) << "the picker starts hidden";
  panel->PaintColorToggle->OnClick().Invoke();
  EXPECT_TRUE(panel->PaintColor->SceneObject()->ActiveSelf());
  EXPECT_EQ(panel->PaintColorToggleText->GetText(), "Close");
  panel->PaintColorToggle->OnClick().Invoke();
  EXPECT_FALSE(panel->PaintColor->SceneObject()->ActiveSelf());
  EXPECT_EQ(panel->PaintColorToggleText->GetText(), "Pick Color");
}

// Only objects of the selected material are painted, on the last slot showing it, never the default entry; the paint
// texture takes the albedo's size, else 1024 x 1024.
TEST_F(UIPaintSettingsTest, MakePaintableTakesTheObjectsOfTheSelectedMaterial) {
  SceneObject* brick = Cube(Entry(1), {-1.5f, 0, 0}, "Brick");
  SceneObject* glass = Cube(Entry(2), {1.5f, 0, 0}, "Glass");
  SceneObject* both = Cube(Entry(1), {0, 2, 0}, "Both");
  both->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({Entry(1), Entry(2), Entry(1), Entry(0)});
  panel->MakePaintable();
  ASSERT_NE(brick->GetComponent<PaintableTexture>(), nullptr);
  EXPECT_EQ(glass->GetComponent<PaintableTexture>(), nullptr);
  EXPECT_EQ(both->GetComponent<PaintableTexture>()->Slot.MaterialIndex, 2);
  EXPECT_EQ(both->GetComponent<PaintableTexture>()->Slot.Property, "_MainTex");
  EXPECT_EQ(brick->GetComponent<PaintableTexture>()->Width, 1024);
  EXPECT_TRUE(brick->GetComponent<Painting::PaintableMesh>()->FixSeamsAutomatically);
  EXPECT_EQ(panel->lastFrames.size(), 2u);
  EXPECT_EQ(panel->PaintMaterials->Value(), 1);

  Entry(2)->SetMainTexture(Texture2D::Create(64, 32, VornEngine::TextureFormat::RGBA32, false));
  panel->UpdatePaintMaterial(2);
  EXPECT_EQ(brick->GetComponent<PaintableTexture>(), nullptr);
  ASSERT_NE(glass->GetComponent<PaintableTexture>(), nullptr);
  EXPECT_EQ(glass->GetComponent<PaintableTexture>()->Width, 64);
  EXPECT_EQ(glass->GetComponent<PaintableTexture>()->Height, 32);

  Cube(Entry(0), {0, -2, 0}, "Plain");
  panel->UpdatePaintMaterial(0);
  EXPECT_TRUE(VornEngine::FindAll<PaintableTexture>().empty()) << "the default material is never painted";

  // Leaving without a stroke leaves the materials' textures as they were, none staying none.
  VornEngine::Texture* glassTexture = Entry(2)->MainTexture();
  panel->UpdatePaintMaterial(1);
  panel->UpdatePaintMaterial(2);
  panel->RemovePaintable(true);
  EXPECT_EQ(Entry(1)->MainTexture(), nullptr);
  EXPECT_EQ(Entry(2)->MainTexture(), glassTexture);
}

// The first prompt whose condition holds, with its exact texts; a prompt stops the stroke and the pointer until one
// frame after it is answered.
TEST_F(UIPaintSettingsTest, ATapThatCannotPaintPromptsAndPaintingResumesAFrameAfterTheAnswer) {
  Cube(Entry(1));
  struct Case {
    const char* situation;
    int paletteSize, selected;
    bool usesDefault, moreThanOne, autoUv;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"only default, one entry", 1, 0, true, false, false, "No Paintable Materials Found",
       "Would you like to generate and assign a paintable material?\n "},
      {"only default, entry selected", 3, 1, true, false, true, "No Paintable Materials Assigned",
       "Current objects has no paintable materials assigned.  Reassign to selected material?\n "},
      {"default selected", 3, 0, true, true, false, "Default Material Selected",
       "Unable to paint on default material.  Select next paintable material?\n "},
      {"automatic UVs", 3, 1, false, false, true, "Auto UVs Detected",
       "Unwrapping allows full surface texture painting.  Do not unwrap for automatic tiled textures.\n "},
  };
  std::vector<VornEngine::Ref<Material>> all(palette->Materials.begin(), palette->Materials.end());
  for (const Case& c : cases) {
    palette->Materials.assign(all.begin(), all.begin() + c.paletteSize);
    materials->SetSelectedIndex(c.selected);
    tool.usesDefault = c.usesDefault;
    tool.moreThanOne = c.moreThanOne;
    tool.autoUv = c.autoUv;
    Input().BeginTouch(1, ScreenOf({0, 0, -0.5f}));
    Tick();
    EXPECT_EQ(DialogTitle(), c.title) << c.situation;
    EXPECT_EQ(DialogText(), c.text) << c.situation;
    EXPECT_TRUE(PaintPointerInput::DisablePaint) << c.situation;
    EXPECT_FALSE(panel->mouseButtonWasDown) << c.situation;
    Input().EndTouch(1);
    Tick();
    Arbelt::QvCommon::ConfirmDialog::Cancel();
    EXPECT_TRUE(PaintPointerInput::DisablePaint) << c.situation;
    Tick();
    EXPECT_FALSE(PaintPointerInput::DisablePaint) << c.situation << ": cleared one frame after the answer";
    Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogTitle->SetText("");
  }
  EXPECT_TRUE(tool.steps.empty()) << "a press that prompted is not committed";

  // The declined unwrap is remembered for that object; a tap on it now paints.
  Input().BeginTouch(1, ScreenOf({0, 0, -0.5f}));
  Tick();
  EXPECT_EQ(DialogTitle(), "");
  EXPECT_TRUE(panel->mouseButtonWasDown);
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
  EXPECT_EQ(tool.steps.size(), 1u);
}

TEST_F(UIPaintSettingsTest, ConfirmedPromptsAssignSelectOrUnwrap) {
  SceneObject* cube = Cube(Entry(0));
  // A palette of the default entry alone: a new material is made, given to the object and selected.
  palette->Materials.resize(1);
  materials->SetSelectedIndex(0);
  tool.usesDefault = true;
  Input().BeginTouch(1, ScreenOf({0, 0, -0.5f}));
  Tick();
  ASSERT_EQ(DialogTitle(), "No Paintable Materials Found");
  Arbelt::QvCommon::ConfirmDialog::Submit();
  Input().EndTouch(1);
  Tick(3, 1.0f / 30);
  ASSERT_EQ(palette->Materials.size(), 2u);
  EXPECT_EQ(materials->SelectedIndex(), 1);
  EXPECT_EQ(cube->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(), Entry(1));
  EXPECT_NE(cube->GetComponent<PaintableTexture>(), nullptr);
  EXPECT_FALSE(PaintPointerInput::DisablePaint);

  // Entry 0 selected with more entries: the next entry is offered.
  materials->SetSelectedIndex(0);
  panel->MakePaintable();
  Input().BeginTouch(1, ScreenOf({0, 0, -0.5f}));
  Tick();
  ASSERT_EQ(DialogTitle(), "Default Material Selected");
  Arbelt::QvCommon::ConfirmDialog::Submit();
  EXPECT_EQ(materials->SelectedIndex(), 1);
  EXPECT_NE(cube->GetComponent<PaintableTexture>(), nullptr);
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);

  tool.autoUv = true;
  Input().BeginTouch(1, ScreenOf({0, 0, -0.5f}));
  Tick();
  ASSERT_EQ(DialogTitle(), "Auto UVs Detected");
  EXPECT_EQ(cube->GetComponent<PaintableTexture>(), nullptr) << "the set is taken down while the prompt is shown";
  Arbelt::QvCommon::ConfirmDialog::Submit();
  EXPECT_EQ(tool.unwrapped, std::vector<SceneObject*>{cube});
  EXPECT_NE(cube->GetComponent<PaintableTexture>(), nullptr);
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
}

// Two fingers never paint until both are lifted; a stroke started off every object paints nothing even over one; a
// first frame whose pen pressure is below 1 is skipped, the next one paints.
TEST_F(UIPaintSettingsTest, ThePointerRulesKeepStrayTouchesFromPainting) {
  Cube(Entry(1));
  panel->MakePaintable();
  const Vector2 centre = ScreenOf({0, 0, -0.5f});
  const std::uint64_t before = Changes(Entry(1));

  Input().BeginTouch(1, centre);
  Input().BeginTouch(2, centre + Vector2{5, 0});
  Tick();
  Input().EndTouch(2);
  Tick();
  Input().MoveTouch(1, centre + Vector2{3, 0});
  Tick();
  EXPECT_EQ(Changes(Entry(1)), before) << "two fingers";
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);

  Stroke({5, 5}, centre);
  EXPECT_EQ(Changes(Entry(1)), before) << "started off every object";

  Input().BeginTouch(1, centre, VornEngine::TouchType::Stylus, 0.5f);
  Tick();
  EXPECT_EQ(Changes(Entry(1)), before) << "the light first frame";
  Input().MoveTouch(1, centre, 0.5f);
  Tick();
  EXPECT_GT(Changes(Entry(1)), before);
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
  EXPECT_EQ(tool.steps.size(), 1u) << "only the last stroke painted";
}

// A stroke that starts on a control of the screen paints nothing, even where the control lies over the model; the
// same stroke with the control gone paints.
TEST_F(UIPaintSettingsTest, AStrokeStartedOnAControlPaintsNothing) {
  Cube(Entry(1));
  panel->MakePaintable();
  const Vector2 centre = ScreenOf({0, 0, -0.5f});
  // A canvas of its own: the fixture's panels are not in the way of the fixture's strokes.
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas("Controls");
  VornEngine::FindFirst<Arbelt::QvCommon::Tapwell>()->m_Raycaster =
      canvas->SceneObject()->GetComponent<UI::GraphicRaycaster>();
  UI::Image* control = UI::UIFactory::CreateImage(static_cast<UI::RectTransform*>(canvas->Transform()));
  Tavrin::ScreenLayout::Pin(*static_cast<UI::RectTransform*>(control->Transform()), {0, 0}, centre - Vector2{20, 20},
                            {40, 40});
  const std::uint64_t before = Changes(Entry(1));
  Stroke(centre, centre + Vector2{30, 0});
  EXPECT_EQ(Changes(Entry(1)), before);
  control->SceneObject()->SetActive(false);
  Stroke(centre, centre + Vector2{30, 0});
  EXPECT_GT(Changes(Entry(1)), before);
}

// Each stroke is one step whose before and after pictures are what undo and redo put back.
TEST_F(UIPaintSettingsTest, EachStrokeIsOneUndoStepAndUndoAndRedoRestoreThePixels) {
  Cube(Entry(1));
  panel->MakePaintable();
  StrokeOn({0, 0, 0});
  ASSERT_EQ(tool.steps.size(), 1u);
  const PaintTool::Step step = tool.steps[0];
  EXPECT_EQ(step.material, Entry(1));
  EXPECT_EQ(Painted(step.before), 0);
  const int painted = Painted(step.after);
  EXPECT_GT(painted, 0);
  EXPECT_EQ(Entry(1)->MainTexture(), step.after);
  EXPECT_EQ(PaintedOnCanvas(Entry(1)), painted);

  // Undo, then redo, as the tool replays them.
  step.removePaintable();
  Entry(1)->SetMainTexture(step.before);
  step.makePaintable();
  EXPECT_EQ(PaintedOnCanvas(Entry(1)), 0);
  step.removePaintable();
  Entry(1)->SetMainTexture(step.after);
  step.makePaintable();
  EXPECT_EQ(PaintedOnCanvas(Entry(1)), painted);

  StrokeOn({0, 0.25f, 0});
  ASSERT_EQ(tool.steps.size(), 2u);
  EXPECT_EQ(Painted(tool.steps[1].before), painted) << "the next step starts from the redone picture";
  EXPECT_GT(Painted(tool.steps[1].after), painted);
}

// A failed commit is logged, records no step and rebuilds the set from the materials, so the picture matches the
// history again; switching the material writes what was painted into the one left.
TEST_F(UIPaintSettingsTest, AFailedCommitRebuildsTheSetAndSwitchingMaterialKeepsThePixels) {
  SceneObject* cube = Cube(Entry(1));
  panel->MakePaintable();
  tool.failCommit = true;
  StrokeOn({0, 0, 0});
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Error saving texture paint undo. disk full"));
  EXPECT_TRUE(tool.steps.empty());
  EXPECT_FALSE(panel->textureChanged || panel->mouseButtonWasDown);
  ASSERT_EQ(panel->lastFrames.size(), 1u);
  EXPECT_EQ(panel->lastFrames[0].component.Get(), cube->GetComponent<PaintableTexture>());
  EXPECT_EQ(PaintedOnCanvas(Entry(1)), 0);

  tool.failCommit = false;
  StrokeOn({0, 0, 0});
  ASSERT_EQ(tool.steps.size(), 1u);
  const int painted = PaintedOnCanvas(Entry(1));
  EXPECT_GT(painted, 0);
  // A second stroke not yet committed when the material changes.
  Input().BeginTouch(1, ScreenOf({0, 0.3f, -0.5f}));
  Tick();
  panel->UpdatePaintMaterial(2);
  EXPECT_GT(Painted(Entry(1)->MainTexture()), painted);
  EXPECT_EQ(cube->GetComponent<PaintableTexture>(), nullptr);
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
}

// The sampler reads the material of the hit triangle's submesh, with the texture's wrap placing tiled coordinates,
// and shows the texel in gamma with its alpha; it ends on the release after a sample. An outline submesh between
// the two triangles takes no triangle of the hit's count.
TEST_F(UIPaintSettingsTest, TheSamplerReadsTheHitSubmeshWrappedAndInGamma) {
  // A quad at z = 0 with texture coordinates 0..2: the upper-left triangle is submesh 0, the lower-right submesh 2,
  // its outline (drawn with the untextured default material) submesh 1.
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  mesh->SetUv(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  mesh->SetSubMeshCount(3);
  mesh->SetTriangles(std::vector<int>{0, 3, 2}, 0);
  mesh->SetIndices(std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0}, VornEngine::MeshTopology::Lines, 1);
  mesh->SetTriangles(std::vector<int>{0, 2, 1}, 2);
  Texture2D* tiled = Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, false);
  tiled->SetPixels({{0.5f, 0.25f, 0, 0.4f}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}});
  tiled->Apply();
  Texture2D* grey = Texture2D::Create(4, 4, VornEngine::TextureFormat::RGBA32, false);
  grey->SetPixels(std::vector<Color>(16, Color{0.2f, 0.2f, 0.2f, 1}));
  grey->Apply();
  Entry(1)->SetMainTexture(tiled);
  Entry(2)->SetMainTexture(grey);
  SceneObject* quad = SceneObject::Create("Quad");
  quad->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  quad->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({Entry(1), Entry(0), Entry(2)});
  quad->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);

  struct Case {
    Vector3 at;
    Color expected;
  };
  // (-0.75, 0.25) has coordinates (0.25, 1.25): texel (0, 2), which repeats as (0, 0).
  const Case cases[] = {{{-0.75f, 0.25f, 0}, tiled->GetPixel(0, 0).Gamma()},
                        {{0.5f, -0.5f, 0}, grey->GetPixel(0, 0).Gamma()}};
  for (const Case& c : cases) {
    panel->PaintSelector();
    EXPECT_TRUE(PaintPointerInput::DisablePaint);
    Input().BeginTouch(1, ScreenOf(c.at));
    Tick();
    const Color shown = panel->PaintColor->Color();
    EXPECT_NEAR(shown.r, c.expected.r, 1e-6f);
    EXPECT_NEAR(shown.g, c.expected.g, 1e-6f);
    EXPECT_NEAR(shown.b, c.expected.b, 1e-6f);
    EXPECT_NEAR(shown.a, c.expected.a, 1e-6f);
    EXPECT_TRUE(TakeToast("Paint Selector: Tap on an object"));
    Input().EndTouch(1);
    Tick();
    EXPECT_FALSE(panel->paintSelectorEnabled);
    EXPECT_FALSE(PaintPointerInput::DisablePaint);
  }
}

// Objects sharing the selected material paint one picture: each stroke is a step holding every object's strokes,
// and leaving the workspace keeps them all.
TEST_F(UIPaintSettingsTest, TwoObjectsSharingAMaterialPaintOnePicture) {
  Cube(Entry(1), {-1, 0, 0}, "Left");
  Cube(Entry(1), {1, 0, 0}, "Right");
  panel->MakePaintable();
  ASSERT_EQ(panel->lastFrames.size(), 2u);
  StrokeOn({-1, 0, 0});
  StrokeOn({1, 0, 0});
  ASSERT_EQ(tool.steps.size(), 2u);
  const int first = Painted(tool.steps[0].after);
  const int both = Painted(tool.steps[1].after);
  EXPECT_GT(first, 0);
  EXPECT_GT(both, first) << "the second step holds both objects' strokes";
  for (const UIPaintSettings::LastFrame& frame : panel->lastFrames) EXPECT_EQ(frame.snapshot.Get(), tool.steps[1].after);
  panel->RemovePaintable(true);
  EXPECT_EQ(Painted(Entry(1)->MainTexture()), both);
  EXPECT_TRUE(VornEngine::FindAll<PaintableTexture>().empty());
  EXPECT_TRUE(VornEngine::FindAll<Painting::PaintableMesh>().empty());
}

// The press takes the nearest editable object, whatever order the objects were made in.
TEST_F(UIPaintSettingsTest, ThePressTakesTheNearestEditableObject) {
  SceneObject* back = Cube(Entry(1), {0, 0, 3}, "Back");
  SceneObject* front = Cube(Entry(1), {0, 0, 0}, "Front");
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(front->GetComponent<Arbelt::PlykitIntegration::PKMesh>()->Mesh());
  plain->Transform()->SetPosition({0, 0, -2});
  panel->MakePaintable();
  EXPECT_FALSE(panel->focusButton->Interactable());
  Input().BeginTouch(1, ScreenOf({0, 0, -0.5f}));
  Tick();
  EXPECT_EQ(panel->lastPoint.Get(), front->Transform());
  EXPECT_NE(panel->lastPoint.Get(), back->Transform());
  EXPECT_TRUE(panel->focusButton->Interactable());
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
}

}  // namespace
