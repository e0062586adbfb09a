/*
 * Pivot setting held by RuntimeTools; Custom goes with its CustomPivotPosition.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class RuntimePivotMode : int { Center = 0, Pivot = 1, Custom = 2 };

}  // namespace Arbelt::QvCommon
