/*
 * Builds an undo step by moving the states and callbacks in and rejecting a step that could not be
 * replayed.
 */
#include "core/Record.h"

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

Record::Record(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
               UndoRedoCallback undoCallback, PurgeCallback purgeCallback, EraseReferenceCallback eraseCallback)
    : m_oldState(std::move(oldState)),
      m_newState(std::move(newState)),
      m_target(std::move(target)),
      m_redoCallback(std::move(redoCallback)),
      m_undoCallback(std::move(undoCallback)),
      m_purgeCallback(std::move(purgeCallback)),
      m_eraseCallback(std::move(eraseCallback)) {
  // The members are tested because the parameters have been moved from. The purge and erase
  // callbacks may be empty, since Purge and Erase check for that themselves.
  if (!m_redoCallback) throw VornEngine::ArgumentNullException("Value cannot be null.", "redoCallback");
  if (!m_undoCallback) throw VornEngine::ArgumentNullException("Value cannot be null.", "undoCallback");
}

}  // namespace Arbelt::QvCommon
