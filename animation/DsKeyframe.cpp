/*
 * Turns keyframes into curve keys: a row rebuild sorts and writes them all, and a later value
 * change patches just one key through the index the rebuild stored.
 */
#include "animation/DsKeyframe.h"

#include <algorithm>

namespace Arbelt::DaRevadi {

void DsRow::RefreshCurve(int frameRate) {
  if (!Curve) return;
  std::vector<std::shared_ptr<DsKeyframe>> all = Keyframes;
  all.insert(all.end(), SelectedKeyframes.begin(), SelectedKeyframes.end());
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->Col < b->Col; });
  std::vector<VornEngine::Keyframe> keys(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    all[i]->Index = static_cast<int>(i);
    // Column 30 at 60 frames per second becomes a key at 0.5.
    keys[i].time = static_cast<float>(all[i]->Col) / static_cast<float>(frameRate);
    keys[i].value = all[i]->Value();
  }
  Curve->SetKeys(std::move(keys));
}

void DsKeyframe::SetValue(float value) {
  m_value = value;
  if (Index < 0) return;
  const std::shared_ptr<DsRow> row = Row();
  if (!row || !row->Curve) return;
  // The keys are edited in a copy and handed back whole; times and order stay, so the indexes
  // stored by RefreshCurve still fit.
  std::vector<VornEngine::Keyframe> keys = row->Curve->keys();
  // The curve may have been rebuilt elsewhere since: a stale index must not write past its keys.
  if (Index >= static_cast<int>(keys.size())) return;
  keys[static_cast<size_t>(Index)].value = value;
  row->Curve->SetKeys(std::move(keys));
}

}  // namespace Arbelt::DaRevadi
