/*
 * Holds the rows and keyframes of the dopesheet, with unselected and selected keyframes in
 * separate stores. Each store has a flat list, a map from cell key to keyframe and a list in every
 * row, and a keyframe changes store by passing through Move. Cell keys are built from the row
 * index and the column count, so a change to either makes the maps stale until RefreshDictionaries
 * runs. Methods that add or move keyframes check the whole batch first and throw with nothing
 * changed.
 */
#include "animation/DsAnimationClip.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/engine/Exceptions.h"

namespace Arbelt::DaRevadi {
namespace {

using KeyframePtr = DsAnimationClip::KeyframePtr;

void Erase(std::vector<KeyframePtr>& list, const KeyframePtr& keyframe) {
  auto it = std::find(list.begin(), list.end(), keyframe);
  if (it != list.end()) list.erase(it);
}

KeyframePtr Find(const std::unordered_map<std::int64_t, KeyframePtr>& map, std::int64_t key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

[[noreturn]] void ThrowTaken(const DsKeyframe& keyframe) {
  const auto row = keyframe.Row();
  throw VornEngine::ArgumentException("A keyframe already occupies the cell at row " +
                                      std::to_string(row ? row->Index : -1) + ", column " +
                                      std::to_string(keyframe.Col));
}

}  // namespace

// Samples run from 0 to samplesCount inclusive, hence the extra column: 60 samples need 61
// columns.
DsAnimationClip::DsAnimationClip(int samplesCount, int frameRate)
    : m_colsCount(samplesCount + 1), m_frameRate(frameRate) {}

// Numbers the cells row by row: with 61 columns, row 2, column 5 is 5 + 2 * 61 = 127. Keys are
// unique only while columns stay below m_colsCount; column 61 of row 0 would share key 61 with
// column 0 of row 1. The product is taken in 64 bits so that it cannot overflow an int.
std::int64_t DsAnimationClip::Key(int row, int col) const {
  return col + static_cast<std::int64_t>(row) * m_colsCount;
}

// A keyframe whose row is gone counts as lying in row 0.
std::int64_t DsAnimationClip::Key(const DsKeyframe& keyframe) const {
  const auto row = keyframe.Row();
  return Key(row ? row->Index : 0, keyframe.Col);
}

DsAnimationClip::RowPtr DsAnimationClip::GetRowByVisibleIndex(int visibleIndex) const {
  auto it = m_visibleIndexToRow.find(visibleIndex);
  return it == m_visibleIndexToRow.end() ? nullptr : it->second;
}

bool DsAnimationClip::IsSelected(int row, int col) const { return m_selectedKfDictionary.contains(Key(row, col)); }

bool DsAnimationClip::HasKeyframe(int row, int col) const {
  return m_kfDictionary.contains(Key(row, col)) || IsSelected(row, col);
}

// Finds unselected keyframes only; a selected one on the cell gives null here, while HasKeyframe
// looks in both maps.
KeyframePtr DsAnimationClip::GetKeyframe(int row, int col) const { return Find(m_kfDictionary, Key(row, col)); }

KeyframePtr DsAnimationClip::GetSelectedKeyframe(int row, int col) const {
  return Find(m_selectedKfDictionary, Key(row, col));
}

// Only unselected keyframes, and others in the same batch, count as occupying a cell. The columns
// must already fit the clip, so ResizeClip belongs before this call.
void DsAnimationClip::AddKeyframes(const std::vector<KeyframePtr>& keyframes) {
  std::unordered_set<std::int64_t> keys;
  for (const auto& keyframe : keyframes) {
    const std::int64_t key = Key(*keyframe);
    if (m_kfDictionary.contains(key) || !keys.insert(key).second) ThrowTaken(*keyframe);
  }
  for (const auto& keyframe : keyframes) {
    m_kfDictionary.emplace(Key(*keyframe), keyframe);
    m_keyframes.push_back(keyframe);
    if (auto row = keyframe->Row()) row->Keyframes.push_back(keyframe);
    m_lastSample = std::max(m_lastSample, keyframe->Col);
    m_firstSample = std::min(m_firstSample, keyframe->Col);
  }
}

// Matches by cell, not by pointer, so the keyframe removed may be another object than the one
// given. With all set, a selected keyframe goes too, but only where the cell has no unselected
// one. Empty cells are skipped, and the first and last sample stay as they were until the next
// refresh.
void DsAnimationClip::RemoveKeyframes(bool all, const std::vector<KeyframePtr>& keyframes) {
  for (const auto& given : keyframes) {
    const std::int64_t key = Key(*given);
    if (auto found = Find(m_kfDictionary, key)) {
      m_kfDictionary.erase(key);
      Erase(m_keyframes, found);
      if (auto row = found->Row()) Erase(row->Keyframes, found);
    } else if (all) {
      if (auto selected = Find(m_selectedKfDictionary, key)) {
        m_selectedKfDictionary.erase(key);
        Erase(m_selectedKeyframes, selected);
        if (auto row = selected->Row()) Erase(row->SelectedKeyframes, selected);
      }
    }
  }
}

void DsAnimationClip::SelectKeyframes(const std::vector<KeyframePtr>& keyframes) {
  // The whole selection is planned first, so that a taken key found on the way throws before anything moved.
  std::vector<std::pair<std::int64_t, KeyframePtr>> moves;
  std::unordered_set<const DsKeyframe*> planned;
  // Plans a keyframe at most once and returns null for an empty cell or one already planned, which
  // also ends the recursion below.
  auto take = [&](std::int64_t key) -> KeyframePtr {
    auto found = Find(m_kfDictionary, key);
    if (!found || !planned.insert(found.get()).second) return nullptr;
    moves.emplace_back(key, found);
    return found;
  };
  // Selection spreads up to all ancestors and down to all descendants in the same column, but not
  // to siblings. If row 0 has children 1 to 3, selecting row 2 also takes row 0, while selecting
  // row 0 takes all four.
  auto select = [&](auto& self, const DsKeyframe& given) -> void {
    const auto found = take(Key(given));
    if (!found) return;
    const auto row = found->Row();
    if (!row) return;
    for (auto parent = row->Parent.lock(); parent; parent = parent->Parent.lock()) take(Key(parent->Index, found->Col));
    std::vector<KeyframePtr> children;
    for (const auto& child : row->Children) {
      auto keyframe = Find(m_kfDictionary, Key(child->Index, found->Col));
      if (keyframe && !planned.contains(keyframe.get())) children.push_back(keyframe);
    }
    for (const auto& child : children) self(self, *child);
  };
  for (const auto& keyframe : keyframes) select(select, *keyframe);
  Move(moves, true);
}

void DsAnimationClip::UnselectKeyframes(const std::vector<KeyframePtr>& keyframes) {
  std::vector<std::pair<std::int64_t, KeyframePtr>> moves;
  std::unordered_set<const DsKeyframe*> planned;
  for (const auto& given : keyframes) {
    const std::int64_t key = Key(*given);
    auto found = Find(m_selectedKfDictionary, key);
    if (found && planned.insert(found.get()).second) moves.emplace_back(key, found);
  }
  Move(moves, false);
}

// Each pair holds the key under which the keyframe is stored now. The target key is computed
// afresh from its row and column, so the two differ if the keyframe was moved since the maps were
// last built.
void DsAnimationClip::Move(const std::vector<std::pair<std::int64_t, KeyframePtr>>& moves, bool select) {
  Map& from = select ? m_kfDictionary : m_selectedKfDictionary;
  Map& to = select ? m_selectedKfDictionary : m_kfDictionary;
  std::vector<KeyframePtr>& fromList = select ? m_keyframes : m_selectedKeyframes;
  std::vector<KeyframePtr>& toList = select ? m_selectedKeyframes : m_keyframes;
  std::unordered_set<std::int64_t> keys;
  for (const auto& [key, keyframe] : moves) {
    const std::int64_t target = Key(*keyframe);
    if (to.contains(target) || !keys.insert(target).second) ThrowTaken(*keyframe);
  }
  for (const auto& [key, keyframe] : moves) {
    // Must use the stored key; the keyframe's current one could miss the entry or hit another.
    from.erase(key);
    Erase(fromList, keyframe);
    to.emplace(Key(*keyframe), keyframe);
    toList.push_back(keyframe);
    if (auto row = keyframe->Row()) {
      Erase(select ? row->Keyframes : row->SelectedKeyframes, keyframe);
      (select ? row->SelectedKeyframes : row->Keyframes).push_back(keyframe);
    }
  }
}

// Drops the selected keyframes from the clip altogether; UnselectKeyframes is the one that puts
// them back among the unselected.
void DsAnimationClip::ClearSelectedKeyframes() {
  m_selectedKeyframes.clear();
  m_selectedKfDictionary.clear();
  for (const auto& row : m_rows) row->SelectedKeyframes.clear();
}

const DsAnimationClip::RowPtr& DsAnimationClip::RowAt(int row, const char* paramName) const {
  if (row < 0 || row >= RowsCount())
    throw VornEngine::ArgumentOutOfRangeException("No row at position " + std::to_string(row), paramName);
  return m_rows[static_cast<size_t>(row)];
}

DsAnimationClip::RowPtr DsAnimationClip::AddRow(bool isVisible, int parentIndex, float /*initialValue*/,
                                                std::shared_ptr<VornEngine::AnimationCurve> /*curve*/) {
  // A negative parentIndex makes a top-level row. The pointer is copied because RowAt returns a
  // reference into m_rows, which the push_back below may reallocate.
  const RowPtr parent = parentIndex >= 0 ? RowAt(parentIndex, "parentIndex") : nullptr;
  auto row = std::make_shared<DsRow>();
  row->IsVisible = isVisible;
  // New rows go to the end, so existing indexes, and with them the cell keys, stay valid.
  row->Index = RowsCount();
  m_rows.push_back(row);
  if (parent) {
    row->Parent = parent;
    parent->Children.push_back(row);
  }
  UpdateRowIndexes();
  return row;
}

bool DsAnimationClip::RemoveRow(int index) {
  // The copy keeps the row alive past the erase, for the visibility returned at the end.
  const RowPtr row = RowAt(index, "row");
  if (auto parent = row->Parent.lock()) std::erase(parent->Children, row);
  m_rows.erase(m_rows.begin() + index);
  // Rows below move up by one, so the caller has to refresh the dictionaries before looking up
  // keyframes by cell again.
  UpdateRowIndexes();
  return row->IsVisible;
}

// Changes the count rows after row, never row itself: row 2 with count 3 sets rows 3 to 5 and
// needs at least 6 rows. A count of 0 changes nothing.
void DsAnimationClip::SetVisible(int row, int count, bool isVisible) {
  RowAt(row, "row");
  if (count < 0 || row + count >= RowsCount())
    throw VornEngine::ArgumentOutOfRangeException("The rows to show or hide reach past the last row", "count");
  for (int i = row + 1; i <= row + count; ++i) m_rows[static_cast<size_t>(i)]->IsVisible = isVisible;
  UpdateRowIndexes();
}

void DsAnimationClip::Expand(int row, int count) { SetVisible(row, count, true); }

void DsAnimationClip::Collapse(int row, int count) { SetVisible(row, count, false); }

// Visible rows are numbered without gaps and hidden ones get -1, so visible, hidden, visible
// becomes 0, -1, 1. Must follow every change to the row list or to IsVisible.
void DsAnimationClip::UpdateRowIndexes() {
  m_visibleIndexToRow.clear();
  int visible = 0;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    DsRow& row = *m_rows[i];
    row.Index = static_cast<int>(i);
    if (row.IsVisible) {
      row.VisibleIndex = visible;
      m_visibleIndexToRow.emplace(visible++, m_rows[i]);
    } else {
      row.VisibleIndex = -1;
    }
  }
  m_visibleRowsCount = visible;
}

// Grows the clip to hold the given keyframes and never shrinks it. A wider clip changes the key of
// every cell below row 0: going from 61 to 81 columns moves row 2, column 5 from 127 to 167, hence
// the rebuild of the maps.
void DsAnimationClip::ResizeClip(const std::vector<KeyframePtr>& keyframes) {
  for (const auto& keyframe : keyframes) {
    const auto row = keyframe->Row();
    if (keyframe->Col < m_colsCount && row && row->Index < RowsCount()) continue;
    m_colsCount = std::max(m_colsCount, keyframe->Col + 1);
    RefreshDictionaries();
  }
}

void DsAnimationClip::Refresh(bool dictionaries, bool firstAndLastSample, bool curves) {
  // Has to run before the dictionaries, since it can change m_colsCount and so the keys. Asking
  // for it without dictionaries leaves the maps on the old width.
  if (firstAndLastSample) RefreshFirstAndLastSample();
  if (dictionaries) RefreshDictionaries();
  if (curves) RefreshCurves();
}

void DsAnimationClip::RefreshDictionaries() {
  // Keys can only collide here when a caller left two keyframes on one cell; keep the first rather than fail a
  // refresh halfway with the maps emptied.
  m_kfDictionary.clear();
  m_selectedKfDictionary.clear();
  for (const auto& keyframe : m_keyframes) m_kfDictionary.emplace(Key(*keyframe), keyframe);
  for (const auto& keyframe : m_selectedKeyframes) m_selectedKfDictionary.emplace(Key(*keyframe), keyframe);
}

// Fits the clip to its keyframes, selected or not: columns 10, 25 and 40 give first 10, last 40
// and 41 columns. Without rows the width is kept.
void DsAnimationClip::RefreshFirstAndLastSample() {
  if (m_rows.empty()) {
    m_firstSample = m_lastSample = 0;
    return;
  }
  int first = m_colsCount - 1;
  int last = 0;
  for (const auto* list : {&m_keyframes, &m_selectedKeyframes}) {
    for (const auto& keyframe : *list) {
      last = std::max(last, keyframe->Col);
      first = std::min(first, keyframe->Col);
    }
  }
  m_firstSample = first;
  m_lastSample = last;
  m_colsCount = last + 1;
}

// Raises Modified once after all rows are done, so listeners never see half of the curves
// refreshed.
void DsAnimationClip::RefreshCurves() {
  for (const auto& row : m_rows) row->RefreshCurve(m_frameRate);
  Modified.Raise();
}

void DsAnimationClip::RefreshCurve(int index) {
  RowAt(index, "index")->RefreshCurve(m_frameRate);
  Modified.Raise();
}

// The event carries no row, so listeners learn only that some curve changed.
void DsAnimationClip::RaiseCurveModified(int /*index*/) { Modified.Raise(); }

}  // namespace Arbelt::DaRevadi
