/*
 * Runs the undo history through scripted records and compares the text log their callbacks leave,
 * so a test pins both which callbacks ran and in what order. Records gathered between BeginRecord
 * and EndRecord form one group, and a group is the step that undo, redo, the size limit and
 * erasure work on. Handlers on the history's events write to the same log or count calls, which
 * shows where an event falls relative to the replay. The last test turns to DisabledUndo, which
 * keeps no records but still destroys objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/DisabledUndo.h"
#include "core/RegisterCoreTypes.h"
#include "core/RuntimeUndo.h"
#include "platform/engine/Connection.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;

class RuntimeUndoTest : public Tavrin::Testing::EngineTest {
 protected:
  // A record that logs "u<name>"/"r<name>"/"p<name>" and reports `changes` from undo and redo.
  std::shared_ptr<Record> Add(const std::string& name, bool changes = true) {
    // The lambdas outlive this call, so they hold copies of the name and flag and reach the log
    // through the fixture. The returned pointer is null when the history refuses the record, which
    // happens while it is disabled or replaying. With no group open, the record becomes a step of
    // its own.
    return undo.CreateRecord(
        [=, this](Record&) {
          log.push_back("r" + name);
          return changes;
        },
        [=, this](Record&) {
          log.push_back("u" + name);
          return changes;
        },
        [=, this](Record&) { log.push_back("p" + name); });
  }
  void Group(std::initializer_list<std::string> names) {
    // However many names are given, the result is a single step: Group({"a", "b"}) followed by one
    // Undo logs "ub", "ua".
    undo.BeginRecord();
    for (const std::string& name : names) Add(name);
    undo.EndRecord();
  }

  RuntimeUndo undo{nullptr};
  std::vector<std::string> log;
};

TEST_F(RuntimeUndoTest, RecordRefusesMissingCallbacksByName) {
  auto ok = [](Record&) { return true; };
  try {
    // Each construction supplies just one of the two required callbacks, the undo one here and the
    // redo one in the second block, so the reported name shows which check fired. FAIL is reached
    // only when the constructor does not throw.
    Record({}, {}, {}, {}, ok, {}, {});
    FAIL();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "redoCallback");
  }
  try {
    Record({}, {}, {}, ok, {}, {}, {});
    FAIL();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "undoCallback");
  }
}

TEST_F(RuntimeUndoTest, UndoAndRedoRunWholeGroupsInOrderBetweenTheirEvents) {
  undo.BeforeUndo().Subscribe([this] { log.push_back("BeforeUndo"); });
  undo.UndoCompleted().Subscribe([this] { log.push_back("UndoCompleted"); });
  undo.BeforeRedo().Subscribe([this] { log.push_back("BeforeRedo"); });
  undo.RedoCompleted().Subscribe([this] { log.push_back("RedoCompleted"); });
  int stateChanges = 0;
  undo.StateChanged().Subscribe([&] { ++stateChanges; });
  Group({"a", "b"});
  // The notification belongs to the closing of the group and not to its records: two records, one
  // call.
  EXPECT_EQ(stateChanges, 1);

  undo.Undo();
  undo.Redo();
  // Undo walks the group from the last record to the first and redo from the first to the last, so
  // a record always meets the state it was made in.
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeUndo", "ub", "ua", "UndoCompleted", "BeforeRedo", "ra", "rb",
                                           "RedoCompleted"}));
  // Replaying a step leaves the count at 1, so listeners to StateChanged hear about recording and
  // not about undo or redo.
  EXPECT_EQ(stateChanges, 1);
}

TEST_F(RuntimeUndoTest, ReplayPassesOverUnchangedGroups) {
  Group({"a"});
  undo.BeginRecord();
  // A record that returns false reports that nothing visible happened. When a whole group reports
  // this, a single Undo carries on into the next group, hence "usame" and then "ua" from one call.
  Add("same", false);
  undo.EndRecord();

  undo.Undo();
  EXPECT_EQ(log, (std::vector<std::string>{"usame", "ua"}));
  EXPECT_FALSE(undo.CanUndo());
  log.clear();
  // Redo starts with the group undone last, "a". That one reports a change, so the replay stops
  // before it reaches "same".
  undo.Redo();
  EXPECT_EQ(log, (std::vector<std::string>{"ra"}));
  EXPECT_TRUE(undo.CanRedo());  // the groups above still wait
}

TEST_F(RuntimeUndoTest, PushingOutOfAFullRingPurgesTheOldestInRecordOrder) {
  Group({"old1", "old2"});
  const auto same = [](Record&) { return true; };
  // One group is already there, so Limit - 1 more bring the ring to exactly Limit steps without
  // pushing anything out. The next record is the first that needs a slot, and both records of the
  // oldest group are purged for it.
  for (int i = 0; i < RuntimeUndo::Limit - 1; ++i) undo.CreateRecord(same, same);  // a group each
  EXPECT_TRUE(log.empty());
  Add("new");  // a group of its own
  EXPECT_EQ(log, (std::vector<std::string>{"pold1", "pold2"}));
  EXPECT_TRUE(undo.CanUndo());
}

TEST_F(RuntimeUndoTest, CutRedoStepsArePurgedNearestFirst) {
  Group({"a"});
  Group({"b"});
  Group({"c"});
  // After two undos "b" and "c" are waiting to be redone, with "b" the nearer one. Recording "d"
  // makes them unreachable, so they are purged in the order a redo would have met them.
  undo.Undo();
  undo.Undo();
  log.clear();
  Group({"d"});
  EXPECT_EQ(log, (std::vector<std::string>{"pb", "pc"}));
  EXPECT_FALSE(undo.CanRedo());
}

TEST_F(RuntimeUndoTest, BeginRecordPushesAnOpenGroupInsteadOfDroppingIt) {
  int stateChanges = 0;
  undo.StateChanged().Subscribe([&] { ++stateChanges; });
  undo.BeginRecord();
  Add("first");
  undo.BeginRecord();
  Add("second");
  undo.EndRecord();
  // The second BeginRecord closes and pushes "first", and EndRecord pushes "second", which makes
  // two notifications and two separate steps.
  EXPECT_EQ(stateChanges, 2);

  undo.Undo();
  undo.Undo();
  EXPECT_EQ(log, (std::vector<std::string>{"usecond", "ufirst"}));
  undo.Purge();
  EXPECT_EQ(log.back(), "psecond");  // both records are still in the history and get their purge
  EXPECT_EQ(log[log.size() - 2], "pfirst");
}

TEST_F(RuntimeUndoTest, StepAddedBeforeUndoIsTheOneUndoneWhateverLiesBelow) {
  for (const bool olderStep : {false, true}) {
    SCOPED_TRACE(olderStep ? "with an older step" : "on an empty stack");
    undo.Reset();
    // Cleared after Reset, so that purges of the previous pass's records do not count in this one.
    log.clear();
    if (olderStep) Group({"older"});
    int completed = 0;
    // The step to undo must be chosen after BeforeUndo has been raised. If it were chosen earlier,
    // the first pass would find an empty stack and the second would undo "older" in place of
    // "open".
    VornEngine::ScopedConnection closing = undo.BeforeUndo().Subscribe([this] {
      // The lock is not yet held at this point. If it were, the handler's group would be refused.
      EXPECT_FALSE(undo.Locked());
      Group({"open"});
    });
    VornEngine::ScopedConnection done = undo.UndoCompleted().Subscribe([&] { ++completed; });
    undo.Undo();
    // Ends the subscription after one undo, before the checks and the redo that follow.
    closing.Reset();
    EXPECT_EQ(log, (std::vector<std::string>{"uopen"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(undo.CanUndo(), olderStep);  // the older step is untouched
    undo.Redo();
    EXPECT_EQ(log.back(), "ropen");
  }
}

TEST_F(RuntimeUndoTest, UndoOfNothingRaisesBeforeUndoOnly) {
  undo.BeforeUndo().Subscribe([this] { log.push_back("BeforeUndo"); });
  undo.UndoCompleted().Subscribe([this] { log.push_back("UndoCompleted"); });
  undo.Undo();
  // BeforeUndo comes before the search for a step, so it is raised even on an empty history.
  // UndoCompleted needs a step that was really undone.
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeUndo"}));
}

TEST_F(RuntimeUndoTest, UndoWhileRecordingClosesTheOpenGroupAndReplayIgnoresRecording) {
  Group({"a"});
  undo.BeginRecord();
  Add("open");
  // Recording is still refused while UndoCompleted runs, so the record is turned down although the
  // handler below has left a group open.
  undo.UndoCompleted().Subscribe([this] { EXPECT_EQ(Add("during"), nullptr); });
  undo.BeforeUndo().Subscribe([this] { undo.BeginRecord(); });  // pushes the open group, opens another
  undo.Undo();
  EXPECT_EQ(log, (std::vector<std::string>{"uopen"}));
  EXPECT_TRUE(undo.IsRecording());
  EXPECT_FALSE(undo.Locked());
  // Closes the group opened by the BeforeUndo handler. Had it been pushed as a step, it would have
  // cut off the redo of "open".
  undo.EndRecord();
  EXPECT_TRUE(undo.CanRedo());  // the empty group pushed nothing
}

// Closed by EndRecord or by the next BeginRecord, a group without records is no step: the history, its redo steps
// included, stays as it was, and StateChanged still tells that the recording ended.
TEST_F(RuntimeUndoTest, AnEmptyGroupPushesNothing) {
  for (const bool closedByBegin : {false, true}) {
    SCOPED_TRACE(closedByBegin ? "closed by BeginRecord" : "closed by EndRecord");
    undo.Reset();
    log.clear();
    Group({"a"});
    Group({"b"});
    undo.Undo();
    int stateChanges = 0;
    bool recordingSeen = false;
    VornEngine::ScopedConnection counting = undo.StateChanged().Subscribe([&] {
      ++stateChanges;
      // Keeps the answer from the latest notification. It is true even for EndRecord, so handlers
      // run before the recording flag is cleared, while the check after EndRecord already reads
      // false.
      recordingSeen = undo.IsRecording();
    });
    undo.BeginRecord();
    if (closedByBegin) undo.BeginRecord();
    undo.EndRecord();
    EXPECT_FALSE(undo.IsRecording());
    // Each closing of an empty group notifies once. BeginRecord, BeginRecord, EndRecord closes two
    // groups, and BeginRecord, EndRecord closes one.
    EXPECT_EQ(stateChanges, closedByBegin ? 2 : 1);
    EXPECT_TRUE(recordingSeen);
    EXPECT_TRUE(undo.CanRedo());
    undo.Undo();  // the step below the empty group is the one undone
    EXPECT_FALSE(undo.CanUndo());
    undo.Redo();
    undo.Redo();
    EXPECT_EQ(log, (std::vector<std::string>{"ub", "ua", "ra", "rb"}));
  }
}

TEST_F(RuntimeUndoTest, ThrowingRecordIsLoggedTheRestRunsAndTheLockIsReleased) {
  undo.BeginRecord();
  // The records on either side of the throwing one report no change, so a change counted for this
  // group can come only from the exception.
  Add("a", false);
  undo.CreateRecord([](Record&) -> bool { throw std::runtime_error("broken"); },
                    [](Record&) -> bool { throw std::runtime_error("broken"); });
  Add("c", false);
  undo.EndRecord();
  Group({"below"});
  // The first call undoes "below", which was pushed last. The second runs the three records
  // backwards: "uc", the exception, then "ua", which shows that the replay went on past it.
  undo.Undo();
  undo.Undo();
  // The throwing group counts as changed, so the undo stops there and does not run into the group below.
  EXPECT_EQ(log, (std::vector<std::string>{"ubelow", "uc", "ua"}));
  // The exception ends up in the engine log and does not reach the caller of Undo.
  EXPECT_TRUE(TakeLog(LogType::Exception, "broken"));
  EXPECT_FALSE(undo.Locked());
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoTest, StoreAndRestoreBringTheEarlierHistoryBack) {
  Group({"kept"});
  // Sets the present history aside and starts an empty one. Restore later purges what was recorded
  // in between, hence "pplay", and puts the kept steps back ready to be undone.
  undo.Store();
  EXPECT_FALSE(undo.CanUndo());
  Group({"play"});
  undo.Restore();
  EXPECT_EQ(log, (std::vector<std::string>{"pplay"}));
  undo.Undo();
  EXPECT_EQ(log.back(), "ukept");
  // The undone step "kept" must still be there to redo, so a Restore with nothing stored may not
  // clear the current history.
  undo.Restore();  // nothing stored: nothing happens
  EXPECT_TRUE(undo.CanRedo());
}

TEST_F(RuntimeUndoTest, EraseDropsOnlyGroupsWhoseEveryRecordEmptied) {
  VornEngine::Object* gone = VornEngine::SceneObject::Create("gone");
  auto eraseRecord = [&](const std::string& name, bool empties) {
    // The last callback answers whether the record is left empty once the old reference is gone.
    // It compares the reference too, so erasing some other object would empty nothing.
    undo.CreateRecord(
        [](Record&) { return true; },
        [=, this](Record&) {
          log.push_back("u" + name);
          return true;
        },
        [=, this](Record&) { log.push_back("p" + name); },
        [=](Record&, VornEngine::Object* oldReference, VornEngine::Object*) { return empties && oldReference == gone; });
  };
  undo.BeginRecord();
  eraseRecord("whole", true);
  undo.EndRecord();
  undo.BeginRecord();
  eraseRecord("mixed1", true);
  eraseRecord("mixed2", false);
  undo.EndRecord();

  int stateChanges = 0;
  undo.StateChanged().Subscribe([&] { ++stateChanges; });
  // The group "whole" has one record and it empties, so the group is purged. In the second group
  // "mixed1" empties but "mixed2" does not, so both stay and both are undone later.
  undo.Erase(gone, nullptr);
  EXPECT_EQ(stateChanges, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"pwhole"}));
  // Only the mixed group is left, so the first call undoes it and the second finds nothing and
  // adds nothing to the log.
  undo.Undo();
  undo.Undo();
  EXPECT_EQ(log, (std::vector<std::string>{"pwhole", "umixed2", "umixed1"}));
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoTest, DisabledServiceChangesNothingAndRaisesNothing) {
  Group({"a"});
  int events = 0;
  // These events share one type, which lets their addresses go into one list and be given the same
  // counting handler.
  for (auto* event : {&undo.StateChanged(), &undo.BeforeUndo(), &undo.BeforeRedo()})
    event->Subscribe([&] { ++events; });
  // While the service is disabled the calls below must neither act nor notify. The group recorded
  // earlier has to survive even Purge and Store, and the final Undo after enabling proves it with
  // "ua".
  undo.SetEnabled(false);
  undo.BeginRecord();
  EXPECT_FALSE(undo.IsRecording());
  EXPECT_EQ(Add("b"), nullptr);
  undo.Undo();
  undo.Purge();
  undo.Store();
  undo.Erase(nullptr, nullptr, true);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(log.empty());
  undo.SetEnabled(true);
  undo.Undo();
  EXPECT_EQ(log, (std::vector<std::string>{"ua"}));
}

TEST_F(RuntimeUndoTest, DisabledUndoDestroysOnlyLiveDeletableMarkers) {
  RegisterCoreTypes();
  auto* deletable = VornEngine::SceneObject::Create("deletable")->AddComponent<ExposeToEditor>();
  auto* kept = VornEngine::SceneObject::Create("kept")->AddComponent<ExposeToEditor>();
  kept->CanDelete = false;
  auto* dead = VornEngine::SceneObject::Create("dead")->AddComponent<ExposeToEditor>();
  VornEngine::Ref<ExposeToEditor> deadRef(dead);
  // Leaves deadRef pointing at an object that no longer exists, the case DestroyObjects has to
  // pass over.
  VornEngine::Object::DestroyImmediate(dead->SceneObject());

  DisabledUndo disabled;
  EXPECT_EQ(disabled.CreateRecord([](Record&) { return true; }, [](Record&) { return true; }), nullptr);
  // Taken before the destruction, so the object's life can be tested later without touching a raw
  // pointer that may dangle.
  VornEngine::Ref<VornEngine::SceneObject> deletableObject(deletable->SceneObject());
  disabled.DestroyObjects({VornEngine::Ref<ExposeToEditor>(deletable), VornEngine::Ref<ExposeToEditor>(kept), deadRef});
  EXPECT_TRUE(deletableObject);  // at the end of the frame
  // DestroyObjects only schedules the destruction. Finishing a frame carries it out, and until
  // then the reference still tests true.
  Tick();
  EXPECT_FALSE(deletableObject);
  EXPECT_TRUE(VornEngine::Ref<ExposeToEditor>(kept));
}

}  // namespace
}  // namespace Arbelt::QvCommon
