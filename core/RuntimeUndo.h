#pragma once
// The undo service: a bounded ring of Limit groups. Groups that leave the history (pushed out at the old end, or
// cut off as redo steps) get their records' purge callbacks, which is where soft-deleted objects finally go.

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/InterfaceRef.h"
#include "core/UndoStack.h"

namespace Arbelt::QvCommon {

class RuntimeUndo : public IRuntimeUndo {
 public:
  static constexpr int Limit = 8192;

  // The editor may be null; then Select without a selection does nothing.
  explicit RuntimeUndo(IQvE* editor);

  // ---- Events ----
  RuntimeUndoEventHandler& RefreshSelection() override { return m_refreshSelection; }
  RuntimeUndoEventHandler& BeforeUndo() override { return m_beforeUndo; }
  RuntimeUndoEventHandler& UndoCompleted() override { return m_undoCompleted; }
  RuntimeUndoEventHandler& BeforeRedo() override { return m_beforeRedo; }
  RuntimeUndoEventHandler& RedoCompleted() override { return m_redoCompleted; }
  RuntimeUndoEventHandler& GroupRecorded() override { return m_groupRecorded; }
  RuntimeUndoEventHandler& StateChanged() override { return m_stateChanged; }

  // ---- State ----
  bool Enabled() const override { return m_enabled; }
  void SetEnabled(bool enabled) override { m_enabled = enabled; }
  // True while an undo or redo runs: recording calls are ignored then.
  bool Locked() const { return m_locked; }
  void SetLocked(bool locked) { m_locked = locked; }
  bool CanUndo() const override { return m_stack->CanPop(); }
  bool CanRedo() const override { return m_stack->CanRestore(); }
  bool IsRecording() const override { return m_group.has_value(); }

  // ---- Groups and replay ----
  // A group still open is pushed first, as EndRecord would, so none of its records is lost unpurged.
  void BeginRecord() override;
  // Closes the open group and raises StateChanged; a group without records leaves the history as it was.
  void EndRecord() override;
  // Passes over groups that change nothing. A record callback that throws is logged, the rest still run, and its
  // group counts as changed, so history and scene stay in step.
  void Redo() override;
  void Undo() override;
  void Purge() override;
  void Erase(VornEngine::Object* oldReference, VornEngine::Object* newReference, bool ignoreLock = false) override;
  void Store() override;
  void Restore() override;
  // An empty service: no open group, enabled, a new history, nothing stored. The lock is left as it is.
  void Reset();

  // ---- Records ----
  std::shared_ptr<Record> CreateRecord(UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge = {},
                                       EraseReferenceCallback erase = {}) override;
  std::shared_ptr<Record> CreateRecord(std::any target, std::any newState, std::any oldState, UndoRedoCallback redo,
                                       UndoRedoCallback undo, PurgeCallback purge = {},
                                       EraseReferenceCallback erase = {}) override;

  // ---- Selection records ----
  // The selection must outlive the history unless it is an engine object.
  void Select(IRuntimeSelection* selection, const ObjectArray& objects, VornEngine::Object* activeObject) override;
  void EraseFromSelection(const ObjectArray& objects) override;
  void Select(const ObjectArray& objects, VornEngine::Object* activeObject) override;
  void RaiseRefreshSelection() override { m_refreshSelection.Raise(); }

  // ---- Object records ----
  void RegisterCreatedObjects(const ExposeToEditorArray& objects, UndoAction afterRedo = {},
                              UndoAction afterUndo = {}) override;
  void DestroyObjects(const ExposeToEditorArray& objects, UndoAction afterRedo = {},
                      UndoAction afterUndo = {}) override;

  // ---- Value records ----
  void RecordValue(const ::Reflection::Value& target, const ::Reflection::MemberInfo* member, UndoAction afterRedo = {},
                   UndoAction afterUndo = {}) override;
  void RecordValue(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                   const ::Reflection::MemberInfo* member, UndoAction afterRedo = {},
                   UndoAction afterUndo = {}) override;
  void BeginRecordValue(const ::Reflection::Value& target, const ::Reflection::MemberInfo* member) override;
  void BeginRecordValue(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                        const ::Reflection::MemberInfo* member) override;
  void EndRecordValue(const ::Reflection::Value& target, const ::Reflection::MemberInfo* member,
                      UndoAction afterRedo = {}, UndoAction afterUndo = {}) override;
  void EndRecordValue(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                      const ::Reflection::MemberInfo* member, TargetErasedCallback targetErased,
                      UndoAction afterRedo = {}, UndoAction afterUndo = {}) override;

  // ---- Transform records ----
  void BeginRecordTransform(VornEngine::Transform* transform, TransformCallback afterUndo = {}) override;
  void EndRecordTransform(VornEngine::Transform* transform, TransformCallback afterRedo = {}) override;
  void EndRecordTransform(VornEngine::Transform* transform, TransformCallback afterRedo,
                          TransformCallback afterUndo) override;
  void BeginRecordTransform(VornEngine::Transform* transform, VornEngine::Transform* parent, int siblingIndex,
                            TransformCallback afterUndo = {}) override;
  void EndRecordTransform(VornEngine::Transform* transform, VornEngine::Transform* parent, int siblingIndex,
                          TransformCallback afterRedo = {}) override;

  // ---- Component records ----
  void AddComponent(ExposeToEditor* marker, std::type_index type) override;
  void AddComponentWithRequirements(ExposeToEditor* marker, std::type_index type) override;
  void DestroyComponent(VornEngine::Component* component, const MemberInfoArray& members = {}) override;

  // ---- Member access (value records) ----
  // A copy of the member's value; a destroyed engine-object accessor reads the member type's default. Methods
  // read as nothing; other kinds throw ArgumentException.
  static ::Reflection::Value GetValue(const ::Reflection::Value& accessor, const ::Reflection::MemberInfo* member);
  static void AssignValue(const ::Reflection::Value& accessor, const ::Reflection::MemberInfo* member,
                          const ::Reflection::Value& value);
  // 2-, 3- and 4-float vectors, and quaternions component by component, within a squared distance of 1e-10 count
  // as unchanged.
  static bool IsValueChanged(const ::Reflection::Value& current, const ::Reflection::Value& recorded);

 private:
  using RecordGroup = std::vector<std::shared_ptr<Record>>;
  using GroupHandle = std::shared_ptr<const RecordGroup>;
  using History = UndoStack<GroupHandle>;

  bool CanRecord() const { return m_enabled && !m_locked; }
  void CloseGroup();
  // Pushes the group and runs the purge callbacks of the groups it pushed out.
  void PushGroup(RecordGroup records);
  void RunPurges();
  // Every record's purge callback, then an empty history; the open group is dropped.
  void PurgeHistory();
  // Ends a pass of purge callbacks: the soft-deleted objects they gave up go now, as one batch.
  void DestroyPurgedObjects();
  static bool Apply(const RecordGroup& group, bool undo);
  // Pending values of unfinished BeginRecordValue calls are dropped with a warning.
  void DropPendingValues();
  // One soft-delete record: redo sets the markers' flag to newState, undo to its opposite.
  void RecordMarkAsDestroyed(const ExposeToEditorArray& objects, bool newState, const char* redoToast,
                             const char* undoToast, UndoAction afterRedo, UndoAction afterUndo);
  void RecordValues(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                    const MemberInfoArray& members, std::vector<::Reflection::Value> newValues,
                    std::vector<::Reflection::Value> oldValues, TargetErasedCallback targetErased,
                    UndoAction afterRedo, UndoAction afterUndo);
  void RecordTransform(bool applyOnRedo, VornEngine::Transform* transform, VornEngine::Transform* parent,
                       int siblingIndex, TransformCallback callback, TransformCallback undoCallback);
  void AddComponentRecord(ExposeToEditor* marker, std::type_index type);

  struct ValueHash {
    std::size_t operator()(const ::Reflection::Value& value) const { return value.Hash(); }
  };
  using PendingValues = std::unordered_map<const ::Reflection::MemberInfo*, ::Reflection::Value>;

  RuntimeUndoEventHandler m_refreshSelection;
  RuntimeUndoEventHandler m_beforeUndo;
  RuntimeUndoEventHandler m_undoCompleted;
  RuntimeUndoEventHandler m_beforeRedo;
  RuntimeUndoEventHandler m_redoCompleted;
  RuntimeUndoEventHandler m_groupRecorded;
  RuntimeUndoEventHandler m_stateChanged;
  bool m_enabled = true;
  bool m_locked = false;
  std::optional<RecordGroup> m_group;
  std::unique_ptr<History> m_stack;
  std::vector<std::unique_ptr<History>> m_stacks;
  std::vector<GroupHandle> m_purgeRecords;
  std::vector<History::Node*> m_purgeNodes;
  InterfaceRef<IQvE> m_rte;
  std::unordered_map<::Reflection::Value, PendingValues, ValueHash> m_objToValue;
  // Objects the operation being recorded soft-deleted: purges that the same operation triggers must not destroy
  // them. Filled by the soft-delete records, emptied by EndRecord.
  std::unordered_set<VornEngine::Ref<ExposeToEditor>> m_markAsDestroyedDuringLastOperation;
  // Filled by the soft-delete records' purge callbacks, emptied (its storage kept) by DestroyPurgedObjects. Destroyed
  // one at a time, each object would cost a pass over its sibling list, so a purge of many deletions would cost with
  // their square.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_purgedObjects;
};

}  // namespace Arbelt::QvCommon
