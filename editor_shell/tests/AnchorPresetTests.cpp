/*
 * Tests the anchor preset button, the selector that offers a grid of such buttons, and the
 * localized tooltip. Presets are built by hand from a template rectangle plus the parts of a small
 * diagram, then read back after a frame to see how the template's anchors decide alignments,
 * arrows, lines and markers. The selector is tested twice: wired by hand in its own fixture with
 * two presets, and instantiated from its scene data under a canvas and driven by clicks. The
 * tooltip test swaps a small localization service in and out of the container.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "editor_shell/AnchorPreset.h"
#include "editor_shell/AnchorPresetSelector.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/LocalizedTooltip.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;
using HAlign = AnchorPreset::HAlign;
using VAlign = AnchorPreset::VAlign;

// Compares each component within 1e-4, which absorbs float rounding in layout sums; the label
// tells which of several checks in a test failed.
void ExpectVector(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Builds presets without any scene data. The tests reach straight into the m_ fields, so renaming
// a part of the preset or the selector means changing these helpers too.
class AnchorPresetTest : public Testing::ShellTest {
 protected:
  static RectTransform* Child(RectTransform* parent, const std::string& name) {
    auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
    // False keeps the local layout rather than the world placement, so sizes and positions set
    // afterwards are plain offsets within the parent.
    rect->SetParent(parent, false);
    return rect;
  }
  // A 20 x 20 preset button whose template has the anchors and pivot; markers, arrows and lines all present.
  static AnchorPreset* MakePreset(Vector2 anchorMin, Vector2 anchorMax, RectTransform* parent = nullptr,
                                  Vector2 pivot = {0.5f, 0.5f}) {
    auto* root = SceneObject::Create("Preset")->AddComponent<RectTransform>();
    if (parent) root->SetParent(parent, false);
    root->SetSizeDelta({20, 20});
    // The object stays inactive while the component is added and its parts are filled in, so the
    // preset first becomes active with every reference set. Activating it earlier would let it
    // start with null parts.
    root->SceneObject()->SetActive(false);
    auto* preset = root->SceneObject()->AddComponent<AnchorPreset>();
    preset->m_template = Child(root, "Template");
    preset->m_template->SetAnchorMin(anchorMin);
    preset->m_template->SetAnchorMax(anchorMax);
    preset->m_template->SetPivot(pivot);
    // Size (4, 6) and position (1, 2) are uneven on purpose of comparison: when they turn up on
    // another rectangle, they can only have come from the template.
    preset->m_template->SetSizeDelta({4, 6});
    preset->m_template->SetAnchoredPosition({1, 2});
    preset->m_element = Child(root, "Element");
    preset->m_topLeftAnchor = Child(root, "TopLeft");
    preset->m_topRightAnchor = Child(root, "TopRight");
    preset->m_bottomRightAnchor = Child(root, "BottomRight");
    preset->m_bottomLeftAnchor = Child(root, "BottomLeft");
    preset->m_pivot = Child(root, "Pivot");
    preset->m_horizontalStretchArrow = Child(root, "HArrow");
    preset->m_verticalStreatchArrow = Child(root, "VArrow");
    preset->m_horizontalAlignmentLine = Child(root, "HLine");
    preset->m_verticalAlignmentLine = Child(root, "VLine");
    root->SceneObject()->SetActive(true);
    return preset;
  }
  // Reads the part's own flag, not whether its parents are active, so it tells what the preset
  // decided for that part alone.
  static bool Shown(const VornEngine::Ref<RectTransform>& rect) { return rect->SceneObject()->ActiveSelf(); }
};

// At 0.5 the relative tolerance lies between 4e-7 and 6e-7. Next to zero a purely relative
// tolerance would shrink to nothing, so a difference of 7 smallest floats passes only thanks to
// the floor, while 1e-30 is tiny but far above it.
TEST_F(AnchorPresetTest, ApproximatelyIsRelativeWithAFloorOfEightSmallestFloats) {
  EXPECT_TRUE(AnchorPreset::Approximately(0.5f, 0.5f + 4e-7f));
  EXPECT_FALSE(AnchorPreset::Approximately(0.5f, 0.5f + 6e-7f));
  EXPECT_TRUE(AnchorPreset::Approximately(0, 7 * VornEngine::Mathf::Epsilon));
  EXPECT_FALSE(AnchorPreset::Approximately(0, 1e-30f));
}

// The template's anchors against the alignments, the diagram and the selector's captions.
TEST_F(AnchorPresetTest, TheDiagramFollowsTheTemplatesAnchors) {
  // An arrow goes with a stretched axis and a line with an axis fixed at an edge or the middle; a
  // custom axis has neither. hLine belongs to the horizontal alignment and is therefore the
  // upright line.
  struct Case {
    Vector2 min, max;
    HAlign h;
    VAlign v;
    const char* hCaption;
    const char* vCaption;
    bool hArrow, vArrow, hLine, vLine;
  };
  // Equal anchors alone don't make an alignment: in the sixth case both y anchors are 0.3, which
  // is neither 0, 0.5 nor 1, so the vertical axis is custom. In the last case only x is custom,
  // and the vertical line stays shown.
  const std::vector<Case> cases = {
      {{0, 0}, {1, 1}, HAlign::Stretch, VAlign::Stretch, "stretch", "stretch", true, true, false, false},
      {{0.5f, 1}, {0.5f, 1}, HAlign::Center, VAlign::Top, "center", "top", false, false, true, true},
      {{0, 0}, {0, 0}, HAlign::Left, VAlign::Bottom, "left", "bottom", false, false, true, true},
      {{1, 0.5f}, {1, 0.5f}, HAlign::Right, VAlign::Middle, "right", "middle", false, false, true, true},
      {{0, 0.5f}, {1, 0.5f}, HAlign::Stretch, VAlign::Middle, "stretch", "middle", true, false, false, true},
      {{0.2f, 0.3f}, {0.4f, 0.3f}, HAlign::Custom, VAlign::Custom, "custom", "custom", false, false, false, false},
      // Within the tolerance of 0.5 it still reads as centred; just past it, as custom.
      {{0.5f + 4e-7f, 1}, {0.5f, 1}, HAlign::Center, VAlign::Top, "center", "top", false, false, true, true},
      {{0.5f + 6e-7f, 1}, {0.5f, 1}, HAlign::Custom, VAlign::Top, "custom", "top", false, false, false, true},
  };
  auto* labels = SceneObject::Create("Labels");
  labels->SetActive(false);
  auto* selector = labels->AddComponent<AnchorPresetSelector>();
  selector->m_horizontalAlignmentLabel = SceneObject::Create("H")->AddComponent<VornEngine::UI::TyxoVui>();
  selector->m_verticalAlignmentLabel = SceneObject::Create("V")->AddComponent<VornEngine::UI::TyxoVui>();
  labels->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.min.x << ", " << c.min.y << ")-(" << c.max.x << ", " << c.max.y << ")");
    AnchorPreset* preset = MakePreset(c.min, c.max);
    // The diagram is read only after a frame has passed, which gives the newly activated preset
    // its chance to lay itself out.
    Tick();
    EXPECT_EQ(preset->HorizontalAlignment(), c.h);
    EXPECT_EQ(preset->VerticalAlignment(), c.v);
    EXPECT_EQ(Shown(preset->m_horizontalStretchArrow), c.hArrow);
    EXPECT_EQ(Shown(preset->m_verticalStreatchArrow), c.vArrow);
    EXPECT_EQ(Shown(preset->m_horizontalAlignmentLine), c.hLine);
    EXPECT_EQ(Shown(preset->m_verticalAlignmentLine), c.vLine);
    // The corner markers need both axes: a single custom axis hides all four, even when the other
    // axis is a known alignment.
    const bool markers = c.h != HAlign::Custom && c.v != VAlign::Custom;
    // Each marker's anchors and pivot sit on its own corner of the anchor rectangle. For (0,
    // 0.5)-(1, 0.5) the top left and bottom left markers therefore both land on (0, 0.5).
    const std::array<std::pair<AnchorPreset::Rect*, Vector2>, 4> corners = {{
        {preset->m_topLeftAnchor.Get(), {c.min.x, c.max.y}},
        {preset->m_topRightAnchor.Get(), {c.max.x, c.max.y}},
        {preset->m_bottomRightAnchor.Get(), {c.max.x, c.min.y}},
        {preset->m_bottomLeftAnchor.Get(), {c.min.x, c.min.y}},
    }};
    for (const auto& [marker, corner] : corners) {
      EXPECT_EQ(marker->SceneObject()->ActiveSelf(), markers);
      if (!markers) continue;
      ExpectVector(marker->AnchorMin(), corner, "marker anchor min");
      ExpectVector(marker->AnchorMax(), corner, "marker anchor max");
      ExpectVector(marker->Pivot(), corner, "marker pivot");
    }
    // The preview is assigned directly, without a click, so the captions have to be refreshed by
    // hand before they are read.
    selector->m_preview = preset;
    selector->UpdateCaptions();
    EXPECT_EQ(selector->m_horizontalAlignmentLabel->Text(), c.hCaption);
    EXPECT_EQ(selector->m_verticalAlignmentLabel->Text(), c.vCaption);
    SceneObject::DestroyImmediate(preset->SceneObject());
  }
}

TEST_F(AnchorPresetTest, AlignmentLinesSitOnTheAlignedEdgeOrInTheMiddle) {
  AnchorPreset* leftTop = MakePreset({0, 1}, {0, 1});
  AnchorPreset* centreMiddle = MakePreset({0.5f, 0.5f}, {0.5f, 0.5f});
  Tick();
  // The line for the horizontal alignment is upright: it is 1 wide and its place along x shows
  // left, centre or right. The line for the vertical alignment lies flat in the same way.
  const RectTransform& vertical = *leftTop->m_horizontalAlignmentLine;
  // The expected y is the line's own y, so this checks only that the anchor's x is 0.
  ExpectVector(vertical.AnchorMin(), {0, vertical.AnchorMin().y}, "left line on the left edge");
  EXPECT_FLOAT_EQ(vertical.AnchorMax().x, 0);
  EXPECT_FLOAT_EQ(vertical.Rect().width, 1);
  const RectTransform& horizontal = *leftTop->m_verticalAlignmentLine;
  EXPECT_FLOAT_EQ(horizontal.AnchorMin().y, 1);
  EXPECT_FLOAT_EQ(horizontal.Rect().height, 1);
  for (const RectTransform* line :
       {centreMiddle->m_horizontalAlignmentLine.Get(), centreMiddle->m_verticalAlignmentLine.Get()}) {
    ExpectVector(line->AnchoredPosition(), {0, 0}, "centred line");
  }
  EXPECT_FLOAT_EQ(centreMiddle->m_horizontalAlignmentLine->AnchorMin().x, 0.5f);
  EXPECT_FLOAT_EQ(centreMiddle->m_horizontalAlignmentLine->Rect().width, 1);
  EXPECT_FLOAT_EQ(centreMiddle->m_verticalAlignmentLine->AnchorMin().y, 0.5f);
  EXPECT_FLOAT_EQ(centreMiddle->m_verticalAlignmentLine->Rect().height, 1);
}

TEST_F(AnchorPresetTest, PositionVisibilityActsOnlyOnAChange) {
  AnchorPreset* preset = MakePreset({0, 1}, {0, 1});
  Tick();
  RectTransform& element = *preset->m_element;
  preset->SetIsPositionVisible(true);
  ExpectVector(element.AnchorMin(), {0, 1}, "template anchors");
  ExpectVector(element.SizeDelta(), {4, 6}, "template size");
  ExpectVector(element.AnchoredPosition(), {1, 2}, "template position");

  preset->SetIsPositionVisible(false);
  ExpectVector(element.Pivot(), {0.5f, 0.5f}, "pivot");
  // The hidden position shows a centred square instead of the template's layout: the anchors span
  // half of the 20 x 20 button, which is 10, so a side of 17 means 7 more than the anchored span.
  ExpectVector(element.AnchorMin(), {0.25f, 0.25f}, "anchor min");
  ExpectVector(element.AnchorMax(), {0.75f, 0.75f}, "anchor max");
  EXPECT_FLOAT_EQ(element.Rect().width, 17);
  EXPECT_FLOAT_EQ(element.Rect().height, 17);
  ExpectVector(element.AnchoredPosition(), {0, 0}, "position");

  // A position that neither layout uses. If setting false a second time laid the element out
  // again, it would go back to (0, 0).
  element.SetAnchoredPosition({5, 5});
  preset->SetIsPositionVisible(false);
  ExpectVector(element.AnchoredPosition(), {5, 5}, "setting the current value does nothing");
  preset->SetIsPositionVisible(true);
  ExpectVector(element.AnchoredPosition(), {1, 2}, "on again: the template's layout");
}

// Offsets are measured from the anchors. In the 200 x 100 parent the target covers (90, 45) to
// (130, 65) from the bottom left corner, and those are its offsets once both anchors are at (0,
// 0). Taking the pivot (0, 1) keeps the pivot point at (110, 55) but makes it the top left corner,
// so the rectangle becomes (110, 35) to (150, 55).
TEST_F(AnchorPresetTest, CopyToKeepsPlaceAndSizeAndTakesPivotAndPositionOnRequest) {
  auto* parent = SceneObject::Create("Parent")->AddComponent<RectTransform>();
  parent->SetSizeDelta({200, 100});
  struct Case {
    const char* name;
    Vector2 presetMin, presetMax;
    bool copyPivot, copyPosition;
    Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
  };
  // The target starts fixed at the centre: 40 x 20, pivot (0.5, 0.5), at (10, 5).
  const std::vector<Case> cases = {
      {"anchors only", {0, 0}, {0, 0}, false, false, {0, 0}, {0, 0}, {0.5f, 0.5f}, {90, 45}, {130, 65}},
      {"with pivot", {0, 0}, {0, 0}, true, false, {0, 0}, {0, 0}, {0, 1}, {110, 35}, {150, 55}},
      {"with position, fixed", {1, 1}, {1, 1}, false, true, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-19, -8}, {21, 12}},
      {"with position, stretched across", {0, 1}, {1, 1}, false, true, {0, 1}, {1, 1}, {0.5f, 0.5f}, {1, -8}, {1, 12}},
  };
  // With the position copied, the template's (1, 2) becomes the anchored position and a fixed axis
  // keeps its size: 1 - 20 = -19 and 2 - 10 = -8. On a stretched axis the old width of 40 is
  // dropped, so both x offsets are 1 and the target is as wide as its parent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnchorPreset* preset = MakePreset(c.presetMin, c.presetMax, nullptr, {0, 1});
    auto* target = Child(parent, "Target");
    target->SetSizeDelta({40, 20});
    target->SetAnchoredPosition({10, 5});
    preset->CopyTo(*target, c.copyPivot, c.copyPosition);
    ExpectVector(target->AnchorMin(), c.anchorMin, "anchor min");
    ExpectVector(target->AnchorMax(), c.anchorMax, "anchor max");
    ExpectVector(target->Pivot(), c.pivot, "pivot");
    ExpectVector(target->OffsetMin(), c.offsetMin, "offset min");
    ExpectVector(target->OffsetMax(), c.offsetMax, "offset max");
    SceneObject::DestroyImmediate(target->SceneObject());
    SceneObject::DestroyImmediate(preset->SceneObject());
  }
}

// Wires a selector by hand with a preview and two presets in its drop-down, top left and bottom
// right. The preview's anchors fit no alignment, so its captions begin as custom and any choice
// visibly changes them.
class AnchorPresetSelectorTest : public AnchorPresetTest {
 protected:
  void SetUp() override {
    AnchorPresetTest::SetUp();
    auto* root = SceneObject::Create("Selector")->AddComponent<RectTransform>();
    // As in MakePreset, the selector is activated only after its preview, labels and drop-down are
    // in place and the presets are under the drop-down.
    root->SceneObject()->SetActive(false);
    selector = root->SceneObject()->AddComponent<AnchorPresetSelector>();
    selector->m_preview = MakePreset({0.2f, 0.3f}, {0.4f, 0.3f}, root);
    selector->m_horizontalAlignmentLabel = Child(root, "H")->SceneObject()->AddComponent<VornEngine::UI::TyxoVui>();
    selector->m_verticalAlignmentLabel = Child(root, "V")->SceneObject()->AddComponent<VornEngine::UI::TyxoVui>();
    auto* dropDownRect = Child(root, "DropDown");
    selector->m_dropDown = dropDownRect->SceneObject()->AddComponent<VornEngine::UI::Vesk_Dropdown>();
    // The preview lies inside the drop-down too, as in the template: it must be left alone by the keys.
    selector->m_preview->Transform()->SetParent(dropDownRect, false);
    for (Vector2 corner : {Vector2{0, 1}, Vector2{1, 0}}) presets.push_back(MakePreset(corner, corner, dropDownRect));
    root->SceneObject()->SetActive(true);
    Tick();
  }
  AnchorPresetSelector* selector = nullptr;
  std::vector<AnchorPreset*> presets;
};

TEST_F(AnchorPresetSelectorTest, ChoosingAPresetCopiesItIntoThePreviewAndRaisesSelected) {
  std::vector<AnchorPreset*> selected;
  selector->Selected.Subscribe([&](AnchorPreset* preset) { selected.push_back(preset); });
  // Only Left and Top are replaced; the other captions keep their defaults, which is why the
  // preview still reads "custom" before a preset is chosen.
  AnchorPresetSelector::AlignmentCaptions captions;
  captions.Left = "links";
  captions.Top = "oben";
  selector->SetCaptions(captions);
  EXPECT_EQ(selector->m_horizontalAlignmentLabel->Text(), "custom");

  VornEngine::UI::PointerEventData press(nullptr);
  // The handler learns which preset was chosen from the event's pressed object, so no real mouse
  // press or canvas is needed here.
  press.SetPointerPress(presets[0]->SceneObject());
  selector->OnPresetClick(press);
  EXPECT_EQ(selected, std::vector<AnchorPreset*>{presets[0]});
  EXPECT_EQ(selector->Preview()->HorizontalAlignment(), HAlign::Left);
  EXPECT_EQ(selector->Preview()->VerticalAlignment(), VAlign::Top);
  EXPECT_EQ(selector->m_horizontalAlignmentLabel->Text(), "links");
  EXPECT_EQ(selector->m_verticalAlignmentLabel->Text(), "oben");
  ExpectVector(selector->Preview()->m_pivot->AnchorMin(), {0, 1}, "the pivot marker takes the layout too");
}

TEST_F(AnchorPresetSelectorTest, ShiftShowsPivotsAndAltPositionsWhileHeldButNotOnThePreview) {
  // Pivots are switched off first so that the checks see the effect of the key and not the state a
  // new preset starts with.
  for (AnchorPreset* preset : presets) preset->SetIsPivotVisible(false);
  selector->Preview()->SetIsPivotVisible(false);
  auto pivots = [&] {
    std::vector<bool> shown;
    for (AnchorPreset* preset : presets) shown.push_back(preset->IsPivotVisible());
    return shown;
  };
  Input().PressKey(VornEngine::KeyCode::LeftShift);
  Tick();
  EXPECT_EQ(pivots(), (std::vector<bool>{true, true}));
  EXPECT_FALSE(selector->Preview()->IsPivotVisible());
  // A second frame with the key still down must leave the pivots shown, not toggle them back.
  Tick();
  EXPECT_EQ(pivots(), (std::vector<bool>{true, true})) << "held";
  Input().ReleaseKey(VornEngine::KeyCode::LeftShift);
  Tick();
  EXPECT_EQ(pivots(), (std::vector<bool>{false, false}));

  // One preset already shows its position before Alt goes down. Releasing the key hides both, so
  // the earlier state is not remembered or restored.
  presets[1]->SetIsPositionVisible(true);
  Input().PressKey(VornEngine::KeyCode::LeftAlt);
  Tick();
  EXPECT_TRUE(presets[0]->IsPositionVisible());
  EXPECT_TRUE(presets[1]->IsPositionVisible());
  EXPECT_FALSE(selector->Preview()->IsPositionVisible());
  Input().ReleaseKey(VornEngine::KeyCode::LeftAlt);
  Tick();
  EXPECT_FALSE(presets[0]->IsPositionVisible());
  EXPECT_FALSE(presets[1]->IsPositionVisible());
}

TEST_F(AnchorPresetSelectorTest, ADisabledSelectorDisablesItsDropDown) {
  selector->SetInteractable(false);
  EXPECT_FALSE(selector->m_dropDown->Interactable());
  selector->SetInteractable(true);
  EXPECT_TRUE(selector->m_dropDown->Interactable());
}

// The selector's scene data under an overlay canvas, driven by the mouse: the drop-down opens on a press and each
// preset of its grid reaches OnPresetClick.
TEST_F(AnchorPresetTest, TheSelectorsDropDownListsSixteenPresetsAndAClickedOneIsChosen) {
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  // Works on a copy placed under the canvas, so clicks and choices leave the template object
  // itself as it was.
  auto* selector = VornEngine::Object::Instantiate(
      EditorShellTemplates::CreateAnchorPresetSelector()->GetComponent<AnchorPresetSelector>(), canvas->Transform());
  auto* rect = dynamic_cast<RectTransform*>(selector->Transform());
  rect->SetAnchoredPosition({0, 200});
  Tick();
  EXPECT_EQ(selector->m_horizontalAlignmentLabel->Text(), "stretch");
  EXPECT_EQ(selector->m_verticalAlignmentLabel->Text(), "stretch");
  std::vector<AnchorPreset*> chosen;
  selector->Selected.Subscribe([&](AnchorPreset* preset) { chosen.push_back(preset); });
  struct Case {
    const char* preset;
    HAlign h;
    VAlign v;
    const char* hCaption;
    const char* vCaption;
  };
  for (const Case& c : std::vector<Case>{{"Preset Left Top", HAlign::Left, VAlign::Top, "left", "top"},
                                         {"Preset Center Bottom", HAlign::Center, VAlign::Bottom, "center", "bottom"},
                                         {"Preset Stretch Middle", HAlign::Stretch, VAlign::Middle, "stretch", "middle"},
                                         {"Preset Right Stretch", HAlign::Right, VAlign::Stretch, "right", "stretch"}}) {
    SCOPED_TRACE(c.preset);
    // The preview lies on the drop-down, so a click at its centre opens the list.
    Click(Centre(dynamic_cast<RectTransform*>(selector->Preview()->Transform())));
    ASSERT_TRUE(selector->m_dropDown->IsExpanded());
    std::vector<AnchorPreset*> listed;
    // The preview is itself a preset below the drop-down and has to be left out of the count. The
    // 16 that remain match four horizontal choices (left, center, right, stretch) times four
    // vertical ones (top, middle, bottom, stretch).
    for (AnchorPreset* preset : selector->m_dropDown->SceneObject()->GetComponentsInChildren<AnchorPreset>())
      if (preset != selector->Preview()) listed.push_back(preset);
    ASSERT_EQ(listed.size(), 16u);
    AnchorPreset* target = nullptr;
    for (AnchorPreset* preset : listed)
      if (preset->SceneObject()->Name() == c.preset) target = preset;
    ASSERT_NE(target, nullptr);
    // Checked before the click, so a wrongly built list entry is told apart from a wrong copy into
    // the preview.
    EXPECT_EQ(target->HorizontalAlignment(), c.h);
    EXPECT_EQ(target->VerticalAlignment(), c.v);

    // Emptied in each round so that the count below covers this click alone, and one click has to
    // raise Selected exactly once.
    chosen.clear();
    Click(Centre(dynamic_cast<RectTransform*>(target->Transform())));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(selector->Preview()->HorizontalAlignment(), c.h);
    EXPECT_EQ(selector->Preview()->VerticalAlignment(), c.v);
    EXPECT_EQ(selector->m_horizontalAlignmentLabel->Text(), c.hCaption);
    EXPECT_EQ(selector->m_verticalAlignmentLabel->Text(), c.vCaption);
    Tick(10, 0.1f);  // the list fades out
    // The list must be closed again, because the next round's click on the preview is meant to
    // open it.
    EXPECT_FALSE(selector->m_dropDown->IsExpanded());
  }
}

// A localization service holding one text.
class OneTextLocalization : public QvCommon::ILocalization {
 public:
  LocaleChangedEvent& LocaleChanged() override { return m_changed; }
  const std::string& Locale() const override { return m_locale; }
  // Changing the locale or loading resources does nothing, so the answers depend on the id alone.
  void SetLocale(const std::string&) override {}
  void LoadStringResources(const std::string&) override {}
  std::optional<std::string> GetString(const std::string& id) const override {
    // Matches by prefix, since the tooltip passes on its id with a space added: "ID_Known " is
    // found, while "ID_Unknown " does not begin with "ID_Known" and gives nullopt.
    if (id.rfind("ID_Known", 0) == 0) return "Known text";
    return std::nullopt;
  }

 private:
  LocaleChangedEvent m_changed;
  std::string m_locale = "en-US";
};

TEST_F(AnchorPresetTest, ALocalizedTooltipShowsTheTextOfItsIdOrTheIdItself) {
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
  auto* element = Child(canvas, "Element");
  element->SetSizeDelta({100, 40});
  element->SceneObject()->AddComponent<VornEngine::UI::Image>();
  auto* tooltip = element->SceneObject()->AddComponent<LocalizedTooltip>();
  tooltip->SetText("ID_Known");
  // The stored id comes back with a space at its end, which is also what the unknown id shows
  // further down.
  EXPECT_EQ(tooltip->Text(), "ID_Known ") << "no localization service: the stored id";

  OneTextLocalization localization;
  // The container is given the address of a local object, so the service must stay alive for as
  // long as it is registered.
  QvCommon::IOC::Register<QvCommon::ILocalization>(&localization);
  // The id was set before the service was registered, so the text has to be looked up when it is
  // read and not fixed in SetText.
  EXPECT_EQ(tooltip->Text(), "Known text");
  VornEngine::UI::PointerEventData enter(nullptr);
  tooltip->OnPointerEnter(enter);
  ASSERT_TRUE(tooltip->Panel());
  EXPECT_EQ(tooltip->Panel()->Text(), "Known text") << "the panel shows the localized text, not the id";
  tooltip->SetText("ID_Unknown");
  EXPECT_EQ(tooltip->Text(), "ID_Unknown ");
  QvCommon::IOC::Unregister<QvCommon::ILocalization>(&localization);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
