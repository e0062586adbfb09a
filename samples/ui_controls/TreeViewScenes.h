#pragma once
// The tree view demos' example scenes.

namespace Tavrin::Samples {

// The scene hierarchy in a tree view, with an element outside it that drags new objects into it.
void BuildTreeViewScene();

// The same over a virtualizing tree view, after the demo has created a thousand more root objects.
void BuildVirtualizingTreeViewScene();

}  // namespace Tavrin::Samples
