/*
 * Picks between two focus modes; Default has the value of Selected.
 */
#pragma once

namespace Arbelt::QvHandles {

enum class FocusMode : int { Selected = 0, AllActive = 1, Default = Selected };

}  // namespace Arbelt::QvHandles
