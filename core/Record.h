#pragma once
// One undoable step: its own undo and redo callbacks (each reports whether applying changed anything), a purge
// callback run once when the step leaves the history, and an erase callback that rewrites references to a replaced
// or destroyed object (reporting whether the step no longer refers to anything).

#include <any>
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Arbelt::QvCommon {

class Record;

using UndoRedoCallback = std::function<bool(Record& record)>;
using PurgeCallback = std::function<void(Record& record)>;
using EraseReferenceCallback =
    std::function<bool(Record& record, VornEngine::Object* oldReference, VornEngine::Object* newReference)>;
using RuntimeUndoEventHandler = VornEngine::Event<>;

class Record {
 public:
  // Missing redo or undo callbacks throw ArgumentNullException naming "redoCallback" or "undoCallback".
  Record(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
         UndoRedoCallback undoCallback, PurgeCallback purgeCallback, EraseReferenceCallback eraseCallback);

  // ---- States ----
  const std::any& OldState() const { return m_oldState; }
  void SetOldState(std::any value) { m_oldState = std::move(value); }
  const std::any& NewState() const { return m_newState; }
  void SetNewState(std::any value) { m_newState = std::move(value); }
  const std::any& Target() const { return m_target; }
  void SetTarget(std::any value) { m_target = std::move(value); }

  // ---- Replay ----
  bool Undo() { return m_undoCallback(*this); }
  bool Redo() { return m_redoCallback(*this); }
  void Purge() {
    if (m_purgeCallback) m_purgeCallback(*this);
  }
  // False when the record has no erase callback: such a record never lets its group be dropped.
  bool Erase(VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    return m_eraseCallback && m_eraseCallback(*this, oldReference, newReference);
  }

 private:
  std::any m_oldState;
  std::any m_newState;
  std::any m_target;
  UndoRedoCallback m_redoCallback;
  UndoRedoCallback m_undoCallback;
  PurgeCallback m_purgeCallback;
  EraseReferenceCallback m_eraseCallback;
};

}  // namespace Arbelt::QvCommon
