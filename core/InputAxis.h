#pragma once

namespace Arbelt::QvCommon {

// The axes editor code asks IInput for; the numbers are fixed.
enum class InputAxis { X = 0, Y = 1, Z = 2, Horizontal = 3, Vertical = 4 };

}  // namespace Arbelt::QvCommon
