/*
 * A two-way switch held as an int, Off being zero.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class SnapToMode : int { Off = 0, On = 1 };

}  // namespace Arbelt::QvCommon
