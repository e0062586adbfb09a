// Floating and modal regions: fitting into the layer, depth, bringing forward, header drags and modal placement.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/RuntimeWindow.h"
#include "core/tests/StubEditor.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Behaviour.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/Cursor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/EatDragEvent.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

// Every test starts with one window docked in the root region, so the floating and modal regions
// are opened over a panel that already has content.
class FloatingRegionTest : public Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    AddWindow(Root(), "Docked");
  }
  // Passing true as the fourth argument makes Add open a separate region instead of a tab in the
  // root, so the result is looked up from the content rather than taken from Root().
  Region* AddFloating(const char* name) {
    RectTransform* content = NewContent(name);
    Root().Add(nullptr, name, content, true);
    return Region::FindRegion(content);
  }
  static std::array<Vector3, 4> Corners(const RectTransform& rect) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return corners;
  }
  // World corners run bottom-left, top-left, top-right, bottom-right, so for upright rectangles
  // comparing corner 0 and corner 2 covers all four sides. The 0.01 slack lets a rectangle that
  // lies exactly on the edge count as inside despite float rounding.
  static bool Inside(const RectTransform& inner, const RectTransform& outer) {
    const auto in = Corners(inner);
    const auto out = Corners(outer);
    const float e = 0.01f;
    return in[0].x >= out[0].x - e && in[0].y >= out[0].y - e && in[2].x <= out[2].x + e && in[2].y <= out[2].y + e;
  }
  // Picks a spot at mid-height, 10 units left of the strip of width kCommandsWidth at the header's
  // right end, so that the press lands on the bare header and starts a drag. World corners serve
  // as mouse coordinates because the canvas is an overlay.
  Vector2 HeaderPoint(Region& region) const {
    const auto corners = Corners(*dynamic_cast<RectTransform*>(region.HeaderImage()->Transform()));
    return {corners[2].x - DockTemplates::kCommandsWidth - 10.0f, (corners[0].y + corners[2].y) / 2};
  }
  // Press, move and release get a frame each so that the event system sees them as separate steps.
  // The whole distance is covered in one move, which is why a single call raises one RegionDrag.
  // The start point is read anew on each call and so follows a region that has moved.
  void DragHeader(Region& region, Vector2 by) {
    const Vector2 from = HeaderPoint(region);
    Input().MoveMouse(from);
    Input().PressMouseButton(0);
    Tick();
    Input().MoveMouse(from + by);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
};

TEST_F(FloatingRegionTest, FitShrinksToTheLayerButNotBelowTheMinimumAndWithoutGrowOnlyMoves) {
  Region* region = AddFloating("F");
  RectTransform* rect = region->GetDragRegion();
  RectTransform* layer = panel->Free();
  // 5000 is far wider than the 1280 pixel screen, so a fit that may resize has to cut the region
  // down to the layer's width.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 5000);
  region->Fit(true);
  EXPECT_NEAR(rect->Rect().width, layer->Rect().width, 0.01f);
  EXPECT_TRUE(Inside(*rect, *layer));

  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  // Moving by 2000 puts the region past the right edge. At a width of 300 it fits the layer, so a
  // change of position is enough to bring it back.
  rect->SetPosition(rect->Position() + Vector3{2000, 0, 0});
  region->Fit(false);
  EXPECT_NEAR(rect->Rect().width, 300.0f, 0.01f) << "moved back in, same size";
  EXPECT_TRUE(Inside(*rect, *layer));

  // The minimum applies without the resize handles, so the expected width is 3000 plus their
  // thickness. The region can't lie inside the layer at that size, and the test compares the right
  // edges instead.
  region->SetMinWidth(3000);
  region->Fit(true);
  EXPECT_NEAR(rect->Rect().width, 3000.0f + DockTemplates::kResizerThickness, 0.01f)
      << "a layer smaller than the minimum leaves the region at its minimum, overhanging";
  EXPECT_NEAR(Corners(*rect)[2].x, Corners(*layer)[2].x, 0.01f) << "kept against the layer's right edge";
}

TEST_F(FloatingRegionTest, DepthFollowsTheLayerOrderAndTheFrontRegionRaisesNothing) {
  Region* first = AddFloating("F1");
  Region* second = AddFloating("F2");
  EXPECT_EQ(Root().Depth(), 0);
  EXPECT_EQ(first->Depth(), 1);
  EXPECT_EQ(second->Depth(), 2);
  std::vector<std::pair<Region*, int>> depths;
  // Subscribed after both regions exist, so the list holds just the changes caused by the calls
  // below.
  panel->RegionDepthChanged.Subscribe([&](Region* region, int depth) { depths.emplace_back(region, depth); });

  second->MoveRegionToForeground();
  EXPECT_TRUE(depths.empty()) << "already in front";
  // Raising F1 swaps the two: F2 drops from 2 to 1 and is reported first, then F1 rises from 1 to
  // 2. Listeners can count on this order.
  first->MoveRegionToForeground();
  EXPECT_EQ(first->Depth(), 2);
  EXPECT_EQ(depths, (std::vector<std::pair<Region*, int>>{{second, 1}, {first, 2}}));

  depths.clear();
  // F2 is now the rear region, so the next call would raise it if the handler did not cancel.
  // After the veto the depths stay as they were and no change is reported.
  panel->RegionBeforeDepthChanged.Subscribe([](Region*, CancelArgs& args) { args.Cancel = true; });
  second->MoveRegionToForeground();
  EXPECT_EQ(second->Depth(), 1) << "vetoed";
  EXPECT_TRUE(depths.empty());
}

TEST_F(FloatingRegionTest, HeaderDragsMoveFloatingRegionsAndEndInsideUnlessAllowedOutside) {
  Region* region = AddFloating("F");
  Tick();
  RectTransform* rect = region->GetDragRegion();
  const Vector3 start = rect->Position();
  int ends = 0;
  panel->RegionEndDrag.Subscribe([&](Region*) { ++ends; });
  int begins = 0, drags = 0;
  panel->RegionBeginDrag.Subscribe([&](Region*) { ++begins; });
  panel->RegionDrag.Subscribe([&](Region*) { ++drags; });
  // Screen y grows upwards, so -20 drags the region down. The region must travel the full 50 and
  // 20, with nothing lost to the distance needed to start a drag.
  DragHeader(*region, {50, -20});
  EXPECT_NEAR(rect->Position().x, start.x + 50, 0.01f);
  EXPECT_NEAR(rect->Position().y, start.y - 20, 0.01f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(drags, 1);

  DragHeader(*region, {2000, 0});
  EXPECT_TRUE(Inside(*rect, *panel->Free())) << "pushed back in at the end of the drag";

  panel->SetAllowDragOutside(true);
  // This drag starts where the last one ended, inside the layer after being pushed back, and the
  // 600 to the right is now left uncorrected.
  DragHeader(*region, {600, 0});
  EXPECT_FALSE(Inside(*rect, *panel->Free()));
}

TEST_F(FloatingRegionTest, AControlThatEatsDragsKeepsTheRegionStillButStillSelectsIt) {
  Region* region = AddFloating("F");
  auto* control = VornEngine::SceneObject::Create("Slider")->AddComponent<RectTransform>();
  control->SetParent(dynamic_cast<RectTransform*>(region->HeaderImage()->Transform()), false);
  control->SetSizeDelta({60, 20});
  // The image gives the control a graphic for the pointer to hit. Without it the press would go
  // through to the header behind and drag the region.
  control->SceneObject()->AddComponent<VornEngine::UI::Image>();
  control->SceneObject()->AddComponent<EatDragEvent>();
  Tick();
  // Selecting the root takes the selection away from the floating region, so the check at the end
  // proves that the press itself selected it.
  Root().SetIsSelected(true);
  ASSERT_FALSE(region->IsSelected());
  std::array<Vector3, 4> c;
  control->GetWorldCorners(c);
  const Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  const Vector3 before = region->GetDragRegion()->Position();
  Input().MoveMouse(at);
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse(at + Vector2{80, 0});
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(region->GetDragRegion()->Position().x, before.x) << "the drag went nowhere";
  EXPECT_TRUE(region->IsSelected());
}

TEST_F(FloatingRegionTest, ModalRegionsAreCentredWithinTheMarginAndBlockOtherDrags) {
  Region* modal = panel->AddModalRegion(nullptr, NewContent("Dialog"), 400.0f, 300.0f, false, 50.0f);
  RectTransform* rect = modal->GetDragRegion();
  const VornEngine::Rect layer = panel->Modal()->Rect();
  EXPECT_TRUE(panel->Modal()->SceneObject()->ActiveSelf());
  EXPECT_TRUE(modal->IsModal());
  // Centred for 400 x 300: the top-left corner at ((W - w) / 2, -(H - h) / 2) from the layer's; the fit at the
  // end then grows it by the handles' thickness from that corner.
  EXPECT_EQ(rect->Rect().Size(), (Vector2{400 + DockTemplates::kResizerThickness, 300 + DockTemplates::kResizerThickness}));
  const auto corners = Corners(*rect);
  const auto layerCorners = Corners(*panel->Modal());
  // Corner 1 is the top-left one. It is measured because the handles' thickness is added to the
  // right and downwards, which leaves this corner where centring a 400 x 300 rectangle put it.
  EXPECT_NEAR(corners[1].x - layerCorners[1].x, (layer.width - 400.0f) * 0.5f, 0.01f);
  EXPECT_NEAR(layerCorners[1].y - corners[1].y, (layer.height - 300.0f) * 0.5f, 0.01f);

  // The requested 5000 x 5000 rectangle is cut to the layer less a margin of 50 on both sides,
  // which takes 100 off the width and 100 off the height.
  Region* big = panel->AddModalRegion(nullptr, NewContent("Big"), 100.0f, 100.0f, VornEngine::Rect{0, 0, 5000, 5000},
                                      false, false, 50.0f);
  EXPECT_NEAR(big->GetDragRegion()->Rect().width, layer.width - 100.0f, 0.01f) << "shrunk to the layer minus margins";
  EXPECT_NEAR(big->GetDragRegion()->Rect().height, layer.height - 100.0f, 0.01f);

  Region* floating = AddFloating("F");
  const Vector3 before = floating->GetDragRegion()->Position();
  floating->SetCanResize(true);
  DragHeader(*floating, {30, 0});
  EXPECT_EQ(floating->GetDragRegion()->Position().x, before.x) << "only modal regions move while one is open";
}

TEST_F(FloatingRegionTest, TheEmptiedModalLayerGoesInactiveAtTheEndOfTheFrameUnlessAnotherOpens) {
  Region* first = panel->AddModalRegion(nullptr, NewContent("One"), 0.3f);
  first->Destroy();
  Tick();
  Tick();
  EXPECT_FALSE(panel->Modal()->SceneObject()->ActiveSelf());

  Region* second = panel->AddModalRegion(nullptr, NewContent("Two"), 0.3f);
  second->Destroy();
  Tick();
  // The third region opens one frame after the second was destroyed, and two more frames follow. A
  // deactivation still pending from the emptied layer would therefore show up as an inactive layer
  // in the check.
  panel->AddModalRegion(nullptr, NewContent("Three"), 0.3f);
  Tick();
  Tick();
  EXPECT_TRUE(panel->Modal()->SceneObject()->ActiveSelf());
}

// The shadow component has to exist on the frame even for an undecorated region, since it is
// dereferenced unchecked. Decoration is told by whether it is enabled.
bool IsDecorated(const Region& region) {
  return region.FrameImage()->SceneObject()->GetComponent<VornEngine::UI::Shadow>()->Enabled();
}

TEST_F(FloatingRegionTest, FloatingAndModalRegionsAreDecoratedAndFramedInTheirColour) {
  // The root's header is coloured before the floating region is created from it, and the dialog
  // gets its image before it is added. The two colours differ, so the checks tell which source
  // each frame took.
  Root().HeaderImage()->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
  Region* floating = AddFloating("F");
  RectTransform* dialog = NewContent("Dialog");
  dialog->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor({0.7f, 0.6f, 0.5f, 1.0f});
  Region* modal = panel->AddModalRegion(nullptr, dialog, 0.3f);
  EXPECT_FALSE(IsDecorated(Root()));
  EXPECT_TRUE(IsDecorated(*floating));
  EXPECT_TRUE(IsDecorated(*modal));
  EXPECT_EQ(floating->FrameImage()->Color(), Root().HeaderImage()->Color()) << "the creating region's header";
  EXPECT_EQ(modal->FrameImage()->Color(), (VornEngine::Color{0.7f, 0.6f, 0.5f, 1.0f})) << "the content's graphic";
}

// An editor that is also a component, so that destroying its scene object ends its life while the
// panel still exists.
class Editor : public VornEngine::ScriptBehaviour, public QvCommon::StubEditor {
 public:
  QvCommon::CursorHelper* CursorHelper() override { return &cursors; }
  // Held by value, so it dies with the editor. A panel that shares it must stop using it by then.
  QvCommon::CursorHelper cursors;
};

TEST_F(FloatingRegionTest, APanelSharesTheEditorsCursorsUntilTheEditorGoes) {
  VornEngine::RegisterComponentType<Editor, VornEngine::ScriptBehaviour>({.fullName = "Tests.Editor"});
  auto* editor = VornEngine::SceneObject::Create("Editor")->AddComponent<Editor>();
  VornEngine::Texture2D* resize = VornEngine::Texture2D::Create(8, 8);
  // The texture is set on the editor's helper alone, so the current cursor shows which of the two
  // helpers the panel is using.
  editor->cursors.SetCursorTexture(QvCommon::KnownCursor::HResize, resize);
  QvCommon::CursorHelper* own = &panel->CursorHelper();
  panel->UseEditorCursorHelper(editor);
  Region* region = AddFloating("F");
  Tick();
  Resizer* rightEdge = nullptr;
  for (Resizer* resizer : region->SceneObject()->GetComponentsInChildren<Resizer>()) {
    // Dx 1 with Dy 0 picks the handle of the right edge and leaves out the corners, which have
    // both set.
    if (resizer->Dx() == 1 && resizer->Dy() == 0) rightEdge = resizer;
  }
  ASSERT_NE(rightEdge, nullptr);
  const auto c = Corners(*dynamic_cast<RectTransform*>(rightEdge->Transform()));
  const Vector2 onEdge{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  Input().MoveMouse(onEdge);
  Tick();
  EXPECT_EQ(VornEngine::Cursor::Current().texture.Get(), resize) << "the editor's cursor textures";
  Input().MoveMouse(onEdge + Vector2{-100, 0});
  Tick();
  EXPECT_EQ(VornEngine::Cursor::Current().texture.Get(), nullptr);

  // DestroyImmediate takes effect within the call, so the panel must be back on its own helper
  // before another frame runs.
  VornEngine::Object::DestroyImmediate(editor->SceneObject());
  EXPECT_EQ(&panel->CursorHelper(), own) << "back to its own once the editor is gone";
  Input().MoveMouse(onEdge);
  Tick();
  EXPECT_EQ(VornEngine::Cursor::Current().texture.Get(), nullptr) << "the own owner has no resize texture";
}

}  // namespace
}  // namespace Arbelt::UIControls
