/*
 * Defines the neutral unwrap as a coroutine that suspends once.
 */
#include "mesh_editors/base/PKBaseEditor.h"

namespace Arbelt::PlykitIntegration {

VornEngine::Routine PKBaseEditor::UVSmartUnwrap(float, float, UnwrapProgress) { co_yield nullptr; }

}  // namespace Arbelt::PlykitIntegration
