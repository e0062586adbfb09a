#pragma once
// When a stored listener call runs. Both "on" states run in the app, which has no editing mode of its own. The
// numbers are stored in saved scenes and never change.

namespace VornEngine::UI {

enum class VornEventCallState {
  Off = 0,
  EditorAndRuntime = 1,
  RuntimeOnly = 2,
};

}  // namespace VornEngine::UI
