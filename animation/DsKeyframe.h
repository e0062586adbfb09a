#pragma once
// A row and a keyframe of the dopesheet model. A row's curve belongs to its animated property; the model only
// writes the row's keyframes into it. A keyframe knows its row weakly and a row its parent weakly, so rows and
// keyframes form no ownership cycle: the model owns both.

#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"

namespace Arbelt::DaRevadi {

class DsKeyframe;

class DsRow {
 public:
  int Index = 0;
  int VisibleIndex = -1;
  std::vector<std::shared_ptr<DsKeyframe>> Keyframes;
  std::vector<std::shared_ptr<DsKeyframe>> SelectedKeyframes;
  bool IsVisible = true;
  std::weak_ptr<DsRow> Parent;
  // Absent (empty) until the first child is added and again once the last one is removed.
  std::vector<std::shared_ptr<DsRow>> Children;
  std::shared_ptr<VornEngine::AnimationCurve> Curve;

  // Writes the row's keyframes, unselected then selected, stably sorted by column, as keys at col / frameRate with
  // flat tangents; each keyframe learns its key's index. Without a curve nothing happens.
  void RefreshCurve(int frameRate);
};

class DsKeyframe {
 public:
  DsKeyframe(const std::shared_ptr<DsRow>& row, int col, float value) : Col(col), m_row(row), m_value(value) {}

  std::shared_ptr<DsRow> Row() const { return m_row.lock(); }
  void SetRow(const std::shared_ptr<DsRow>& row) { m_row = row; }

  int Col = 0;
  // The position of this keyframe's key in the row curve; -1 until the curve was rebuilt.
  int Index = -1;

  float Value() const { return m_value; }
  // Also rewrites the value of this keyframe's curve key (time and tangents kept) once the curve was built.
  void SetValue(float value);

 private:
  std::weak_ptr<DsRow> m_row;
  float m_value = 0;
};

}  // namespace Arbelt::DaRevadi
