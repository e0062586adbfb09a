/*
 * Names the kinds of collection change, each with a fixed number.
 */
#pragma once

namespace Binding {

enum class NotifyCollectionChangedAction { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

}  // namespace Binding
