/*
 * Turns brush strokes into edits of the terrain's tree instance list. The press snapshots the list
 * and arms the repeat check, a Paint reads the current list, adds or removes trees by cell and
 * stores the whole list back, and the release records the stroke from the snapshot. The cell
 * lookup is rebuilt in each Paint that gets past the early returns, so no indices carry over
 * between calls.
 */
#include "terrain/TerrainTreesBrush.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/BrushStroke.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/Vector3ToHash.h"

namespace Arbelt::QvTerrain {
namespace {

constexpr float kRepeatDelay = 0.3f;
// Multiplied by the opacity and compared with a random draw: opacity 0.5 gives 0.025, so of 200
// cells inside the shape about 5 are picked in one Paint.
constexpr float kChancePerOpacity = 0.05f;

// The trees of one Paint call: the existing ones are all kept unless the stroke removes them, so trees that share
// a cell are never dropped behind the user's back; only what the stroke adds or removes goes by cell.
class Planting {
 public:
  Planting(std::vector<VornEngine::TreeInstance> trees, const VornEngine::Vector3& size)
      : m_trees(std::move(trees)), m_removed(m_trees.size(), false) {
    for (std::size_t k = 0; k < m_trees.size(); ++k) {
      const VornEngine::Vector3& p = m_trees[k].position;
      // Stored positions are fractions of the terrain size, so 0.25 on a 512-unit side is cell
      // 128. When trees share a cell the first keeps the entry, so Remove takes that one and
      // leaves the others.
      m_cells.try_emplace(Vector3ToHash({p.x * size.x, 0, p.z * size.z}), k);
    }
  }

  bool Holds(const Vector3ToHash& key) const { return m_cells.contains(key); }
  // Expects a free cell: for a held key the lookup would keep its old entry while the tree was
  // still appended.
  void Add(const Vector3ToHash& key, VornEngine::TreeInstance tree) {
    m_cells.emplace(key, m_trees.size());
    m_trees.push_back(std::move(tree));
    m_removed.push_back(false);
  }
  void Remove(const Vector3ToHash& key) {
    const auto cell = m_cells.find(key);
    if (cell == m_cells.end()) return;
    // Only flagged, since erasing from the vector would shift the indices that other cells hold.
    m_removed[cell->second] = true;
    m_cells.erase(cell);
  }
  std::vector<VornEngine::TreeInstance> Trees() && {
    std::vector<VornEngine::TreeInstance> kept;
    kept.reserve(m_trees.size());
    for (std::size_t k = 0; k < m_trees.size(); ++k) {
      if (!m_removed[k]) kept.push_back(std::move(m_trees[k]));
    }
    return kept;
  }

 private:
  std::vector<VornEngine::TreeInstance> m_trees;
  std::vector<bool> m_removed;
  std::unordered_map<Vector3ToHash, std::size_t> m_cells;
};

std::vector<VornEngine::TreeInstance> Trees(const VornEngine::TerrainData& data) { return data.TreeInstances(); }

void WriteTrees(VornEngine::Terrain& terrain, const std::vector<VornEngine::TreeInstance>& trees) {
  TerrainDataExt::SetTreeInstances(terrain, trees, false);
}

}  // namespace

TerrainTreesBrush::TerrainTreesBrush() : m_oldInstances(Trees, WriteTrees, false) { SetBlend(BlendFunction::Add); }

void TerrainTreesBrush::BeginPaint() {
  Brush::BeginPaint();
  m_firstModification = true;
  m_oldInstances.Take(Data());
}

void TerrainTreesBrush::EndPaint() {
  Brush::EndPaint();
  m_oldInstances.Record(m_editor.Get(), Terrain.Get());
}

// The first call of a stroke stores its position and a deadline and lets the paint through. Later
// calls are held back only before that deadline and within 1e-5 units of that point. Neither is
// updated again during the stroke, so after the deadline a still cursor paints on every call.
bool TerrainTreesBrush::Repeats(const VornEngine::Vector3& position) {
  if (std::exchange(m_firstModification, false)) {
    m_pos = position;
    m_nextModificationTime = VornEngine::Time::SinceStart() + kRepeatDelay;
    return false;
  }
  return VornEngine::Time::SinceStart() < m_nextModificationTime && (position - m_pos).SqrMagnitude() < 1e-10f;
}

VornEngine::TreeInstance TerrainTreesBrush::NewTree(float x, float z, const VornEngine::Vector3& size) const {
  VornEngine::TreeInstance tree;
  tree.prototypeIndex = TerrainTreeIndex;
  tree.heightScale = VornEngine::Random::Range(MinHeight, MaxHeight);
  tree.widthScale = LockWidthToHeight ? tree.heightScale : VornEngine::Random::Range(MinWidth, MaxWidth);
  tree.rotation = 0;
  tree.color = VornEngine::Color32(255, 255, 255, 255);
  tree.lightmapColor = VornEngine::Color32(255, 255, 255, 255);
  tree.position = {x / size.x, 0, z / size.z};
  return tree;
}

void TerrainTreesBrush::Paint(const VornEngine::Vector3& position, float value, float opacity) {
  if (TerrainTreeIndex < 0) return;
  VornEngine::Terrain* terrain = Terrain.Get();
  const VornEngine::TerrainData* data = Data();
  if (!data) return;
  // Only planting is throttled; a removal skips the check and leaves its state untouched.
  if (value > 0 && Repeats(position)) return;
  const VornEngine::Vector3 size = data->Size();
  Planting planting(data->TreeInstances(), size);
  const auto act = [&](float x, float z) {
    const Vector3ToHash key({x, 0, z});
    if (value <= 0) {
      planting.Remove(key);
    } else if (!planting.Holds(key)) {
      planting.Add(key, NewTree(x, z, size));
    }
  };

  const VornEngine::Vector2 scale = Scale();
  const BrushCell min = FootprintMin(position, scale);
  const BrushCell max = FootprintMax(position, scale);
  const int rows = max.z - min.z;
  const int columns = max.x - min.x;
  bool changed = false;
  for (int i = 0; i < rows; ++i) {
    const int row = i + std::max(0, -min.z);
    for (int j = 0; j < columns; ++j) {
      const int column = j + std::max(0, -min.x);
      if (Eval(Across(column, columns), Across(row, rows)) <= 0.5f) continue;
      if (VornEngine::Random::Value() >= opacity * kChancePerOpacity) continue;
      act(position.x + static_cast<float>(column - columns / 2), position.z + static_cast<float>(row - rows / 2));
      changed = true;
    }
  }
  // Uses the same cell rule, so planting on an occupied cell adds no second tree.
  if (!changed) act(position.x, position.z);
  TerrainDataExt::SetTreeInstances(*terrain, std::move(planting).Trees(), true);
}

}  // namespace Arbelt::QvTerrain
