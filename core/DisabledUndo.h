/*
 * Implements the undo interface almost wholly with empty bodies, so editor code can make its usual
 * undo calls when there is no history. State queries answer false, record factories answer null,
 * and callbacks passed in are dropped without being run. The event handlers are real objects that
 * accept subscriptions. DestroyObjects is the one operation that still acts on the scene.
 */
#pragma once
// The undo service of an editor that runs without undo: nothing is recorded or replayed, its events are never
// raised, and deleting objects destroys them for real.

#include "core/ExposeToEditor.h"
#include "core/IRuntimeUndo.h"

namespace Arbelt::QvCommon {

class DisabledUndo : public IRuntimeUndo {
 public:
  // ---- Events ----
  RuntimeUndoEventHandler& RefreshSelection() override { return m_refreshSelection; }
  // Each event has a handler of its own to return by reference; subscribers can attach and detach
  // as usual, though none is called from here.
  RuntimeUndoEventHandler& BeforeUndo() override { return m_beforeUndo; }
  RuntimeUndoEventHandler& UndoCompleted() override { return m_undoCompleted; }
  RuntimeUndoEventHandler& BeforeRedo() override { return m_beforeRedo; }
  RuntimeUndoEventHandler& RedoCompleted() override { return m_redoCompleted; }
  RuntimeUndoEventHandler& GroupRecorded() override { return m_groupRecorded; }
  RuntimeUndoEventHandler& StateChanged() override { return m_stateChanged; }

  // ---- State ----
  bool Enabled() const override { return false; }
  // The request is ignored, so Enabled stays false even after SetEnabled(true).
  void SetEnabled(bool) override {}
  bool CanUndo() const override { return false; }
  bool CanRedo() const override { return false; }
  bool IsRecording() const override { return false; }

  // ---- Groups and replay ----
  void BeginRecord() override {}
  // Begin and end need no pairing here, as no group is ever opened.
  void EndRecord() override {}
  void Redo() override {}
  void Undo() override {}
  void Purge() override {}
  // Default arguments follow the static type of the call: through IRuntimeUndo the interface's
  // defaults apply, not these, so keep the two alike.
  void Erase(VornEngine::Object*, VornEngine::Object*, bool = false) override {}
  void Store() override {}
  void Restore() override {}

  // ---- Records ----
  std::shared_ptr<Record> CreateRecord(UndoRedoCallback, UndoRedoCallback, PurgeCallback = {},
                                       EraseReferenceCallback = {}) override {
    // There is no record to hand out; a caller must test the result before using it.
    return nullptr;
  }
  std::shared_ptr<Record> CreateRecord(std::any, std::any, std::any, UndoRedoCallback, UndoRedoCallback,
                                       PurgeCallback = {}, EraseReferenceCallback = {}) override {
    return nullptr;
  }
  // The selection itself is not changed either, so a caller cannot rely on this to select the
  // objects.
  void Select(IRuntimeSelection*, const ObjectArray&, VornEngine::Object*) override {}
  void EraseFromSelection(const ObjectArray&) override {}
  void Select(const ObjectArray&, VornEngine::Object*) override {}
  void RaiseRefreshSelection() override {}

  // ---- Object records ----
  void RegisterCreatedObjects(const ExposeToEditorArray&, UndoAction = {}, UndoAction = {}) override {}
  // Destroys (at the end of the frame) the object of every live marker that allows deletion; skips the others.
  void DestroyObjects(const ExposeToEditorArray& objects, UndoAction afterRedo = {},
                      UndoAction afterUndo = {}) override;

  // ---- Value records ----
  void RecordValue(const ::Reflection::Value&, const ::Reflection::MemberInfo*, UndoAction = {},
                   UndoAction = {}) override {}
  void RecordValue(const ::Reflection::Value&, const ::Reflection::Value&, const ::Reflection::MemberInfo*,
                   UndoAction = {}, UndoAction = {}) override {}
  void BeginRecordValue(const ::Reflection::Value&, const ::Reflection::MemberInfo*) override {}
  void BeginRecordValue(const ::Reflection::Value&, const ::Reflection::Value&, const ::Reflection::MemberInfo*) override {}
  void EndRecordValue(const ::Reflection::Value&, const ::Reflection::MemberInfo*, UndoAction = {},
                      UndoAction = {}) override {}
  // The erased-target callback is dropped along with the other two.
  void EndRecordValue(const ::Reflection::Value&, const ::Reflection::Value&, const ::Reflection::MemberInfo*,
                      TargetErasedCallback, UndoAction = {}, UndoAction = {}) override {}

  // ---- Transform records ----
  void BeginRecordTransform(VornEngine::Transform*, TransformCallback = {}) override {}
  // No transform is read or moved, and the pointers may be null.
  void EndRecordTransform(VornEngine::Transform*, TransformCallback = {}) override {}
  void EndRecordTransform(VornEngine::Transform*, TransformCallback, TransformCallback) override {}
  void BeginRecordTransform(VornEngine::Transform*, VornEngine::Transform*, int, TransformCallback = {}) override {}
  void EndRecordTransform(VornEngine::Transform*, VornEngine::Transform*, int, TransformCallback = {}) override {}

  // ---- Component records ----
  void AddComponent(ExposeToEditor*, std::type_index) override {}
  // No component is added or destroyed, so the object keeps the ones it has.
  void AddComponentWithRequirements(ExposeToEditor*, std::type_index) override {}
  void DestroyComponent(VornEngine::Component*, const MemberInfoArray& = {}) override {}

 private:
  // Owned here, so the references returned by the event methods are valid only as long as this
  // service lives.
  RuntimeUndoEventHandler m_refreshSelection;
  RuntimeUndoEventHandler m_beforeUndo;
  RuntimeUndoEventHandler m_undoCompleted;
  RuntimeUndoEventHandler m_beforeRedo;
  RuntimeUndoEventHandler m_redoCompleted;
  RuntimeUndoEventHandler m_groupRecorded;
  RuntimeUndoEventHandler m_stateChanged;
};

}  // namespace Arbelt::QvCommon
