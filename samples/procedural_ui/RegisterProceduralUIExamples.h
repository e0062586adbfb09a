#pragma once
// The procedural-UI examples' types, with the attributes that lay them out, and their dish pictures.

namespace Tavrin::Samples {

// Starts the view models, then registers the example types (once a process) and the three dish sprites (again on
// every call: a test's set-up clears the resources).
void RegisterProceduralUIExamples();

}  // namespace Tavrin::Samples
