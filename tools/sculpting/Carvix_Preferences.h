#pragma once
// The sculpting package's fixed preferences, read by the worker's global stroke list and by every model when it
// first runs.

namespace Carvix {

struct Carvix_Preferences {
  // Cap of the worker's global stroke list and of each model's own history.
  static constexpr int pref_MaxHistoryRecords = 10;
  static constexpr bool pref_RecalculateNormalsAsDefault = true;
  static constexpr bool pref_RecalculateNormalsOptimized = true;
  static constexpr bool pref_CreateNewReferenceAsDefault = false;
};

}  // namespace Carvix
