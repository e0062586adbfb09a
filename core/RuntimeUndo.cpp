/*
 * Keeps a history of undo steps and replays it. A new record joins the open group or is pushed as
 * a group of its own, and Undo and Redo run whole groups with m_locked set, so that callbacks
 * cannot record. Groups that a push drops pass through m_purgeRecords; their purge callbacks queue
 * objects in m_purgedObjects, which are then destroyed in one batch. Erase swaps an object
 * reference in the recorded steps and removes groups that have nothing left to do.
 */
#include "core/RuntimeUndo.h"

#include <exception>

#include "core/SelectionState.h"
#include "core/Toast.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScopedFlag.h"

namespace Arbelt::QvCommon {
namespace {

using SelectionStatePtr = std::shared_ptr<SelectionState>;

// Null when the state holds another type, which is how EraseFromSelection tells selection records
// from the rest.
SelectionState* SelectionStateOf(const std::any& state) {
  const auto* held = std::any_cast<SelectionStatePtr>(&state);
  return held ? held->get() : nullptr;
}

}  // namespace

RuntimeUndo::RuntimeUndo(IQvE* editor) : m_rte(editor) {
  m_purgeRecords.reserve(16);
  Reset();
}

void RuntimeUndo::Reset() {
  m_group.reset();
  m_enabled = true;
  m_stack = std::make_unique<History>(Limit);
  m_stacks.clear();
  m_purgeRecords.clear();
  m_purgeNodes.clear();
  m_objToValue.clear();
}

// ---- Groups ----

void RuntimeUndo::BeginRecord() {
  if (!CanRecord()) return;
  if (m_group) CloseGroup();
  m_group.emplace();
}

void RuntimeUndo::EndRecord() {
  if (!CanRecord() || !m_group) return;
  CloseGroup();
}

void RuntimeUndo::CloseGroup() {
  RecordGroup records = std::move(*m_group);
  // The optional stays engaged, so IsRecording remains true. A moved-from vector has no promised
  // content, hence the clear.
  m_group->clear();
  // A group that recorded nothing is no step: pushed, it would undo nothing and cut off the redo steps.
  if (!records.empty()) PushGroup(std::move(records));
  // Cleared after the push, because purge callbacks run by that push consult this set.
  m_markAsDestroyedDuringLastOperation.clear();
  m_stateChanged.Raise();
  // Only now: StateChanged handlers still see the group recording.
  m_group.reset();
}

void RuntimeUndo::PushGroup(RecordGroup records) {
  m_stack->Push(std::make_shared<const RecordGroup>(std::move(records)), &m_purgeRecords);
  RunPurges();
  m_groupRecorded.Raise();
}

void RuntimeUndo::RunPurges() {
  if (m_purgeRecords.empty()) return;
  // Taken out first: a purge callback that records pushes again and must not see these groups twice.
  std::vector<GroupHandle> groups;
  groups.swap(m_purgeRecords);
  for (const GroupHandle& group : groups)
    for (const std::shared_ptr<Record>& record : *group) record->Purge();
  groups.clear();
  // Its storage comes back, so a full ring pushes without allocating for the list.
  if (m_purgeRecords.empty()) m_purgeRecords.swap(groups);
  DestroyPurgedObjects();
}

void RuntimeUndo::DestroyPurgedObjects() {
  if (m_purgedObjects.empty()) return;
  std::vector<VornEngine::SceneObject*> objects;
  objects.reserve(m_purgedObjects.size());
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : m_purgedObjects) objects.push_back(object.Get());
  // Emptied first: destruction steps may record, and a purge that follows must not see these again.
  m_purgedObjects.clear();
  VornEngine::Object::DestroyImmediate(objects);
}

// ---- Replay ----

bool RuntimeUndo::Apply(const RecordGroup& group, bool undo) {
  bool changed = false;
  const std::size_t count = group.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With three records a redo runs 0, 1, 2 and an undo 2, 1, 0, so a record that builds on an
    // earlier one is taken back first.
    Record& record = *group[undo ? count - 1 - i : i];
    try {
      if (undo ? record.Undo() : record.Redo()) changed = true;
    } catch (...) {
      VornEngine::Debug::LogException(std::current_exception());
      changed = true;
    }
  }
  return changed;
}

// BeforeUndo is raised unlocked, before the stack is looked at: a listener that closes an open edit records it as
// a step of its own, and that step is the one undone.
void RuntimeUndo::Undo() {
  if (!CanRecord()) return;
  m_beforeUndo.Raise();
  if (!m_stack->CanPop()) return;
  // Held to the end of the method, so UndoCompleted handlers cannot record either.
  VornEngine::ScopedFlag lock(m_locked);
  bool changed = false;
  // If the newest group changes nothing and the one before it moves an object, one call goes
  // through both and stops after the move.
  do {
    changed = Apply(*m_stack->Pop(), true);
  } while (!changed && m_stack->CanPop());
  m_undoCompleted.Raise();
}

void RuntimeUndo::Redo() {
  if (!CanRecord() || !m_stack->CanRestore()) return;
  VornEngine::ScopedFlag lock(m_locked);
  // Raised under the lock, unlike BeforeUndo: a listener that recorded here would cut off the very
  // steps about to be redone, and the first Restore below runs without a second check.
  m_beforeRedo.Raise();
  bool changed = false;
  do {
    changed = Apply(*m_stack->Restore(), false);
  } while (!changed && m_stack->CanRestore());
  m_redoCompleted.Raise();
}

// ---- Purge, store, restore, erase ----

void RuntimeUndo::PurgeHistory() {
  for (auto& node : *m_stack)
    for (const std::shared_ptr<Record>& record : *node.Data()) record->Purge();
  m_stack->Clear();
  m_group.reset();
  // Objects go only after the stack is cleared, so whatever their destruction sets off meets no
  // half-purged history.
  DestroyPurgedObjects();
  DropPendingValues();
}

void RuntimeUndo::DropPendingValues() {
  if (m_objToValue.empty()) return;
  VornEngine::Debug::LogWarning("Unifished RecordValue operations exists.");
  m_objToValue.clear();
}

void RuntimeUndo::Purge() {
  if (!CanRecord()) return;
  PurgeHistory();
  m_stateChanged.Raise();
}

// Puts the current history away whole, without purging it, and starts an empty one. Calls nest:
// Restore takes back the latest first.
void RuntimeUndo::Store() {
  if (!CanRecord()) return;
  m_stacks.push_back(std::exchange(m_stack, std::make_unique<History>(Limit)));
  m_stateChanged.Raise();
}

// The current history is purged before the stored one replaces it. With nothing stored, the
// current one stays untouched.
void RuntimeUndo::Restore() {
  if (!CanRecord() || m_stacks.empty()) return;
  PurgeHistory();
  m_stack = std::move(m_stacks.back());
  m_stacks.pop_back();
  m_stateChanged.Raise();
}

// Offers the replacement to the records of the current history; each answers whether it has become
// pointless. Component records call this during a replay, when the lock is held, and pass
// ignoreLock to get through.
void RuntimeUndo::Erase(VornEngine::Object* oldReference, VornEngine::Object* newReference, bool ignoreLock) {
  if (!m_enabled || (m_locked && !ignoreLock)) return;
  DropPendingValues();
  for (auto& node : *m_stack) {
    const RecordGroup& group = *node.Data();
    // A count, not an early exit, because each record must see the replacement. A group of three
    // goes only when all three report themselves empty.
    std::size_t emptied = 0;
    for (const std::shared_ptr<Record>& record : group)
      if (record->Erase(oldReference, newReference)) ++emptied;
    if (!group.empty() && emptied == group.size()) m_purgeNodes.push_back(&node);
  }
  // Removal waits until the walk over the stack has ended, and each node's purge callbacks run
  // while its data is still there.
  for (History::Node* node : m_purgeNodes) {
    for (const std::shared_ptr<Record>& record : *node->Data()) record->Purge();
    m_stack->Purge(node);
  }
  m_purgeNodes.clear();
  DestroyPurgedObjects();
  m_stateChanged.Raise();
}

// ---- Records ----

std::shared_ptr<Record> RuntimeUndo::CreateRecord(UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge,
                                                  EraseReferenceCallback erase) {
  return CreateRecord({}, {}, {}, std::move(redo), std::move(undo), std::move(purge), std::move(erase));
}

// Stores the record without running it: a caller whose change is not yet made calls Redo on the
// result, which is null while recording is disabled or locked.
std::shared_ptr<Record> RuntimeUndo::CreateRecord(std::any target, std::any newState, std::any oldState,
                                                  UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge,
                                                  EraseReferenceCallback erase) {
  if (!CanRecord()) return nullptr;
  auto record = std::make_shared<Record>(std::move(target), std::move(newState), std::move(oldState), std::move(redo),
                                         std::move(undo), std::move(purge), std::move(erase));
  if (m_group) {
    m_group->push_back(record);
  } else {
    PushGroup(RecordGroup{record});
    m_stateChanged.Raise();
  }
  return record;
}

// ---- Selection records ----

void RuntimeUndo::Select(IRuntimeSelection* selection, const ObjectArray& objects, VornEngine::Object* activeObject) {
  if (!CanRecord() || !selection) return;
  // Selecting what is already selected leaves no step and keeps the redo steps.
  if (!SelectionState(*selection).Differs(objects, activeObject)) return;

  auto apply = [](Record& record, bool redo) {
    Toast::ShowToast(redo ? "Selection" : "Undo Selection");
    const auto* target = std::any_cast<InterfaceRef<IRuntimeSelection>>(&record.Target());
    IRuntimeSelection* live = target ? target->Get() : nullptr;
    const SelectionState* state = SelectionStateOf(redo ? record.NewState() : record.OldState());
    // A live selection that already matches counts as no change, so the replay may go on to the
    // next group.
    if (!live || !state || !state->Differs(live->Objects(), live->ActiveObject())) return false;
    live->Select(state->ActiveObject.Get(), state->Objects);
    return true;
  };
  auto erase = [](Record& record, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    SelectionState* newState = SelectionStateOf(record.NewState());
    SelectionState* oldState = SelectionStateOf(record.OldState());
    newState->Replace(oldReference, newReference);
    oldState->Replace(oldReference, newReference);
    // Equal states make the record pointless: for a change from A to B, replacing A by B leaves B
    // on both sides.
    return !newState->Differs(*oldState);
  };
  // The old state is copied from the live selection here, before the first Redo below changes it.
  std::shared_ptr<Record> record = CreateRecord(
      InterfaceRef<IRuntimeSelection>(selection), std::make_shared<SelectionState>(objects, activeObject),
      std::make_shared<SelectionState>(*selection), [apply](Record& r) { return apply(r, true); },
      [apply](Record& r) { return apply(r, false); }, {}, erase);
  if (record) record->Redo();
}

// Rewrites the stored selections only. Groups stay in the history even where both states become
// equal, unlike in Erase.
void RuntimeUndo::EraseFromSelection(const ObjectArray& objects) {
  for (auto& node : *m_stack) {
    for (const std::shared_ptr<Record>& record : *node.Data()) {
      SelectionState* newState = SelectionStateOf(record->NewState());
      SelectionState* oldState = SelectionStateOf(record->OldState());
      if (!newState || !oldState) continue;
      for (const VornEngine::Ref<VornEngine::Object>& object : objects) {
        newState->Replace(object.Get(), nullptr);
        oldState->Replace(object.Get(), nullptr);
      }
    }
  }
}

void RuntimeUndo::Select(const ObjectArray& objects, VornEngine::Object* activeObject) {
  if (!m_rte) return;
  Select(m_rte->Selection(), objects, activeObject);
}

}  // namespace Arbelt::QvCommon
