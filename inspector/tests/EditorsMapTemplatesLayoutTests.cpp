#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "inspector/EditorsMapStorage.h"
#include "inspector/EditorsMapTemplates.h"
#include "inspector/InspectorTemplates.h"
#include "inspector/InspectorView.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::UI::RectTransform;

struct Box {
  float left, right, bottom, top;
};

Box WorldBox(const VornEngine::Component& component) {
  std::array<VornEngine::Vector3, 4> corners;
  component.SceneObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
  return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

constexpr float kSlack = 0.01f;

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
         inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right - kSlack && b.left < a.right - kSlack && a.bottom < b.top - kSlack &&
         b.bottom < a.top - kSlack;
}

// A line's parts lie inside the line and beside each other, and every graphic of a part inside the part.
void ExpectPartsInsideAndApart(const VornEngine::Transform& line) {
  const Box lineBox = WorldBox(line);
  std::vector<Box> parts;
  for (int i = 0; i < line.ChildCount(); ++i) {
    VornEngine::SceneObject* part = line.GetChild(i)->SceneObject();
    SCOPED_TRACE(part->Name());
    const Box partBox = WorldBox(*part->Transform());
    EXPECT_TRUE(Inside(partBox, lineBox));
    for (const Box& other : parts) EXPECT_FALSE(Overlap(partBox, other));
    parts.push_back(partBox);
    for (auto* graphic : part->GetComponentsInChildren<VornEngine::UI::Graphic>(true)) {
      SCOPED_TRACE(graphic->SceneObject()->Name());
      EXPECT_TRUE(Inside(WorldBox(*graphic), partBox));
    }
  }
}

// The templates laid out as a narrow inspector shows them: each one a copy under a window of that width.
class EditorsMapTemplatesLayoutTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr float kWindowWidth = 260;

  void SetUp() override {
    EngineTest::SetUp();
    storage = EditorsMapTemplates::Build();
    window = VornEngine::SceneObject::Create("Window")->AddComponent<RectTransform>();
    window->SetSizeDelta({kWindowWidth, 1000});
  }

  VornEngine::SceneObject* Copy(int slot) {
    VornEngine::SceneObject* original = storage->Editors[static_cast<std::size_t>(slot)].Get();
    auto* copy = VornEngine::Object::Instantiate(original->GetComponent<RectTransform>(), window);
    RectTransform* rect = copy;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, original->GetComponent<RectTransform>()->SizeDelta().y});
    return copy->SceneObject();
  }

  EditorsMapStorage* storage = nullptr;
  RectTransform* window = nullptr;
};

// Every text of a row gets the height of its line, so fields, captions and labels show their values.
TEST_F(EditorsMapTemplatesLayoutTest, EveryTextOfARowHasTheHeightOfItsLine) {
  struct Case {
    const char* row;
    int slot;
  };
  for (const Case& c : {Case{"string", 7}, Case{"int", 8}, Case{"float", 9}, Case{"range", 10}, Case{"vector3", 12},
                        Case{"options", 18}, Case{"layer mask", 26}, Case{"object", 0}}) {
    SCOPED_TRACE(c.row);
    VornEngine::SceneObject* row = Copy(c.slot);
    std::vector<VornEngine::UI::Text*> texts = row->GetComponentsInChildren<VornEngine::UI::Text>(false);
    ASSERT_FALSE(texts.empty());
    for (VornEngine::UI::Text* text : texts) {
      SCOPED_TRACE(text->SceneObject()->Name() + " \"" + text->GetText() + "\"");
      const Box box = WorldBox(*text);
      EXPECT_GE(box.top - box.bottom, static_cast<float>(text->FontSize()));
    }
  }
}

// The flags row writes its caption into a text of its own, which must read like the drop-down's other captions.
TEST_F(EditorsMapTemplatesLayoutTest, TheFlagsCaptionHasTheStyleOfTheRowLabel) {
  VornEngine::SceneObject* row = Copy(26);
  auto* label = row->Transform()->Find("Label")->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>();
  auto* caption =
      row->Transform()->Find("Controls")->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Color(), label->Color());
  EXPECT_EQ(caption->FontSize(), label->FontSize());
}

// A header's parts stay inside the header and beside each other: nothing spills over the title or out of the
// window, the buttons are wide enough for their captions and the expander shows an arrow, not a plain image.
TEST_F(EditorsMapTemplatesLayoutTest, AComponentHeaderKeepsItsPartsInsideAndApart) {
  for (int slot : {21, 22, 23}) {
    SCOPED_TRACE(slot);
    VornEngine::SceneObject* block = Copy(slot);
    VornEngine::Transform* header = block->Transform()->Find("Header");
    ASSERT_NE(header, nullptr);
    ExpectPartsInsideAndApart(*header);
    for (auto* button : header->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>(true)) {
      auto* caption = button->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
      SCOPED_TRACE(caption->GetText());
      const Box box = WorldBox(*caption);
      EXPECT_GE(box.right - box.left, caption->PreferredWidth());
    }
    for (auto* image : header->Find("Expander")->SceneObject()->GetComponentsInChildren<VornEngine::UI::Image>(true)) {
      SCOPED_TRACE(image->SceneObject()->Name());
      EXPECT_TRUE(image->Sprite() != nullptr || image->Color().a == 0);
    }
  }
}

// The scene object's own lines: the active toggle beside the name, the layer choice beside its edit button, each
// part's controls within the part's place on the line.
TEST_F(EditorsMapTemplatesLayoutTest, TheObjectHeaderLinesDoNotOverlap) {
  VornEngine::SceneObject* block = Copy(0);
  for (const char* name : {"Header", "Layers"}) {
    SCOPED_TRACE(name);
    VornEngine::Transform* line = block->Transform()->Find(name);
    ASSERT_NE(line, nullptr);
    ExpectPartsInsideAndApart(*line);
  }
}

// A long list of rows keeps every row at its own height, one below the other, and the inspector's panel grows to
// hold them (it scrolls in the window) instead of squeezing them into the window's height.
TEST_F(EditorsMapTemplatesLayoutTest, ManyRowsKeepTheirHeightsAndThePanelGrowsWithThem) {
  auto* inspector = VornEngine::Object::Instantiate(
      InspectorTemplates::CreateInspectorContent()->SceneObject()->GetComponent<RectTransform>(), window);
  inspector->SetSizeDelta({kWindowWidth, 480});
  auto* group = inspector->SceneObject()->GetComponentInChildren<VornEngine::UI::VerticalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  auto* panel = group->SceneObject()->GetComponent<RectTransform>();
  VornEngine::SceneObject* object = Copy(0);
  object->Transform()->SetParent(panel, false);
  VornEngine::Transform* components = object->Transform()->Find("Components");
  VornEngine::SceneObject* block = Copy(21);
  block->Transform()->SetParent(components, false);
  VornEngine::Transform* rows = block->Transform()->Find("Editors");
  constexpr int kRows = 20;
  for (int i = 0; i < kRows; ++i) Copy(9)->Transform()->SetParent(rows, false);
  VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);

  const float rowHeight = storage->Editors[9]->GetComponent<RectTransform>()->SizeDelta().y;
  float above = WorldBox(*block->Transform()->Find("Header")).bottom;
  for (int i = 0; i < kRows; ++i) {
    SCOPED_TRACE(i);
    const Box row = WorldBox(*rows->GetChild(i));
    EXPECT_FLOAT_EQ(row.top - row.bottom, rowHeight);
    EXPECT_LE(row.top, above + kSlack);
    above = row.bottom;
  }
  const Box panelBox = WorldBox(*panel);
  EXPECT_GT(panelBox.top - panelBox.bottom, 480.0f);
  EXPECT_LE(panelBox.bottom, above + kSlack);
}

// Stacked lines keep a gap between their boxes: the Transform's Position, Rotation and Scale fields, and the
// component's header above them, did not read as three rows while they touched.
TEST_F(EditorsMapTemplatesLayoutTest, StackedLinesLeaveAGapBetweenTheirBoxes) {
  VornEngine::SceneObject* block = Copy(23);
  VornEngine::Transform* rows = block->Transform()->Find("Editors");
  for (int i = 0; i < 3; ++i) Copy(12)->Transform()->SetParent(rows, false);
  VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*block->GetComponent<RectTransform>());

  float above = WorldBox(*block->Transform()->Find("Header")).bottom;
  for (int i = 0; i < rows->ChildCount(); ++i) {
    SCOPED_TRACE(i);
    auto* field = rows->GetChild(i)->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>();
    ASSERT_NE(field, nullptr);
    const Box box = WorldBox(*field);
    EXPECT_GE(above - box.top, 2.0f);
    above = box.bottom;
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
