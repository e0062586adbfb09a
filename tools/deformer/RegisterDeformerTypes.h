#pragma once

namespace Arbelt::Spline3 {

// Registers the curve layer's and the mesh deformer's types. Starts the libraries it links first; calling it again
// does nothing.
void RegisterDeformerTypes();

}  // namespace Arbelt::Spline3
