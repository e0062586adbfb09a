#pragma once
// The editor examples' types.

namespace Tavrin::Samples {

// Starts the editor shell, then registers the examples' own components; calling it again does nothing.
void RegisterEditorExamples();

}  // namespace Tavrin::Samples
