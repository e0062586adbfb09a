#pragma once

namespace VornEngine {

// Direct: a finger on the screen itself. Indirect: a touch pad away from the screen. Stylus: a pen.
enum class TouchType { Direct, Indirect, Stylus };

}  // namespace VornEngine
