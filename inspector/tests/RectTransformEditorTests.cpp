/*
 * Checks the inspector block for rectangles: which axes it locks, how its labels read, how it
 * folds, and what an anchor preset does to the rectangles and to undo. The fixture creates the
 * editors map, and Block copies the map's template for RectTransform, hands it the rectangles and
 * runs a frame. The scene must therefore be arranged before Block is called. Tests then work the
 * block's rows, preset selector, expander or reset button, and compare the rectangles through
 * PlacementOf snapshots taken before and after.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/AnchorPreset.h"
#include "handles/BaseHandle.h"
#include "inspector/EditorsMap.h"
#include "inspector/RectTransformEditor.h"
#include "inspector/Vector2Editor.h"
#include "inspector/Vector3Editor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

// Counts the calls and passes them on to the base, so the handle keeps working as usual while a
// test sees how often the block reached it.
class PresetCountingHandle : public QvHandles::BaseHandle {
 public:
  void Refresh() override {
    ++refreshes;
    QvHandles::BaseHandle::Refresh();
  }
  void SetTargets(const QvHandles::TransformArray& targets) override {
    ++retargets;
    QvHandles::BaseHandle::SetTargets(targets);
  }
  int refreshes = 0;
  int retargets = 0;
};

class RectTransformEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.RectTransformEditor")
        .Component<PresetCountingHandle, QvHandles::BaseHandle>("Tests.RectTransformEditor", "PresetCountingHandle");
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    SceneObject::Create("Scene")->AddComponent<QvCommon::RuntimeWindow>();
    // One frame for the map and the window before a test asks the map for a template.
    Tick();
  }
  static RectTransform* MakeRect(const char* name, VornEngine::Transform* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    // Passing false keeps the local values instead of the world position, so the parent does not
    // alter the new rectangle's own numbers.
    if (parent) rect->SetParent(parent, false);
    return rect;
  }
  // Returns null when the map has no template for rectangles. GoogleTest's ASSERT macros need a
  // void function, so the helper uses EXPECT and callers assert on the result before using it.
  RectTransformEditor* Block(const std::vector<RectTransform*>& rects) {
    SceneObject* blockTemplate = map->GetObjectEditor(Reflection::TypeOf<RectTransform>(), false);
    EXPECT_NE(blockTemplate, nullptr);
    if (!blockTemplate) return nullptr;
    auto* editor = VornEngine::Object::Instantiate(blockTemplate)->GetComponent<RectTransformEditor>();
    EXPECT_NE(editor, nullptr);
    Models::ObjectValues values(rects.begin(), rects.end());
    editor->SetComponents(values);
    Tick();
    return editor;
  }
  // The locked axes as the fields show them, in the engine's bits.
  static int LockedBits(const RectTransformEditor& editor) {
    // A bit is set where a field cannot be edited. Bit 0 is not used, so a block with everything
    // locked gives 0xFFFE.
    int bits = 0;
    const auto add = [&bits](bool interactable, int bit) {
      if (!interactable) bits |= bit;
    };
    add(editor.m_posEditor->IsXInteractable(), 2);
    add(editor.m_posEditor->IsYInteractable(), 4);
    add(editor.m_posEditor->IsZInteractable(), 8);
    // Rotation has one bit for the whole row. IsInteractable may come back empty, and that counts
    // as locked here.
    add(editor.m_rotationEditor->IsInteractable().value_or(false), 16);
    add(editor.m_scaleEditor->IsXInteractable(), 32);
    add(editor.m_scaleEditor->IsYInteractable(), 64);
    add(editor.m_scaleEditor->IsZInteractable(), 128);
    add(editor.m_anchorMinEditor->IsXInteractable(), 256);
    add(editor.m_anchorMinEditor->IsYInteractable(), 512);
    add(editor.m_anchorMaxEditor->IsXInteractable(), 1024);
    add(editor.m_anchorMaxEditor->IsYInteractable(), 2048);
    add(editor.m_sizeEditor->IsXInteractable(), 4096);
    add(editor.m_sizeEditor->IsYInteractable(), 8192);
    add(editor.m_pivotEditor->IsXInteractable(), 16384);
    add(editor.m_pivotEditor->IsYInteractable(), 32768);
    return bits;
  }
  // Looks the label up by its key, so the checks compare with the current language's text and not
  // with fixed words.
  static std::string Text(const std::string& key) {
    return QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(),
                                                 "ID_DaRevadi_CD_RectTransform_" + key);
  }
  QvCommon::IRuntimeUndo* Undo() { return QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo(); }

  EditorsMap* map = nullptr;
};

TEST_F(RectTransformEditorTest, ParentsAndCanvasesLockTheAxesTheyDrive) {
  enum class Parent { None, Grid, HorizontalWidth, VerticalHeight, IgnoreLayout, ScreenCanvas, WorldCanvas, Nested };
  // locked is the expected result of LockedBits; selector tells whether the preset selector may
  // still be used.
  struct Case {
    const char* name;
    Parent parent;
    int locked;
    bool selector;
  };
  // 0x3F06 is position x and y (0x0006), the four anchor axes (0x0F00), width (0x1000) and height
  // (0x2000). A group that controls just the width drops 0x2000 and gives 0x1F06; one that
  // controls just the height drops 0x1000 and gives 0x2F06. Z, rotation, scale and pivot stay free
  // under a layout group.
  const Case cases[] = {
      {"no parent", Parent::None, 0, true},
      {"grid", Parent::Grid, 0x3F06, true},
      {"horizontal, controls width", Parent::HorizontalWidth, 0x1F06, true},
      {"vertical, controls height only", Parent::VerticalHeight, 0x0F06 | 0x2000, true},
      {"ignores the grid's layout", Parent::IgnoreLayout, 0, true},
      {"screen-space root canvas", Parent::ScreenCanvas, 0xFFFE, false},
      {"world-space root canvas", Parent::WorldCanvas, 0, false},
      {"world-space canvas inside a canvas", Parent::Nested, 0, true},
  };
  for (const Case& c : cases) {
    RectTransform* rect = nullptr;
    RectTransform* holder = MakeRect("Holder");
    switch (c.parent) {
      case Parent::None:
        rect = MakeRect("Free");
        break;
      case Parent::Grid:
      case Parent::IgnoreLayout:
        holder->SceneObject()->AddComponent<VornEngine::UI::GridLayoutGroup>();
        rect = MakeRect("Cell", holder);
        // The parent is the same grid as in the case before; the layout element alone brings the
        // mask from 0x3F06 down to 0.
        if (c.parent == Parent::IgnoreLayout)
          rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetIgnoreLayout(true);
        break;
      case Parent::HorizontalWidth: {
        auto* group = holder->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
        // Both flags are set outright, so the expected mask does not hang on the group's defaults.
        group->SetChildControlWidth(true);
        group->SetChildControlHeight(false);
        rect = MakeRect("Item", holder);
        break;
      }
      case Parent::VerticalHeight: {
        auto* group = holder->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(true);
        rect = MakeRect("Item", holder);
        break;
      }
      case Parent::ScreenCanvas:
      case Parent::WorldCanvas:
        // Made without a parent, which makes it a root canvas. The preset selector is off for both
        // render modes, but only screen space locks the fields too.
        rect = MakeRect("Canvas");
        rect->SceneObject()->AddComponent<VornEngine::UI::Canvas>()->SetRenderMode(
            c.parent == Parent::ScreenCanvas ? VornEngine::UI::RenderMode::ScreenSpaceOverlay
                                             : VornEngine::UI::RenderMode::WorldSpace);
        break;
      case Parent::Nested:
        holder->SceneObject()->AddComponent<VornEngine::UI::Canvas>()->SetRenderMode(
            VornEngine::UI::RenderMode::WorldSpace);
        // A plain panel sits between the two canvases, so the inner one is not a direct child of
        // the outer. Being nested, it keeps its preset selector, unlike the world-space root
        // canvas above.
        rect = MakeRect("Inner", MakeRect("Panel", holder));
        rect->SceneObject()->AddComponent<VornEngine::UI::Canvas>()->SetRenderMode(
            VornEngine::UI::RenderMode::WorldSpace);
        break;
    }
    RectTransformEditor* editor = Block({rect});
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(LockedBits(*editor), c.locked) << c.name;
    EXPECT_EQ(editor->m_presetSelector->Interactable(), c.selector) << c.name;
    VornEngine::Object::DestroyImmediate(editor->SceneObject());
  }
}

// The rows over several rectangles lock the union of what drives each.
TEST_F(RectTransformEditorTest, SeveralRectanglesLockTheUnion) {
  RectTransform* grid = MakeRect("Grid");
  grid->SceneObject()->AddComponent<VornEngine::UI::GridLayoutGroup>();
  RectTransform* row = MakeRect("Row");
  row->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>()->SetChildControlHeight(true);
  RectTransformEditor* editor = Block({MakeRect("Free"), MakeRect("Cell", grid), MakeRect("Item", row)});
  ASSERT_NE(editor, nullptr);
  // The free rectangle brings 0 and the grid cell 0x3F06; the row's item adds no bit the grid has
  // not set. Taking the common bits instead would give 0, because of the free one.
  EXPECT_EQ(LockedBits(*editor), 0x3F06);
}

TEST_F(RectTransformEditorTest, LabelsFollowWhetherTheAnchorsMeet) {
  RectTransform* rect = MakeRect("Bar");
  // The anchors are apart in x (0 and 1) and meet in y (0.5 and 0.5), so x shows its two margins
  // while y shows position and height.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({1, 0.5f});
  RectTransformEditor* editor = Block({rect});
  ASSERT_NE(editor, nullptr);
  // Reads the labels anew at each call, in the order x pair, y pair, z, so the same lambda serves
  // before and after the edit.
  const auto labels = [&] {
    return std::array<std::string, 5>{editor->m_posXLabel->GetText(), editor->m_widthLabel->GetText(),
                                      editor->m_posYLabel->GetText(), editor->m_heightLabel->GetText(),
                                      editor->m_posZLabel->GetText()};
  };
  EXPECT_EQ(labels(), (std::array<std::string, 5>{Text("Left"), Text("Right"), Text("PosY"), Text("Height"),
                                                  Text("PosZ")}));

  // Both x anchors to the middle and y stretched, through the rows as a user types them.
  editor->m_anchorMinEditor->BeginEdit();
  editor->m_anchorMinEditor->SetValue(Vector2(0.5f, 0));
  editor->m_anchorMinEditor->EndEdit();
  // Between the two edits the anchors are (0.5, 0) and (1, 0.5), apart on both axes. This second
  // edit makes x meet at 0.5 and stretches y from 0 to 1.
  editor->m_anchorMaxEditor->BeginEdit();
  editor->m_anchorMaxEditor->SetValue(Vector2(0.5f, 1));
  editor->m_anchorMaxEditor->EndEdit();
  // No frame runs after the last EndEdit, so the labels must have been switched by the edit
  // itself.
  EXPECT_EQ(labels(), (std::array<std::string, 5>{Text("PosX"), Text("Width"), Text("Top"), Text("Bottom"),
                                                  Text("PosZ")}));
}

// A copy of the five layout values that does not follow the rectangle afterwards. The defaulted
// comparison covers the five together, so undo has to restore anchors, position, pivot and size
// alike.
struct Placement {
  Vector2 anchorMin, anchorMax, anchoredPosition, pivot, sizeDelta;
  bool operator==(const Placement&) const = default;
};
Placement PlacementOf(const RectTransform& rect) {
  return {rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(), rect.Pivot(), rect.SizeDelta()};
}

// The preset moves every rectangle's anchors as one undo step; undo gives back each rectangle's own values, also
// once the block edits other rectangles, and the scene's handles follow.
// A block that started collapsed showed the template's rows, empty.
TEST_F(RectTransformEditorTest, ABlockThatStartsCollapsedShowsNoRowsUntilExpanded) {
  RectTransform* rect = MakeRect("Item");
  rect->SetPivot({0.25f, 0.75f});
  RectTransformEditor* collapsing = Block({rect});
  ASSERT_NE(collapsing, nullptr);
  ASSERT_NE(collapsing->m_expander, nullptr);
  collapsing->m_expander->SetIsOn(false);  // kept for the type: the next block starts collapsed

  // A new copy of the template: its closed state can come only from the choice made on the first
  // block.
  RectTransformEditor* block = Block({rect});
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(block->m_expander->IsOn());
  EXPECT_FALSE(block->m_editorsPanel->SceneObject()->ActiveSelf());
  block->m_expander->SetIsOn(true);
  EXPECT_TRUE(block->m_editorsPanel->SceneObject()->ActiveSelf());
  // Opening has to fill the rows at once, as no frame runs in between. The two unequal pivot
  // values would also reveal swapped axes.
  EXPECT_EQ(block->m_pivotEditor->GetValue(), Vector2(0.25f, 0.75f));
}

TEST_F(RectTransformEditorTest, APresetTheRectangleAlreadyHasMakesNoStep) {
  RectTransform* parent = MakeRect("Panel");
  parent->SetSizeDelta({400, 300});
  RectTransform* rect = MakeRect("Item", parent);
  rect->SetSizeDelta({40, 20});
  const Placement before = PlacementOf(*rect);
  RectTransformEditor* editor = Block({rect});
  ASSERT_NE(editor, nullptr);
  // A preset built by hand: its anchors come from the rectangle in m_template, here stretched over
  // the whole parent from (0, 0) to (1, 1).
  auto* preset = MakeRect("Preset")->SceneObject()->AddComponent<AnchorPreset>();
  preset->m_template = MakeRect("Stretch");
  preset->m_template->SetAnchorMin({0, 0});
  preset->m_template->SetAnchorMax({1, 1});
  // Raises the selector's event directly, in place of a click on a preset.
  editor->m_presetSelector->Selected.Raise(preset);
  const Placement stretched = PlacementOf(*rect);
  editor->m_presetSelector->Selected.Raise(preset);
  EXPECT_EQ(PlacementOf(*rect), stretched);
  // If the second, idle selection had left a step of its own, this undo would take back that one
  // and the rectangle would still be stretched.
  Undo()->Undo();
  EXPECT_EQ(PlacementOf(*rect), before) << "one undo takes back the preset that changed something";
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(RectTransformEditorTest, APresetOverSeveralRectanglesIsOneUndoStep) {
  RectTransform* parent = MakeRect("Panel");
  parent->SetSizeDelta({400, 300});
  std::vector<RectTransform*> rects;
  for (int i = 0; i < 3; ++i) {
    RectTransform* rect = MakeRect("Item", parent);
    // The three differ in anchor x (0, 0.1, 0.2), in position x (10, 20, 30) and in height (20,
    // 21, 22), so an undo that gave one rectangle's values to another would not pass.
    rect->SetAnchorMin({0.1f * static_cast<float>(i), 0.2f});
    rect->SetAnchorMax({0.1f * static_cast<float>(i), 0.2f});
    rect->SetPivot({0.25f, 0.75f});
    rect->SetAnchoredPosition({10.0f * static_cast<float>(i + 1), -5});
    rect->SetSizeDelta({40, 20.0f + static_cast<float>(i)});
    rects.push_back(rect);
  }
  std::vector<Placement> before;
  for (RectTransform* rect : rects) before.push_back(PlacementOf(*rect));
  auto* handle = SceneObject::Create("Handle")->AddComponent<PresetCountingHandle>();
  RectTransformEditor* editor = Block(rects);
  ASSERT_NE(editor, nullptr);

  auto* preset = MakeRect("Preset")->SceneObject()->AddComponent<AnchorPreset>();
  preset->m_template = MakeRect("Stretch");
  preset->m_template->SetAnchorMin({0, 0});
  preset->m_template->SetAnchorMax({1, 1});
  // Creating the handle and the block may already have refreshed it, so counting starts just
  // before the preset.
  handle->refreshes = 0;
  editor->m_presetSelector->Selected.Raise(preset);
  // At least one refresh is asked for, with no exact number, because one preset may refresh the
  // handle more than once.
  EXPECT_GE(handle->refreshes, 1);
  std::vector<Placement> after;
  for (RectTransform* rect : rects) {
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    after.push_back(PlacementOf(*rect));
  }

  // The block now edits another rectangle and the first two in the opposite order.
  RectTransform* other = MakeRect("Other", parent);
  const Placement otherBefore = PlacementOf(*other);
  // An undo that wrote by position in the block's current list would now hit the wrong rectangles:
  // other stands where rects[0] was, and rects[2] is no longer in the list at all.
  editor->SetComponents({Reflection::Value(other), Reflection::Value(rects[1]), Reflection::Value(rects[0])});
  Tick();

  Undo()->Undo();
  for (std::size_t i = 0; i < rects.size(); ++i) EXPECT_EQ(PlacementOf(*rects[i]), before[i]) << "undo " << i;
  // The rectangle that joined the block after the preset has no part in that step.
  EXPECT_EQ(PlacementOf(*other), otherBefore);
  EXPECT_FALSE(Undo()->CanUndo()) << "the preset was one step";
  Undo()->Redo();
  for (std::size_t i = 0; i < rects.size(); ++i) EXPECT_EQ(PlacementOf(*rects[i]), after[i]) << "redo " << i;

  // A rectangle destroyed since is passed over.
  VornEngine::Object::DestroyImmediate(rects[2]->SceneObject());
  // The step still names three rectangles, one of them destroyed. The undo must get past it and
  // restore the living ones; rects[2] may not be read after this point.
  Undo()->Undo();
  EXPECT_EQ(PlacementOf(*rects[0]), before[0]);

  // The end of an edit and a reset give the handles their targets again.
  handle->retargets = 0;
  editor->m_pivotEditor->BeginEdit();
  editor->m_pivotEditor->SetValue(Vector2(0.5f, 0.5f));
  editor->m_pivotEditor->EndEdit();
  // One edit gives one call: BeginEdit and SetValue do not set the targets, or the count would be
  // higher.
  EXPECT_EQ(handle->retargets, 1);
  editor->m_resetButton->OnClick().Invoke();
  // The count runs on from the edit, so the reset accounts for exactly one more call.
  EXPECT_EQ(handle->retargets, 2);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
