#pragma once
// The tree view demos' example scenes.

namespace Tavrin::Samples {

// The scene hierarchy in a tree view, with an element outside it that drags new objects into it.
void BuildTreeViewScene();

}  // namespace Tavrin::Samples
