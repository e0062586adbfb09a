#pragma once

namespace Arbelt::UIControls {

// How a dialog was closed.
enum class DialogResult { None = 0, OK = 1, Cancel = 2, Alt = 3 };

}  // namespace Arbelt::UIControls
