/*
 * Drives the object lifecycle scene through its own menus and checks the state of the objects, the
 * undo history and the information lines that get logged. Commands go through Choose, which runs a
 * menu path and then ticks; texts come back through LinesAbout, which uses up the collected lines
 * as it reads them. So an expectation on lines covers what was logged since the previous read, and
 * the order of the reads is part of each test. Where undo steps matter on their own, the history
 * is purged after the selection is made, which leaves the menu command as the first step in it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "samples/editor_examples/tests/DeclaredMenus.h"
#include "samples/editor_examples/tests/EditableObjects.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::SceneObject;

class ObjectLifecycleExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene24");
    // The optional stays empty until this point, so menus must not be dereferenced before Start
    // has returned.
    menus.emplace();
  }

  void Choose(const std::string& menu, const std::string& path) {
    menus->Run(menu, path);
    // The ticks let work that the command leaves to later frames happen before the caller reads
    // state or lines.
    Advance(2);
  }

  // The information lines since the last call that speak of the object (or of a name it was given).
  std::vector<std::string> LinesAbout(const std::vector<std::string>& names) {
    std::vector<std::string> about;
    // Takes the whole collection, so a line that matches none of the names is dropped here and
    // cannot be asked for later.
    for (const std::string& line : TakeLines())
      for (const std::string& name : names)
        if (line.find(name) != std::string::npos) {
          about.push_back(line);
          // Keeps a line once even if it holds several of the names: "Beta Parent Changed from
          // Holder to null " asked for with both Beta and Holder gives one entry.
          break;
        }
    return about;
  }

  std::optional<DeclaredMenus> menus;  // built once the scene's engine runs
};

TEST_F(ObjectLifecycleExampleTest, ItsOwnMenusReplaceTheBuiltInFileEditWindowAndHelpMenus) {
  for (const char* hidden : {"MenuFile", "MenuEdit", "MenuWindow", "MenuHelp"})
    EXPECT_FALSE(menus->Has(hidden)) << hidden;
  EXPECT_TRUE(menus->Has("MenuGameObject")) << "the object menu is not among the hidden ones";
  // Nothing has been done in the scene yet, so there is no step to undo or redo.
  EXPECT_FALSE(menus->Enabled("Edit", "Undo"));
  EXPECT_FALSE(menus->Enabled("Edit", "Redo"));
  const char* selectionCommands[] = {"Activate", "Deactivate", "Destroy", "Add Box Collider", "Destroy Box Collider",
                                     "Set Random Name"};
  for (const char* path : selectionCommands) EXPECT_FALSE(menus->Enabled("Selection", path)) << path;
  // Between the two loops only the selection changes, so it alone accounts for the commands
  // becoming enabled.
  SelectOutsideHistory(Editor(), {MakeEditableObject("Picked")});
  for (const char* path : selectionCommands) EXPECT_TRUE(menus->Enabled("Selection", path)) << path;
}

TEST_F(ObjectLifecycleExampleTest, TheRegistrysEventsAreLoggedInTheirExactTexts) {
  SceneObject* holder = MakeEditableObject("Holder");
  SceneObject* alpha = MakeEditableObject("Alpha");
  // Reparenting before the first tick fixes the order expected below: Awaked and Enabled are
  // logged while the object is made, the parent change follows, and Started waits for Advance.
  alpha->Transform()->SetParent(holder->Transform(), true);
  Advance(2);
  // The comparison is exact, down to the space after "Holder ". Filtering by Alpha keeps the
  // parent line, which speaks of both objects, and drops Holder's own lines.
  EXPECT_EQ(LinesAbout({"Alpha"}),
            (std::vector<std::string>{"Alpha Awaked", "Alpha Enabled", "Alpha Parent Changed from null to Holder ",
                                      "Alpha Started", "Alpha transform changed"}));

  // From here on the lines carry the new name, so the filter changes to Beta as well.
  alpha->GetComponent<Arbelt::QvCommon::ExposeToEditor>()->SetName("Beta");
  alpha->Transform()->SetParent(nullptr, true);
  Advance(1);
  EXPECT_EQ(LinesAbout({"Beta"}),
            (std::vector<std::string>{"name changed to Beta", "Beta Parent Changed from Holder to null ",
                                      "Beta transform changed"}));

  SelectOutsideHistory(Editor(), {alpha});
  Choose("Selection", "Add Box Collider");
  Choose("Selection", "Destroy Box Collider");
  EXPECT_EQ(LinesAbout({"Beta"}),
            (std::vector<std::string>{"BoxCollider added to Beta", "BoxCollider destroyed on Beta"}));

  // The menu command only marks the object as destroyed and disables it. The object itself lives
  // on, which is why the undo below can bring it back and alpha is still a valid pointer.
  Choose("Selection", "Destroy");
  EXPECT_EQ(LinesAbout({"Beta"}), (std::vector<std::string>{"Beta Mark As Destroyed Changing", "Beta Disabled",
                                                            "Beta Mark As Destroyed: True"}));
  EXPECT_EQ(Editor().Selection()->Length(), 0);
  Choose("Edit", "Undo");
  EXPECT_EQ(LinesAbout({"Beta"}), (std::vector<std::string>{"Beta Mark As Destroyed Changing", "Beta Enabled",
                                                            "Beta Mark As Destroyed: False"}));
  EXPECT_TRUE(Editor().Selection()->IsSelected(alpha)) << "the cleared selection comes back with the same step";

  // This is the real destruction, with Destroying and Destroyed in place of the mark lines; alpha
  // must not be used after the call.
  SceneObject::DestroyImmediate(alpha);
  EXPECT_EQ(LinesAbout({"Beta"}), (std::vector<std::string>{"Beta Disabled", "Beta Destroying", "Beta Destroyed"}));
}

TEST_F(ObjectLifecycleExampleTest, UndoingActivateOrDeactivateGivesBackTheStateBefore) {
  struct Case {
    bool before;
    const char* command;
    bool after;
  };
  // The object starts in the state before and its companion in the opposite one. With {true,
  // "Activate", true} the object is on and the other off; the command turns both on, and undo must
  // leave the first on and the second off. An undo that merely reversed the command would turn
  // both off.
  const Case cases[] = {
      {true, "Activate", true}, {false, "Activate", true}, {true, "Deactivate", false}, {false, "Deactivate", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.before ? " of an active object" : " of an inactive object"));
    SceneObject* object = MakeEditableObject("Toggled");
    object->SetActive(c.before);
    SceneObject* other = MakeEditableObject("Other");
    other->SetActive(!c.before);
    SelectOutsideHistory(Editor(), {object, other});
    // Leaves the menu command as the sole step, so that an empty history after one undo proves
    // that both objects shared it.
    Editor().Undo()->Purge();

    Choose("Selection", c.command);
    EXPECT_EQ(object->ActiveSelf(), c.after);
    EXPECT_EQ(other->ActiveSelf(), c.after);
    Choose("Edit", "Undo");
    EXPECT_EQ(object->ActiveSelf(), c.before);
    EXPECT_EQ(other->ActiveSelf(), !c.before);
    EXPECT_FALSE(menus->Enabled("Edit", "Undo")) << "one step for both objects";
    Choose("Edit", "Redo");
    EXPECT_EQ(object->ActiveSelf(), c.after);
    EXPECT_EQ(other->ActiveSelf(), c.after);
    SceneObject::DestroyImmediate(std::vector<SceneObject*>{object, other});
    // The redone step still refers to the two objects just destroyed; purging keeps it out of the
    // next case.
    Editor().Undo()->Purge();
  }
}

TEST_F(ObjectLifecycleExampleTest, RandomNamesAreDistinctAndOneUndoGivesBothBack) {
  SceneObject* first = MakeEditableObject("First");
  SceneObject* second = MakeEditableObject("Second");
  SelectOutsideHistory(Editor(), {first, second});
  Editor().Undo()->Purge();
  Advance(1);
  // Throws away what creating and selecting the objects logged, so the read below starts with the
  // command.
  TakeLines();
  Choose("Selection", "Set Random Name");
  const std::string firstName = first->Name();
  const std::string secondName = second->Name();
  EXPECT_NE(firstName, secondName);
  EXPECT_EQ(firstName.size(), 36u);
  // The lines must come in the order in which the objects were selected.
  EXPECT_EQ(LinesAbout({"name changed to"}),
            (std::vector<std::string>{"name changed to " + firstName, "name changed to " + secondName}));
  Choose("Edit", "Undo");
  EXPECT_EQ(first->Name(), "First");
  EXPECT_EQ(second->Name(), "Second");
  // Redo has to give back the same two names, so the step must remember them and not draw new
  // ones.
  Choose("Edit", "Redo");
  EXPECT_EQ(first->Name(), firstName);
  EXPECT_EQ(second->Name(), secondName);
}

TEST_F(ObjectLifecycleExampleTest, WithUndoDisabledTheCommandsStillActAndRecordNothing) {
  SceneObject* object = MakeEditableObject("Plain");
  SelectOutsideHistory(Editor(), {object});
  Editor().Undo()->Purge();
  Editor().Undo()->SetEnabled(false);
  Choose("Selection", "Deactivate");
  EXPECT_FALSE(object->ActiveSelf());
  Choose("Selection", "Set Random Name");
  EXPECT_EQ(object->Name().size(), 36u);
  // Switched on again before the question, so that a false answer tells of an empty history and
  // not of a disabled one.
  Editor().Undo()->SetEnabled(true);
  EXPECT_FALSE(Editor().Undo()->CanUndo());
}

TEST_F(ObjectLifecycleExampleTest, EveryRegisteredTypeHasAShortName) {
  const VornEngine::EngineTypeInfo* collider = VornEngine::EngineTypeTable::Find(typeid(VornEngine::BoxCollider));
  // The next line dereferences the pointer, so the test has to stop here on null.
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->ShortName(), "BoxCollider");
  for (const VornEngine::EngineTypeInfo* type : VornEngine::EngineTypeTable::All())
    EXPECT_FALSE(type->ShortName().empty()) << "'" << type->fullName << "' of " << type->moduleName;
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
