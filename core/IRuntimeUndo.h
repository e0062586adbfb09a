#pragma once
// The editor's undo service: every editing action is one group of records; undo and redo apply whole groups.

#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/Record.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::QvCommon {

using ExposeToEditorArray = std::vector<VornEngine::Ref<ExposeToEditor>>;
using UndoAction = std::function<void()>;
using TransformCallback = std::function<void(VornEngine::Transform* transform)>;
// (the accessor as it was, the new target) when an erase replaces a value record's target.
using TargetErasedCallback = std::function<void(const ::Reflection::Value& accessor, VornEngine::Object* newTarget)>;
using MemberInfoArray = std::vector<const ::Reflection::MemberInfo*>;

class IRuntimeUndo {
 public:
  virtual ~IRuntimeUndo() = default;

  // ---- Events ----
  virtual RuntimeUndoEventHandler& RefreshSelection() = 0;
  virtual RuntimeUndoEventHandler& BeforeUndo() = 0;
  virtual RuntimeUndoEventHandler& UndoCompleted() = 0;
  virtual RuntimeUndoEventHandler& BeforeRedo() = 0;
  virtual RuntimeUndoEventHandler& RedoCompleted() = 0;
  // A group of records joined the history (a group that recorded nothing does not).
  virtual RuntimeUndoEventHandler& GroupRecorded() = 0;
  virtual RuntimeUndoEventHandler& StateChanged() = 0;

  // ---- State ----
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  virtual bool IsRecording() const = 0;

  // ---- Groups and replay ----
  virtual void BeginRecord() = 0;
  virtual void EndRecord() = 0;
  virtual void Redo() = 0;
  virtual void Undo() = 0;
  virtual void Purge() = 0;
  // Rewrites references in every stored record; drops the groups whose every record reports it became empty.
  virtual void Erase(VornEngine::Object* oldReference, VornEngine::Object* newReference, bool ignoreLock = false) = 0;
  // Put the history aside and start a fresh one; bring the last one back.
  virtual void Store() = 0;
  virtual void Restore() = 0;

  // ---- Records ----
  // Null while disabled or replaying. Outside a group the record is a group of its own.
  virtual std::shared_ptr<Record> CreateRecord(UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge = {},
                                               EraseReferenceCallback erase = {}) = 0;
  virtual std::shared_ptr<Record> CreateRecord(std::any target, std::any newState, std::any oldState,
                                               UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge = {},
                                               EraseReferenceCallback erase = {}) = 0;

  // ---- Selection records ----
  virtual void Select(IRuntimeSelection* selection, const ObjectArray& objects, VornEngine::Object* activeObject) = 0;
  // Removes the objects from every selection record; works also while disabled or replaying.
  virtual void EraseFromSelection(const ObjectArray& objects) = 0;
  // Select on the editor's own selection.
  virtual void Select(const ObjectArray& objects, VornEngine::Object* activeObject) = 0;
  virtual void RaiseRefreshSelection() = 0;

  // ---- Object records ----
  // Soft deletion: undo restores the objects; they are destroyed for real when the record leaves the history
  // while they are still deleted.
  virtual void RegisterCreatedObjects(const ExposeToEditorArray& objects, UndoAction afterRedo = {},
                                      UndoAction afterUndo = {}) = 0;
  virtual void DestroyObjects(const ExposeToEditorArray& objects, UndoAction afterRedo = {},
                              UndoAction afterUndo = {}) = 0;

  // ---- Value records (fields and properties through the type registry) ----
  // Records the member's current value: undo and redo both put it back to that value.
  virtual void RecordValue(const ::Reflection::Value& target, const ::Reflection::MemberInfo* member,
                           UndoAction afterRedo = {}, UndoAction afterUndo = {}) = 0;
  virtual void RecordValue(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                           const ::Reflection::MemberInfo* member, UndoAction afterRedo = {},
                           UndoAction afterUndo = {}) = 0;
  // Captures the value before a change; EndRecordValue records the change since then. A value that ends as it
  // began records nothing, so a gesture that changed nothing leaves the history, redo steps included, alone.
  virtual void BeginRecordValue(const ::Reflection::Value& target, const ::Reflection::MemberInfo* member) = 0;
  virtual void BeginRecordValue(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                                const ::Reflection::MemberInfo* member) = 0;
  virtual void EndRecordValue(const ::Reflection::Value& target, const ::Reflection::MemberInfo* member,
                              UndoAction afterRedo = {}, UndoAction afterUndo = {}) = 0;
  virtual void EndRecordValue(const ::Reflection::Value& target, const ::Reflection::Value& accessor,
                              const ::Reflection::MemberInfo* member, TargetErasedCallback targetErased,
                              UndoAction afterRedo = {}, UndoAction afterUndo = {}) = 0;

  // ---- Transform records ----
  // A Begin record restores its state on undo, an End record on redo: a group holding both undoes to the state
  // before the change and redoes to the state after it.
  virtual void BeginRecordTransform(VornEngine::Transform* transform, TransformCallback afterUndo = {}) = 0;
  virtual void EndRecordTransform(VornEngine::Transform* transform, TransformCallback afterRedo = {}) = 0;
  virtual void EndRecordTransform(VornEngine::Transform* transform, TransformCallback afterRedo,
                                  TransformCallback afterUndo) = 0;
  // With the place in the hierarchy as well.
  virtual void BeginRecordTransform(VornEngine::Transform* transform, VornEngine::Transform* parent, int siblingIndex,
                                    TransformCallback afterUndo = {}) = 0;
  virtual void EndRecordTransform(VornEngine::Transform* transform, VornEngine::Transform* parent, int siblingIndex,
                                  TransformCallback afterRedo = {}) = 0;

  // ---- Component records ----
  virtual void AddComponent(ExposeToEditor* marker, std::type_index type) = 0;
  // The required component types first, each its own record.
  virtual void AddComponentWithRequirements(ExposeToEditor* marker, std::type_index type) = 0;
  // Keeps the given members' values (none given: the serializable ones) so that undo brings a copy back.
  virtual void DestroyComponent(VornEngine::Component* component, const MemberInfoArray& members = {}) = 0;
};

}  // namespace Arbelt::QvCommon
