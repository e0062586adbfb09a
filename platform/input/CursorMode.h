#pragma once

namespace VornEngine {

// Auto: the system draws the cursor image where it can. ForceSoftware: the image is drawn by the UI, above the
// overlay canvases.
enum class CursorMode { Auto, ForceSoftware };

}  // namespace VornEngine
