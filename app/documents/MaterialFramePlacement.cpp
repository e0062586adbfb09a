#include "app/documents/MaterialFramePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavrin {

namespace {

using VornEngine::Rect;

// The room is cut into square cells of this many of its units a side, each free or taken by an obstacle; a place is a
// run of free cells. About 200 cells across a screen keeps a layout to a fraction of a millisecond.
constexpr int kCellsAcross = 240;
// Scales tried between 1 and the least readable one.
constexpr float kScaleStep = 0.02f;

float Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin());
  const float h = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
  return w > 0 && h > 0 ? w * h : 0;
}

class FreeCells {
 public:
  FreeCells(const Rect& room, const std::vector<Rect>& obstacles, float gap)
      : m_room(room), m_cell(std::max(room.width, room.height) / kCellsAcross) {
    m_nx = std::max(0, static_cast<int>(std::floor(room.width / m_cell)));
    m_ny = std::max(0, static_cast<int>(std::floor(room.height / m_cell)));
    std::vector<int> taken(static_cast<std::size_t>(m_nx) * m_ny, 0);
    for (const Rect& o : obstacles) {
      const int x0 = std::max(0, static_cast<int>(std::floor((o.XMin() - gap - room.XMin()) / m_cell)));
      const int x1 = std::min(m_nx, static_cast<int>(std::ceil((o.XMax() + gap - room.XMin()) / m_cell)));
      const int y0 = std::max(0, static_cast<int>(std::floor((o.YMin() - gap - room.YMin()) / m_cell)));
      const int y1 = std::min(m_ny, static_cast<int>(std::ceil((o.YMax() + gap - room.YMin()) / m_cell)));
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) taken[Index(x, y)] = 1;
      }
    }
    // Sums of taken cells below and left of each corner, so a run's count takes four reads.
    m_sums.assign(static_cast<std::size_t>(m_nx + 1) * (m_ny + 1), 0);
    for (int y = 0; y < m_ny; ++y) {
      for (int x = 0; x < m_nx; ++x) {
        Sum(x + 1, y + 1) = taken[Index(x, y)] + Sum(x, y + 1) + Sum(x + 1, y) - Sum(x, y);
      }
    }
  }

  int Across() const { return m_nx; }
  int Up() const { return m_ny; }
  bool Free(int x, int y, int w, int h) const {
    return Sum(x + w, y + h) - Sum(x, y + h) - Sum(x + w, y) + Sum(x, y) == 0;
  }
  int CellsFor(float length) const { return static_cast<int>(std::ceil(length / m_cell - 1e-3f)); }
  Rect At(int x, int y, int w, int h) const {
    return Rect(m_room.XMin() + x * m_cell, m_room.YMin() + y * m_cell, w * m_cell, h * m_cell);
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_nx + x; }
  int& Sum(int x, int y) { return m_sums[static_cast<std::size_t>(y) * (m_nx + 1) + x]; }
  int Sum(int x, int y) const { return m_sums[static_cast<std::size_t>(y) * (m_nx + 1) + x]; }

  Rect m_room;
  float m_cell;
  int m_nx = 0, m_ny = 0;
  std::vector<int> m_sums;
};

// The middle half of the room each way, where the model stands.
Rect Middle(const Rect& room) {
  return Rect(room.XMin() + room.width / 4, room.YMin() + room.height / 4, room.width / 2, room.height / 2);
}

}  // namespace

MaterialFramePlacement PlaceMaterialFrame(const Rect& room, const std::vector<Rect>& obstacles,
                                          VornEngine::Vector2 built, float leastScale, float gap) {
  MaterialFramePlacement placement;
  if (!(room.width > 0) || !(room.height > 0) || !(built.x > 0) || !(built.y > 0)) return placement;
  const FreeCells cells(room, obstacles, gap);
  const Rect middle = Middle(room);
  const float least = std::isfinite(leastScale) && leastScale > 0 ? leastScale : 1;
  std::vector<float> scales;
  if (least >= 1) {
    scales.push_back(least);
  } else {
    for (float s = 1; s > least; s -= kScaleStep) scales.push_back(s);
    scales.push_back(least);
  }
  // The first scale with a free place; of its places the one covering least of the middle, then the one nearest the
  // room's right and top (beside the tool column, away from the bottom toolbar).
  for (float scale : scales) {
    const int w = cells.CellsFor(built.x * scale), h = cells.CellsFor(built.y * scale);
    if (w > cells.Across() || h > cells.Up()) continue;
    float bestCover = std::numeric_limits<float>::max();
    for (int x = cells.Across() - w; x >= 0; --x) {
      for (int y = cells.Up() - h; y >= 0; --y) {
        if (!cells.Free(x, y, w, h)) continue;
        const Rect at = cells.At(x, y, w, h);
        const float cover = Overlap(at, middle);
        if (cover < bestCover - 1e-3f) {
          bestCover = cover;
          // Flush with the free place's right and top cell edges, at the frame's exact size.
          placement.area = Rect(at.XMax() - built.x * scale, at.YMax() - built.y * scale, built.x * scale,
                                built.y * scale);
        }
      }
    }
    if (bestCover < std::numeric_limits<float>::max()) {
      placement.scale = scale;
      placement.found = true;
      return placement;
    }
  }
  // Nowhere whole: the largest free rectangle (counting no more width or height than the frame needs), for the
  // content to scroll in. Row by row, each column's run of free cells down from the row, widened while its
  // neighbours' runs are as long.
  const float needX = built.x * least, needY = built.y * least;
  float bestArea = 0;
  std::vector<int> runs(static_cast<std::size_t>(cells.Across()), 0);
  for (int y = 0; y < cells.Up(); ++y) {
    for (int x = 0; x < cells.Across(); ++x) runs[x] = cells.Free(x, y, 1, 1) ? runs[x] + 1 : 0;
    for (int x = 0; x < cells.Across(); ++x) {
      const int h = runs[x];
      if (h == 0) continue;
      int left = x, right = x + 1;
      while (left > 0 && runs[left - 1] >= h) --left;
      while (right < cells.Across() && runs[right] >= h) ++right;
      const Rect at = cells.At(left, y - h + 1, right - left, h);
      const float w = std::min(at.width, needX), ht = std::min(at.height, needY);
      if (w * ht > bestArea + 1e-3f) {
        bestArea = w * ht;
        placement.area = Rect(at.XMax() - w, at.YMax() - ht, w, ht);
      }
    }
  }
  placement.scale = least;
  placement.whole = false;
  placement.found = bestArea > 0;
  return placement;
}

}  // namespace Tavrin
