/*
 * Pivot rotation setting held by RuntimeTools, which starts with Local.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class RuntimePivotRotation : int { Local = 0, Global = 1, LocalObject = 2 };

}  // namespace Arbelt::QvCommon
