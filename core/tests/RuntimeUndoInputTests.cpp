// Undo and redo hot keys inside the full runtime, driven by scripted keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/QvEBase.h"
#include "core/RuntimeUndoInput.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::KeyCode;

// Runs the hot keys against a real undo history with two steps, a and b. Undoing a step logs "u"
// and its name, redoing it logs "r" and its name, so the log shows which steps ran and in which
// order.
class RuntimeUndoInputTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input().SetMousePresent(false);
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    editor = IOC::Resolve<IQvE>();
    Tick();
    keys = VornEngine::SceneObject::Create("Undo keys")->AddComponent<RuntimeUndoInput>();
    IRuntimeUndo& undo = *editor->Undo();
    // b is recorded last, so it is the first to be undone. Creating a record does not run its redo
    // callback, and the log starts out empty.
    for (const char* name : {"a", "b"}) {
      undo.CreateRecord(
          [this, name](Record&) {
            log.push_back(std::string("r") + name);
            return true;
          },
          [this, name](Record&) {
            log.push_back(std::string("u") + name);
            return true;
          });
    }
    Tick();
  }

  // The keys go down together in one frame, with the modifier held through it.
  void Chord(std::initializer_list<KeyCode> tapped, bool withControl = true) {
    if (withControl) Input().PressKey(KeyCode::LeftControl);
    for (KeyCode key : tapped) Input().TapKey(key);
    Tick();
    // Released only after the frame with the taps, so the modifier covers them. The second tick
    // lets the release take effect before another chord begins.
    if (withControl) Input().ReleaseKey(KeyCode::LeftControl);
    Tick();
  }

  IQvE* editor = nullptr;
  RuntimeUndoInput* keys = nullptr;
  std::vector<std::string> log;
};

TEST_F(RuntimeUndoInputTest, ControlZUndoesControlYRedoesAndUndoWinsATie) {
  EXPECT_TRUE(RuntimeUndoInput::IsInitialized());
  Chord({KeyCode::Z}, false);
  Chord({KeyCode::Y}, false);
  EXPECT_TRUE(log.empty()) << "no modifier, no step";

  Chord({KeyCode::Z});
  EXPECT_EQ(log, (std::vector<std::string>{"ub"}));
  // Only a is left to undo and b could be redone, so a redo in the same frame would show as an
  // extra entry.
  Chord({KeyCode::Z, KeyCode::Y});
  EXPECT_EQ(log, (std::vector<std::string>{"ub", "ua"})) << "both in one frame: undo only";
  Chord({KeyCode::Y});
  EXPECT_EQ(log, (std::vector<std::string>{"ub", "ua", "ra"}));

  // Destroy takes effect with the tick, so the initialized state is read after it.
  VornEngine::Object::Destroy(keys->SceneObject());
  Tick();
  EXPECT_FALSE(RuntimeUndoInput::IsInitialized());
}

// Only the open and play keys give way to a text field; a busy editor hands out silent input.
TEST_F(RuntimeUndoInputTest, AnActiveInputFieldStillUndoesButABusyEditorDoesNot) {
  VornEngine::SceneObject* field = VornEngine::SceneObject::Create("Field");
  field->AddComponent<VornEngine::UI::InputField>();
  editor->EventSystem()->SetSelectedObject(field);
  Tick();
  // Makes sure the field really counts as active; otherwise the undo below would prove nothing.
  ASSERT_TRUE(editor->IsInputFieldActive());
  Chord({KeyCode::Z});
  EXPECT_EQ(log, (std::vector<std::string>{"ub"}));

  editor->SetIsBusy(true);
  Tick();
  // After the first undo, a can still be undone and b redone. Both chords would have a step to
  // run, so the unchanged log is due to the busy state.
  Chord({KeyCode::Z});
  Chord({KeyCode::Y});
  EXPECT_EQ(log, (std::vector<std::string>{"ub"}));
  editor->SetIsBusy(false);
}

TEST_F(RuntimeUndoInputTest, WithoutARuntimeItLogsAndStaysIdle) {
  VornEngine::Object::DestroyImmediate(keys->SceneObject());
  VornEngine::Object::DestroyImmediate(editor->Root()->SceneObject());
  // With the runtime's root destroyed, the fallback has to go as well, or resolving the editor
  // could still supply one to the new component.
  IOC::UnregisterFallback<IQvE>();
  VornEngine::SceneObject::Create("Orphan keys")->AddComponent<RuntimeUndoInput>();
  ExpectLog(VornEngine::LogType::Error, "m_rte is null");
  Chord({KeyCode::Z});
  EXPECT_TRUE(log.empty());
  // Runs last to set the runtime up again after its fallback was removed, because SetUp of a later
  // test resolves the editor.
  QvEBase::Init();
}

}  // namespace
}  // namespace Arbelt::QvCommon
