/*
 * Wraps the two terrain writes of a stroke as undo history callbacks and files them as one record,
 * with the terrain looked up anew at each replay.
 */
#include "terrain/BrushStroke.h"

#include <utility>

#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/terrain/Terrain.h"

namespace Arbelt::QvTerrain {
namespace {

// Holds a reference instead of a raw pointer, because the terrain may be destroyed while the step
// waits in the history.
QvCommon::UndoRedoCallback Step(VornEngine::Ref<VornEngine::Terrain> terrain, StrokeWrite write) {
  return [terrain = std::move(terrain), write = std::move(write)](QvCommon::Record&) {
    VornEngine::Terrain* target = terrain.Get();
    if (!target || !target->TerrainData()) {
      VornEngine::Debug::LogWarning(
          "The terrain of this brush stroke has no terrain data any more; nothing to restore");
      return true;
    }
    write(*target);
    return true;
  };
}

}  // namespace

void RecordStroke(QvCommon::IQvE* editor, VornEngine::Terrain& terrain, StrokeWrite redo, StrokeWrite undo) {
  QvCommon::IRuntimeUndo* history = editor ? editor->Undo() : nullptr;
  // Without a history the writes, and the snapshots they hold, are released on return.
  if (!history) return;
  const VornEngine::Ref<VornEngine::Terrain> target(&terrain);
  history->CreateRecord(Step(target, std::move(redo)), Step(target, std::move(undo)));
}

}  // namespace Arbelt::QvTerrain
