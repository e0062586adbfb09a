/*
 * Tools the editor can hold; RuntimeTools keeps the object behind Custom.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class RuntimeTool : int { None = 0, Move = 1, Rotate = 2, Scale = 3, View = 4, Rect = 5, Custom = 6, Sculpt = 7, Paint = 8, Render = 9 };

}  // namespace Arbelt::QvCommon
