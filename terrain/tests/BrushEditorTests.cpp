// The brush panel of the terrain window's content: the stored row, the size and opacity events, shapes made from
// textures and deleted, the texture picker, and the create mode with the brush cursor and the private selection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/RuntimeSelection.h"
#include "inspector/CustomSelectionComponent.h"
#include "inspector/ICustomSelectionComponent.h"
#include "platform/engine/Find.h"
#include "platform/engine/SettingsStore.h"
#include "platform/graphics/TextureWrapMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainBrushEditorTemplate.h"
#include "terrain/TerrainBrushSource.h"
#include "terrain/tests/PickerWindows.h"
#include "terrain/tests/PaintPageFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::Color32;
using VornEngine::Texture2D;

// A private selection that only remembers whether it is on.
class CustomSelectionDouble : public DaRevadi::ICustomSelectionComponent {
 public:
  SelectionComponentEvent& CreateCustomHandle() override { return created; }
  SelectionComponentEvent& DestroyCustomHandle() override { return destroyed; }
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override { enabled = value; }
  QvCommon::IRuntimeSelection* Selection() override { return &selection; }

  // Handed out by reference, so they live as long as the double. Nothing in the double raises
  // them; they only give subscribers something to attach to.
  SelectionComponentEvent created, destroyed;
  bool enabled = false;
  QvCommon::RuntimeSelection selection;
};

class BrushEditorTest : public PaintPageFixture {
 protected:
  // The container holds the address of a member of this fixture, so the double is withdrawn before
  // the base teardown runs. The flag keeps a test that never registered it from unregistering
  // something it did not put there.
  void TearDown() override {
    if (customRegistered) QvCommon::IOC::Unregister<DaRevadi::ICustomSelectionComponent>(&custom);
    PaintPageFixture::TearDown();
  }

  // Called before NewPanel in both tests that use it, so the panel under test is made with the
  // double already registered.
  void UseCustomSelection() {
    QvCommon::IOC::Register<DaRevadi::ICustomSelectionComponent>(&custom);
    customRegistered = true;
  }

  // The fallback of -1 is no valid row, which tells a setting never written from a stored row 0.
  static int Stored() { return VornEngine::SettingsStore::GetInt(TerrainBrushEditor::kSelectedBrushKey, -1); }

  // A side x side texture of the format whose alpha is the column index times 4.
  static Texture2D* Ramp(int side, VornEngine::TextureFormat format) {
    Texture2D* texture = Texture2D::Create(side, side, format);
    std::vector<Color32> texels;
    // Texels go row by row, so texel (x, y) sits at y * side + x. The alpha fits a byte up to a
    // side of 64, whose last column gives 63 * 4 = 252; a 65th column would wrap round to 0.
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) texels.push_back({10, 20, 30, static_cast<std::uint8_t>(x * 4)});
    texture->SetPixels32(texels);
    texture->Apply();
    return texture;
  }

  CustomSelectionDouble custom;
  bool customRegistered = false;
};

TEST_F(BrushEditorTest, FirstRunDefaultsAndTheStoredRowIsSharedByLaterPanels) {
  TerrainBrushEditor* panel = NewPanel();
  EXPECT_EQ(panel->BrushSize(), 2.5f);
  EXPECT_EQ(panel->BrushOpacity(), 10);
  ASSERT_GE(panel->m_brushesList->ItemsCount(), 3) << "the built-in round, soft and square shapes";
  EXPECT_EQ(panel->SelectedBrush(), panel->Source()->Brushes()[0]);
  EXPECT_TRUE(panel->IsBuiltInBrush());
  // Since an unwritten setting reads as -1, a 0 here shows that the first panel stored its row and
  // did not merely start on it.
  EXPECT_EQ(Stored(), 0);
  EXPECT_FALSE(panel->m_deleteButton->Interactable()) << "built-in shapes cannot be deleted";
  EXPECT_EQ(panel->m_brushSizeEditor->Min, 0.5f);
  EXPECT_EQ(panel->m_brushSizeEditor->Max, 40.0f);
  EXPECT_EQ(panel->m_opacityEditor->Max(), 100);

  panel->m_brushesList->SetSelectedIndex(2);
  EXPECT_EQ(Stored(), 2);
  EXPECT_EQ(panel->m_brushPreview->Sprite(), panel->SelectedBrush());
  TerrainBrushEditor* next = NewPanel();
  EXPECT_EQ(next->m_brushesList->SelectedIndex(), 2);
  EXPECT_EQ(next->Source(), panel->Source()) << "one source for the scene";

  // A stored row past the end of the list: the next panel falls back to row 0 and writes that
  // back, so the bad index does not reach later panels.
  TerrainBrushEditor::SetSelectedBrushIndex(40);
  TerrainBrushEditor* past = NewPanel();
  EXPECT_EQ(past->m_brushesList->SelectedIndex(), 0);
  EXPECT_EQ(Stored(), 0);
}

TEST_F(BrushEditorTest, EachSliderRaisesOnceAsItIsBoundAndSizeAndOpacityRaiseOnlyOnChange) {
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  // The canvas is off while the panel is built, so that the subscription is in place before the
  // sliders are bound. Built on an active canvas, the panel could raise before anyone counts.
  canvas->SceneObject()->SetActive(false);
  TerrainBrushEditor* panel =
      TerrainBrushEditorTemplate::Create(*canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>());
  int raised = 0;
  const auto counted = panel->BrushParamsChanged.Subscribe([&] { ++raised; });
  canvas->SceneObject()->SetActive(true);
  // One raise from binding the size slider and one from binding the opacity slider.
  EXPECT_EQ(raised, 2);
  raised = 0;
  // These are the first-run values, 2.5 and 10, so setting them again is no change and must stay
  // silent.
  panel->SetBrushSize(2.5f);
  panel->SetBrushOpacity(10);
  EXPECT_EQ(raised, 0);
  panel->SetBrushSize(6);
  panel->SetBrushOpacity(55);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(panel->BrushSize(), 6.0f);
  EXPECT_EQ(panel->BrushOpacity(), 55);
}

TEST_F(BrushEditorTest, ATextureBecomesAWhiteShapeWithAClearBorderAndDeletingItSelectsTheFirstRow) {
  TerrainBrushEditor* panel = NewPanel();
  // All three events write to one list, so the comparisons below check their order and number as
  // well as that they were raised.
  std::vector<std::string> events;
  const auto created = panel->BrushCreated.Subscribe([&] { events.push_back("created"); });
  const auto destroying = panel->BrushDestroying.Subscribe([&] { events.push_back("destroying"); });
  const auto destroyed = panel->BrushDestroyed.Subscribe([&] { events.push_back("destroyed"); });
  // Later counts are relative to this one, so the test holds however many built-in shapes there
  // are.
  const int rows = panel->m_brushesList->ItemsCount();
  Texture2D* input = Ramp(64, VornEngine::TextureFormat::RGBA32);

  VornEngine::Sprite* shape = panel->CreateBrush(input);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"created"});
  EXPECT_EQ(panel->SelectedBrush(), shape);
  EXPECT_EQ(panel->m_brushesList->ItemsCount(), rows + 1);
  EXPECT_EQ(panel->Source()->UserBrushes(), std::vector<VornEngine::Sprite*>{shape});
  Texture2D* texture = shape->Texture();
  // The 64 source texels plus a clear border of one texel on each side: 64 + 2 = 66.
  ASSERT_EQ(texture->Width(), 66);
  ASSERT_EQ(texture->Height(), 66);
  EXPECT_EQ(texture->WrapMode(), VornEngine::TextureWrapMode::Clamp);
  EXPECT_EQ(shape->Pivot(), (VornEngine::Vector2{33, 33})) << "the middle";
  EXPECT_NE(texture, input) << "the input stays the caller's";
  const std::vector<Color32> texels = texture->GetPixels32();
  const auto at = [&](int x, int y) { return texels[static_cast<std::size_t>(y) * 66 + x]; };
  // Rows 0 and 65 are the border. It is white with zero alpha, not black, so only the alpha
  // differs between border and shape.
  for (int y : {0, 65})
    for (int x : {0, 1, 33, 65}) EXPECT_EQ(at(x, y), (Color32{255, 255, 255, 0})) << x << "," << y;
  for (int x : {0, 65}) EXPECT_EQ(at(x, 33).a, 0) << "side border " << x;
  // The border shifts the source by one, so column x holds source column x - 1: x = 33 gives 32 *
  // 4 = 128 and x = 64 gives 252. The source colour (10, 20, 30) is replaced by white. The ramp is
  // the same in each row, so row 20 stands for the others.
  for (int x : {1, 2, 33, 64}) EXPECT_EQ(at(x, 20), (Color32{255, 255, 255, static_cast<std::uint8_t>((x - 1) * 4)}));
  EXPECT_TRUE(panel->m_deleteButton->Interactable());

  events.clear();
  // The reference turns false once the texture is destroyed. It is tested only after a Tick, which
  // leaves a frame for a deferred destruction.
  const VornEngine::Ref<Texture2D> kept(texture);
  panel->DeleteSelectedBrush();
  EXPECT_EQ(events, (std::vector<std::string>{"destroying", "destroyed"}));
  EXPECT_EQ(panel->m_brushesList->ItemsCount(), rows);
  EXPECT_EQ(panel->m_brushesList->SelectedIndex(), 0);
  EXPECT_TRUE(panel->Source()->UserBrushes().empty());
  Tick();
  EXPECT_FALSE(kept) << "the shape's texture goes with it";
  EXPECT_FALSE(panel->m_deleteButton->Interactable());
  // The selection is now row 0, a built-in shape, so this second call must change nothing.
  panel->DeleteSelectedBrush();
  EXPECT_EQ(panel->m_brushesList->ItemsCount(), rows) << "a built-in shape is never deleted";
}

TEST_F(BrushEditorTest, EveryReadableFormatGivesAnRgbaShapeAndATextureWithoutPixelsIsRefused) {
  TerrainBrushEditor* panel = NewPanel();
  struct Case {
    VornEngine::TextureFormat format;
    std::uint8_t alpha;  // of the source's column 3
  };
  // Column 3 of the ramp has alpha 3 * 4 = 12. RGB24 stores no alpha, so its texels count as
  // opaque and give 255.
  for (const Case& c : {Case{VornEngine::TextureFormat::Alpha8, 12}, Case{VornEngine::TextureFormat::RGB24, 255},
                        Case{VornEngine::TextureFormat::RGBAFloat, 12}}) {
    VornEngine::Sprite* shape = panel->CreateBrush(Ramp(8, c.format));
    ASSERT_NE(shape, nullptr) << static_cast<int>(c.format);
    EXPECT_EQ(shape->Texture()->Format(), VornEngine::TextureFormat::RGBA32);
    // An 8-wide source makes a 10-wide shape, so the index is row 5, column 4, which is source
    // column 3 behind the border.
    EXPECT_EQ(shape->Texture()->GetPixels32()[5 * 10 + 4], (Color32{255, 255, 255, c.alpha}))
        << static_cast<int>(c.format);
  }
  const int rows = panel->m_brushesList->ItemsCount();
  int created = 0;
  const auto counted = panel->BrushCreated.Subscribe([&] { ++created; });
  Texture2D* dropped = Ramp(8, VornEngine::TextureFormat::RGBA32);
  dropped->Apply(false, true);
  // Two ways to have no readable pixels: a compressed format, and an RGBA32 texture whose pixels
  // were given up by the Apply above. Each must return null with a warning, raise no event and add
  // no row.
  for (Texture2D* unreadable : {Texture2D::Create(8, 8, VornEngine::TextureFormat::DXT5), dropped}) {
    EXPECT_EQ(panel->CreateBrush(unreadable), nullptr);
    ExpectLog(VornEngine::LogType::Warning, "keeps no pixels");
  }
  EXPECT_EQ(created, 0);
  EXPECT_EQ(panel->m_brushesList->ItemsCount(), rows);
}

TEST_F(BrushEditorTest, ThePickerMakesAShapeOnlyOfAPickedTexture) {
  TerrainBrushEditor* panel = NewPanel();
  PickerWindows windows;
  // One double serves as both the window manager and the dialog, so it sees the window's settings
  // and also supplies the picked object.
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  QvCommon::IOC::Register<DaRevadi::ISelectObjectDialog>(&windows);
  const int rows = panel->m_brushesList->ItemsCount();
  panel->m_addButton->OnClick().Invoke();
  EXPECT_EQ(windows.windowType, "SelectObject");
  EXPECT_EQ(windows.windowHeader, "Select Texture");
  EXPECT_FALSE(windows.hasCancel);
  EXPECT_EQ(windows.sizes, (std::vector<float>{250, 250, 700, 400}));
  EXPECT_TRUE(windows.windowResizable);
  EXPECT_EQ(windows.objectType, &Reflection::TypeOf<Texture2D>());
  // Nothing is picked yet, so confirming the dialog must leave the list alone.
  windows.PressOk();
  EXPECT_EQ(panel->m_brushesList->ItemsCount(), rows);
  windows.picked = Ramp(4, VornEngine::TextureFormat::RGBA32);
  windows.PressOk();
  EXPECT_EQ(panel->m_brushesList->ItemsCount(), rows + 1);
  EXPECT_EQ(panel->SelectedBrush()->Texture()->Width(), 6);
  // The double is a local, so both registrations must end before it goes out of scope. The checks
  // above are EXPECTs because a failed ASSERT would return early and leave the container with
  // dangling pointers.
  QvCommon::IOC::Unregister<DaRevadi::ISelectObjectDialog>(&windows);
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
}

TEST_F(BrushEditorTest, TheCreateModeSwapsTheControlsAndEachWayOutGivesThemBack) {
  UseCustomSelection();
  TerrainBrushEditor* panel = NewPanel();
  // Takes the mode from the create editor's visibility and checks that the buttons, both sliders
  // and the private selection agree with it. It captures by reference, so it follows panel when
  // that is reassigned.
  const auto inCreateMode = [&] {
    const bool in = panel->m_createBrushEditor->ActiveSelf();
    EXPECT_EQ(panel->m_buttonsPanel->ActiveSelf(), !in);
    EXPECT_EQ(panel->m_brushSizeEditor->SceneObject()->ActiveSelf(), !in);
    EXPECT_EQ(panel->m_opacityEditor->SceneObject()->ActiveSelf(), !in);
    EXPECT_EQ(custom.enabled, in);
    return in;
  };
  struct Case {
    std::string way;
    std::function<void()> leave;
  };
  const std::vector<Case> ways{
      {"Escape",
       [&] {
         Input().TapKey(VornEngine::KeyCode::Escape);
         Tick();
       }},
      {"cancel", [&] { panel->m_cancelCreateButton->OnClick().Invoke(); }},
  };
  // The second pass enters the mode again after the first way out, so it also shows that leaving
  // does not block a new start.
  for (const Case& way : ways) {
    panel->m_beginCreateButton->OnClick().Invoke();
    EXPECT_TRUE(inCreateMode()) << way.way;
    EXPECT_FALSE(ProjectorOn()) << way.way;
    way.leave();
    EXPECT_FALSE(inCreateMode()) << way.way;
    EXPECT_TRUE(ProjectorOn()) << way.way;
  }

  panel->BeginCreateBrush();
  content->SetSelectedPaintTool(TerrainEditor::PaintTool::Paint_Holes);
  EXPECT_FALSE(inCreateMode()) << "hiding the panel leaves the mode";

  ShownPanel()->BeginCreateBrush();
  VornEngine::Object::DestroyImmediate(content->SceneObject());
  // Read from the double itself, which outlives the destroyed page.
  EXPECT_FALSE(custom.enabled) << "a destroyed panel lets the private selection go";

  panel = NewPanel();
  content->SetTerrain(nullptr);
  panel->BeginCreateBrush();
  EXPECT_FALSE(panel->m_createBrushEditor->ActiveSelf()) << "no terrain: nothing to begin";
  content->SetTerrain(terrain);
  // TearDown withdraws the double before the base teardown, so the panel is still in its create
  // mode when its private selection leaves the container.
  panel->BeginCreateBrush();
  EXPECT_TRUE(custom.enabled) << "left in the create mode for the engine's shutdown";
}

TEST_F(BrushEditorTest, CreateMakesAShapeOfThePickedObjectsAndWithoutAPrivateSelectionOnlyEnds) {
  // The grid tool brings a private selection of its own where there is none: without one means without that too.
  for (auto* selection : VornEngine::FindAll<DaRevadi::CustomSelectionComponent>())
    VornEngine::Object::DestroyImmediate(selection);
  // If another private selection were still registered, the steps below would run the ordinary
  // create path, so the test stops here.
  ASSERT_EQ(QvCommon::IOC::Resolve<DaRevadi::ICustomSelectionComponent>(), nullptr);
  TerrainBrushEditor* panel = NewPanel();
  panel->BeginCreateBrush();
  EXPECT_TRUE(panel->m_createBrushEditor->ActiveSelf());
  EXPECT_TRUE(ProjectorOn()) << "without a private selection the cursor stays";
  panel->m_createButton->OnClick().Invoke();
  EXPECT_FALSE(panel->m_createBrushEditor->ActiveSelf());
  EXPECT_TRUE(panel->Source()->UserBrushes().empty());

  UseCustomSelection();
  panel = NewPanel();
  panel->BeginCreateBrush();
  // The mode must end even when there is nothing to make a shape of.
  panel->m_createButton->OnClick().Invoke();
  EXPECT_TRUE(panel->Source()->UserBrushes().empty()) << "nothing picked: no empty shape";
  EXPECT_FALSE(panel->m_createBrushEditor->ActiveSelf());
  panel->BeginCreateBrush();
  custom.selection.SetObjects({box});
  panel->m_createButton->OnClick().Invoke();
  ASSERT_EQ(panel->Source()->UserBrushes().size(), 1u);
  // Shapes made of objects get the same one-texel border as those made of textures, so the width
  // is 515.
  EXPECT_EQ(panel->SelectedBrush()->Texture()->Width(), 513 + 2);
  EXPECT_FALSE(panel->m_createBrushEditor->ActiveSelf());
  EXPECT_FALSE(custom.enabled);
  EXPECT_TRUE(ProjectorOn());
}

TEST_F(BrushEditorTest, BeginCreateFollowsTheEditorSelectionsActiveObject) {
  TerrainBrushEditor* panel = NewPanel();
  Select({});
  // The button is read a frame after each change of selection, so the test does not demand an
  // update within the same frame.
  Tick();
  EXPECT_FALSE(panel->m_beginCreateButton->Interactable());
  Select({box});
  Tick();
  EXPECT_TRUE(panel->m_beginCreateButton->Interactable());
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
