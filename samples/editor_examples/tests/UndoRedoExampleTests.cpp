#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "samples/editor_examples/UndoRedoExample.h"
#include "samples/editor_examples/tests/DeclaredMenus.h"
#include "samples/editor_examples/tests/EditableObjects.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::ExposeToEditor;
using VornEngine::BoxCollider;
using VornEngine::SceneObject;

class UndoRedoExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene25");
    menus.emplace();
  }

  bool Enabled(const std::string& path) const { return menus->Enabled("Example", path); }

  void Choose(const std::string& path) {
    menus->Run("Example", path);
    Advance(2);
  }

  static bool IsFixtureName(const std::string& name) {
    return name == "A" || name == "B" || name == "C" || name == "Sphere" || name.size() == 36;
  }

  // Empties the history, then removes what earlier cases made.
  void ClearFixture() {
    Editor().Undo()->Purge();
    for (ExposeToEditor* marker : VornEngine::FindAll<ExposeToEditor>(true))
      if (IsFixtureName(marker->SceneObject()->Name())) SceneObject::DestroyImmediate(marker->SceneObject());
  }

  SceneObject* MakeEditable(const std::string& name, bool collider) {
    SceneObject* object = MakeEditableObject(name);
    if (collider) object->AddComponent<BoxCollider>();
    return object;
  }

  void SelectOnly(const std::vector<SceneObject*>& objects) {
    SelectOutsideHistory(Editor(), objects);
    Advance(1);
  }

  // The live editable objects, sorted: each name, "+box" when it has a box collider, "*" when selected.
  std::string SceneState() const {
    std::vector<std::string> parts;
    for (ExposeToEditor* marker : VornEngine::FindAll<ExposeToEditor>(true)) {
      SceneObject* object = marker->SceneObject();
      if (marker->MarkAsDestroyed() || !object->ActiveSelf() || !IsFixtureName(object->Name())) continue;
      std::string part = object->Name();
      if (object->GetComponent<BoxCollider>()) part += "+box";
      if (Editor().Selection()->IsSelected(object)) part += "*";
      parts.push_back(part);
    }
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
  }

  std::optional<DeclaredMenus> menus;  // built once the scene's engine runs
};

TEST_F(UndoRedoExampleTest, TheMenuBringsTheExampleAndEnablesCommandsByHistoryAndSelection) {
  EXPECT_NE(VornEngine::FindFirst<UndoRedoExample>(), nullptr) << "the menu's required example";
  const std::vector<std::string> selectionCommands = {"Destroy Selected Objects", "Add Component",
                                                      "Destroy Components",
                                                      "Create Generic Record (Set Object Name)"};
  EXPECT_FALSE(Enabled("Undo"));
  EXPECT_FALSE(Enabled("Redo"));
  EXPECT_TRUE(Enabled("Create Object"));
  for (const std::string& path : selectionCommands) EXPECT_FALSE(Enabled(path)) << path;

  Choose("Create Object");
  EXPECT_TRUE(Enabled("Undo"));
  EXPECT_FALSE(Enabled("Redo"));
  for (const std::string& path : selectionCommands) EXPECT_TRUE(Enabled(path)) << path << " with the sphere selected";
  Choose("Undo");
  EXPECT_TRUE(Enabled("Redo"));
}

TEST_F(UndoRedoExampleTest, EachOperationIsOneUndoStepAndLogsAroundUndoAndRedo) {
  struct Case {
    const char* command;
    const char* after;
    const char* undone;
    const char* redone;
  };
  // "A" has a box collider, "B" has none; both are selected before each command.
  const Case cases[] = {
      {"Create Object", "A+box B Sphere*", "A+box* B*", "A+box B Sphere*"},
      {"Destroy Selected Objects", "", "A+box* B*", ""},
      {"Add Component", "A+box* B+box*", "A+box* B*", "A+box* B+box*"},
      {"Destroy Components", "A* B*", "A+box* B*", "A* B*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ClearFixture();
    SelectOnly({MakeEditable("A", true), MakeEditable("B", false)});
    Editor().Undo()->Purge();
    TakeLines();

    Choose(c.command);
    EXPECT_EQ(SceneState(), c.after);
    Choose("Undo");
    EXPECT_EQ(SceneState(), c.undone);
    EXPECT_FALSE(Enabled("Undo")) << "one step only";
    Choose("Redo");
    EXPECT_EQ(SceneState(), c.redone);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"On Before Undo", "On Undo Completed", "On Before Redo",
                                                     "On Redo Completed"}));
  }
}

TEST_F(UndoRedoExampleTest, TheGenericRecordGivesEachObjectItsOwnIdentifierAndOneUndoRestoresAllNames) {
  SelectOnly({MakeEditable("A", false), MakeEditable("B", false), MakeEditable("C", false)});
  Editor().Undo()->Purge();
  Choose("Create Generic Record (Set Object Name)");
  const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> names;
  for (const auto& object : Editor().Selection()->GameObjects()) {
    EXPECT_TRUE(std::regex_match(object->Name(), uuid)) << object->Name();
    names.insert(object->Name());
  }
  EXPECT_EQ(names.size(), 3u);
  Choose("Undo");
  EXPECT_EQ(SceneState(), "A* B* C*");
  Choose("Redo");
  std::set<std::string> redone;
  for (const auto& object : Editor().Selection()->GameObjects()) redone.insert(object->Name());
  EXPECT_EQ(redone, names) << "redo applies the same names";
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
