#pragma once
// What the toolbar's pivot toggles mean, for the tools panel and the tools view model alike: the rotation toggle is
// on for Global (LocalObject reads off) and switching it off chooses Local; the mode toggle is on for Center and
// switching it off chooses Pivot.

#include "core/RuntimePivotMode.h"
#include "core/RuntimePivotRotation.h"

namespace Arbelt::DaRevadi::ToolbarRules {

inline bool IsPivotRotationOn(QvCommon::RuntimePivotRotation rotation) {
  return rotation == QvCommon::RuntimePivotRotation::Global;
}
inline QvCommon::RuntimePivotRotation PivotRotationFor(bool on) {
  return on ? QvCommon::RuntimePivotRotation::Global : QvCommon::RuntimePivotRotation::Local;
}
inline bool IsPivotModeOn(QvCommon::RuntimePivotMode mode) { return mode == QvCommon::RuntimePivotMode::Center; }
inline QvCommon::RuntimePivotMode PivotModeFor(bool on) {
  return on ? QvCommon::RuntimePivotMode::Center : QvCommon::RuntimePivotMode::Pivot;
}

}  // namespace Arbelt::DaRevadi::ToolbarRules
