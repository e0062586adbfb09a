#pragma once
// The dopesheet's keyframe model: rows of animated properties (group rows directly followed by their children) by
// columns of samples. Every keyframe is either unselected (the unselected list, map and its row's Keyframes) or
// selected (the selected list, map and its row's SelectedKeyframes), looked up by cell in constant time.
//
// A cell key is Col + Row.Index x ColsCount, so both maps are stale after ColsCount or row indexes change until
// RefreshDictionaries runs. Entering a keyframe under a taken key throws ArgumentException naming the cell, and the
// call then changes nothing: a caller's mistake cannot split a keyframe's state.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "animation/DsKeyframe.h"
#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi {

class DsAnimationClip {
 public:
  using KeyframePtr = std::shared_ptr<DsKeyframe>;
  using RowPtr = std::shared_ptr<DsRow>;

  DsAnimationClip(int samplesCount, int frameRate);

  // Raised after row curves were rebuilt.
  VornEngine::Event<> Modified;

  int VisibleRowsCount() const { return m_visibleRowsCount; }
  int ColsCount() const { return m_colsCount; }
  int SamplesCount() const { return m_colsCount - 1; }
  int FrameRate() const { return m_frameRate; }
  // After RefreshFirstAndLastSample on rows without keyframes FirstSample is above LastSample (see the README).
  int FirstSample() const { return m_firstSample; }
  int LastSample() const { return m_lastSample; }
  int RowsCount() const { return static_cast<int>(m_rows.size()); }
  const std::vector<RowPtr>& Rows() const { return m_rows; }
  const std::vector<KeyframePtr>& Keyframes() const { return m_keyframes; }
  const std::vector<KeyframePtr>& SelectedKeyframes() const { return m_selectedKeyframes; }

  // Rows here are row indexes, not visible indexes.
  RowPtr GetRowByVisibleIndex(int visibleIndex) const;
  bool IsSelected(int row, int col) const;
  bool HasKeyframe(int row, int col) const;
  KeyframePtr GetKeyframe(int row, int col) const;
  KeyframePtr GetSelectedKeyframe(int row, int col) const;

  // Adds them unselected; the caller grows the clip first (ResizeClip) for a column at or past ColsCount.
  void AddKeyframes(const std::vector<KeyframePtr>& keyframes);
  // Removes the unselected keyframe under each given one's cell; with all, a selected one there too.
  void RemoveKeyframes(bool all, const std::vector<KeyframePtr>& keyframes);
  // Selects the unselected keyframe under each given cell with the ones at its column in every ancestor and
  // descendant row; a cell without an unselected keyframe is skipped with everything around it.
  void SelectKeyframes(const std::vector<KeyframePtr>& keyframes);
  // Unselects the selected keyframe under each given cell; ancestors and descendants are left as they are.
  void UnselectKeyframes(const std::vector<KeyframePtr>& keyframes);
  // The selected keyframes leave the model.
  void ClearSelectedKeyframes();

  // A parentIndex of -1 gives a top row; the curve is stored on the returned row by the caller.
  RowPtr AddRow(bool isVisible, int parentIndex, float initialValue, std::shared_ptr<VornEngine::AnimationCurve> curve);
  // Returns whether the removed row was visible. Its keyframes are the caller's to remove first; the maps are stale
  // afterwards until RefreshDictionaries.
  bool RemoveRow(int row);
  // Show or hide the count rows after row (whatever their depth). Positions out of range throw and change nothing.
  void Expand(int row, int count);
  void Collapse(int row, int count);
  void UpdateRowIndexes();

  void ResizeClip(const std::vector<KeyframePtr>& keyframes);
  void Refresh(bool dictionaries, bool firstAndLastSample, bool curves);
  void RefreshDictionaries();
  void RefreshFirstAndLastSample();
  void RefreshCurves();
  void RefreshCurve(int index);
  void RaiseCurveModified(int index);

 private:
  using Map = std::unordered_map<std::int64_t, KeyframePtr>;

  std::int64_t Key(int row, int col) const;
  std::int64_t Key(const DsKeyframe& keyframe) const;
  const RowPtr& RowAt(int row, const char* paramName) const;
  void SetVisible(int row, int count, bool isVisible);
  // Moves keyframes between the states as planned by the callers, after checking no target key is taken.
  void Move(const std::vector<std::pair<std::int64_t, KeyframePtr>>& moves, bool select);

  std::unordered_map<int, RowPtr> m_visibleIndexToRow;
  std::vector<RowPtr> m_rows;
  std::vector<KeyframePtr> m_keyframes;
  std::vector<KeyframePtr> m_selectedKeyframes;
  Map m_kfDictionary;
  Map m_selectedKfDictionary;
  int m_visibleRowsCount = 0;
  int m_colsCount = 0;
  int m_frameRate = 0;
  int m_firstSample = 0;
  int m_lastSample = 0;
};

}  // namespace Arbelt::DaRevadi
