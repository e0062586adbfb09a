#pragma once
// The editor's undo service: every editing action is one group of records; undo and redo apply whole groups.

#include <any>
#include <memory>

#include "core/IRuntimeSelection.h"
#include "core/Record.h"

namespace Arbelt::QvCommon {

class IRuntimeUndo {
 public:
  virtual ~IRuntimeUndo() = default;

  // ---- Events ----
  virtual RuntimeUndoEventHandler& RefreshSelection() = 0;
  virtual RuntimeUndoEventHandler& BeforeUndo() = 0;
  virtual RuntimeUndoEventHandler& UndoCompleted() = 0;
  virtual RuntimeUndoEventHandler& BeforeRedo() = 0;
  virtual RuntimeUndoEventHandler& RedoCompleted() = 0;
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
};

}  // namespace Arbelt::QvCommon
