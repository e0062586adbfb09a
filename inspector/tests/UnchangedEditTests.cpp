/*
 * Runs edit gestures that end on the value they began with and checks that each leaves the undo
 * history as it found it. Every entry of the table is a closure that builds its own editor for one
 * member of a shared Shapes object and works its widgets. The loop first puts one undone record
 * into the history, then runs the closure and looks at the object and at both directions of the
 * history. The cases share one object, so each must leave it as it was for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inspector/ColorEditor.h"
#include "inspector/CustomTypeEditor.h"
#include "inspector/DragField.h"
#include "inspector/FloatEditor.h"
#include "inspector/IListEditor.h"
#include "inspector/IntEditor.h"
#include "inspector/StringEditor.h"
#include "inspector/Vector3Editor.h"
#include "inspector/tests/CompositeEditorTest.h"
#include "platform/engine/Color.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Color;
using VornEngine::Vector3;

// Compared by value, so that the comparison of Shapes also notices a change inside the struct.
struct Span {
  float size = 1;
  int count = 2;
  bool operator==(const Span&) const = default;
};

class Part {
 public:
  float size = 4;
};

// The last text of each typing case repeats the default given here, such as "2" for size or "Lid"
// for name. Whoever changes a default has to change that text too, or the gesture becomes a real
// edit.
class Shapes {
 public:
  float size = 2;
  int count = 3;
  std::string name = "Lid";
  Vector3 offset{1, 2, 3};
  Color tint{1, 0.5f, 0, 1};
  std::vector<float> sizes{1, 2};
  Span span;
  std::shared_ptr<Part> part = std::make_shared<Part>();  // compared as the same instance
  bool operator==(const Shapes&) const = default;
};

// Every gesture here ends with the member as it began: it makes no undo step and keeps the redo step it finds.
class UnchangedEditTest : public Testing::CompositeEditorTest {
 protected:
  void SetUp() override {
    CompositeEditorTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Unchanged");
    module.Struct<Span>("Tests.Unchanged", "Span").Field("size", &Span::size).Field("count", &Span::count);
    module.Class<Part>("Tests.Unchanged", "Part").Field("size", &Part::size);
    module.Class<Shapes>("Tests.Unchanged", "Shapes")
        .Field("size", &Shapes::size)
        .Field("count", &Shapes::count)
        .Field("name", &Shapes::name)
        .Field("offset", &Shapes::offset)
        .Field("tint", &Shapes::tint)
        .Field("sizes", &Shapes::sizes)
        .Field("span", &Shapes::span)
        .Field("part", &Shapes::part);
  }
  // V is the type the row is looked up for and M the type of the member. They differ for part, a
  // shared_ptr<Part> edited by the row for Part.
  template <class E, class V, class M>
  E* Edit(M Shapes::*member) {
    E* editor = Row<E, V>();
    EXPECT_NE(editor, nullptr);
    Tick();
    editor->Init(ObjectValues{Reflection::Value(shapes)}, &Reflection::Registry::Member(member), {}, true);
    // A second frame after Init lets the list and struct editors fill their panels, whose children
    // the cases pick by index.
    Tick();
    return editor;
  }
  // Typing runs through the texts, then the field's edit ends on the last.
  static void Type(VornEngine::UI::InputField* field, std::initializer_list<const char*> texts) {
    ASSERT_NE(field, nullptr);
    for (const char* text : texts) field->SetText(text);
    // The edit ends on what the field shows by then, which need not be the last text if the field
    // corrected it.
    field->OnEndEdit().Invoke(field->Text());
  }

  std::shared_ptr<Shapes> shapes = std::make_shared<Shapes>();
};

TEST_F(UnchangedEditTest, AGestureThatEndsWhereItBeganMakesNoStepAndKeepsRedo) {
  VornEngine::UI::PointerEventData pointer(nullptr);
  struct Case {
    const char* gesture;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a number typed away and back",
       [&] { Type(Edit<FloatEditor, float>(&Shapes::size)->m_input.Get(), {"25", "2"}); }},
      {"a number dragged away and back",
       [&] {
         auto* editor = Edit<FloatEditor, float>(&Shapes::size);
         ASSERT_NE(editor->m_dragField, nullptr);
         // Thirty pixels one way and thirty back cancel out, and no edit ends between them, so
         // both steps belong to one gesture.
         editor->m_dragField->Step(30);
         editor->m_dragField->Step(-30);
         editor->m_dragField->OnEndDrag(pointer);
       }},
      {"a whole number typed away and back",
       [&] { Type(Edit<IntEditor, int>(&Shapes::count)->m_input.Get(), {"31", "3"}); }},
      {"a text typed away and back",
       [&] { Type(Edit<StringEditor, std::string>(&Shapes::name)->m_input.Get(), {"Lids", "Lid"}); }},
      {"a vector component typed away and back",
       [&] { Type(Edit<Vector3Editor, Vector3>(&Shapes::offset)->m_yInput.Get(), {"25", "2"}); }},
      {"a colour component typed away and back",
       [&] { Type(Edit<ColorEditor, Color>(&Shapes::tint)->m_yInput.Get(), {"0.7", "0.5"}); }},
      {"a list size the field refuses",
       [&] {
         auto* editor = Edit<IListEditor, std::vector<float>>(&Shapes::sizes);
         // Neither text is a usable size, so the list keeps its two items; each call is a refused
         // gesture of its own.
         Type(editor->SizeInput.Get(), {"-1"});
         Type(editor->SizeInput.Get(), {"abc"});
       }},
      {"a list item typed away and back",
       [&] {
         auto* editor = Edit<IListEditor, std::vector<float>>(&Shapes::sizes);
         ASSERT_EQ(editor->Panel->ChildCount(), 2);
         // Child 1 edits the second item, which starts at 2.
         Type(Child<FloatEditor>(*editor->Panel, 1)->m_input.Get(), {"7", "2"});
       }},
      {"a struct field typed away and back",
       [&] {
         auto* editor = Edit<CustomTypeEditor, Span>(&Shapes::span);
         ASSERT_EQ(editor->Panel->ChildCount(), 2);
         // The fields stand in the order they were registered, so child 0 is size, which starts at
         // 1.
         Type(Child<FloatEditor>(*editor->Panel, 0)->m_input.Get(), {"7", "1"});
       }},
      {"a class field typed away and back",
       [&] {
         // The row writes into the Part that the pointer refers to, so the member goes on holding
         // the same instance.
         auto* editor = Edit<CustomTypeEditor, Part>(&Shapes::part);
         ASSERT_EQ(editor->Panel->ChildCount(), 1);
         Type(Child<FloatEditor>(*editor->Panel, 0)->m_input.Get(), {"7", "4"});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.gesture);
    // Each case starts from an empty history, so any step found later was made by its gesture.
    undo->Purge();
    int redone = 0;
    // The first callback runs on redo and counts, the second on undo. Undoing the record at once
    // leaves one redo step, which any new undo step would clear.
    undo->CreateRecord(
        [&](QvCommon::Record&) {
          ++redone;
          return true;
        },
        [](QvCommon::Record&) { return true; });
    undo->Undo();
    // The copy has its own list, struct and text but shares the Part, so for that member the
    // comparison tells whether the instance was replaced.
    const Shapes before = *shapes;
    test.run();
    EXPECT_EQ(*shapes, before);
    EXPECT_FALSE(undo->IsRecording());
    EXPECT_FALSE(undo->CanUndo()) << "no step";
    ASSERT_TRUE(undo->CanRedo()) << "the redo step is kept";
    // Running the step proves that the one kept is the record made above and not some other.
    undo->Redo();
    EXPECT_EQ(redone, 1);
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
