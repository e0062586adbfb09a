#pragma once
// The one undo step of a brush stroke. The brush hands over the write of the state after the stroke (redo) and of
// the state before it (undo), each holding its snapshot; the step owns them from then on. While undo is off or
// replaying no step is made and the snapshots are dropped.

#include <functional>
#include <memory>
#include <utility>

#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/TerrainDataExt.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvTerrain {

using StrokeWrite = std::function<void(VornEngine::Terrain&)>;

// Redo and undo do nothing on a terrain that is gone or has lost its data (with a warning) and still count as done,
// so the history moves on past them.
void RecordStroke(QvCommon::IQvE* editor, VornEngine::Terrain& terrain, StrokeWrite redo, StrokeWrite undo);

// The step of a stroke whose before and after states are written back by the same write.
template <class State, class Write>
void RecordStroke(QvCommon::IQvE* editor, VornEngine::Terrain& terrain, State before, State after, Write write) {
  auto old = std::make_shared<const State>(std::move(before));
  auto now = std::make_shared<const State>(std::move(after));
  RecordStroke(
      editor, terrain, [now, write](VornEngine::Terrain& t) { write(t, *now); },
      [old, write](VornEngine::Terrain& t) { write(t, *old); });
}

// What a brush edits, read whole when its stroke begins and recorded against the state when it ends. A brush whose
// edits the collider's copy without holes must follow refreshes that copy at the end and after every redo and undo.
template <class State>
class StrokeSnapshot {
 public:
  using Read = std::function<State(const VornEngine::TerrainData&)>;
  using Write = std::function<void(VornEngine::Terrain&, const State&)>;

  StrokeSnapshot(Read read, Write write, bool refreshesCollider)
      : m_read(std::move(read)), m_write(std::move(write)), m_refreshesCollider(refreshesCollider) {}

  void Take(const VornEngine::TerrainData* data) { m_before = data ? m_read(*data) : State{}; }

  // Hands the snapshot to the step (none without terrain or data) and keeps nothing.
  void Record(QvCommon::IQvE* editor, VornEngine::Terrain* terrain) {
    State before = std::exchange(m_before, State{});
    if (!terrain) return;
    if (m_refreshesCollider) TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
    const VornEngine::TerrainData* data = terrain->TerrainData();
    if (!data) return;
    RecordStroke(editor, *terrain, std::move(before), m_read(*data),
                 [write = m_write, refresh = m_refreshesCollider](VornEngine::Terrain& t, const State& state) {
                   write(t, state);
                   if (refresh) TerrainDataExt::TerrainColliderWithoutHoles(t);
                 });
  }

 private:
  Read m_read;
  Write m_write;
  bool m_refreshesCollider;
  State m_before{};
};

}  // namespace Arbelt::QvTerrain
