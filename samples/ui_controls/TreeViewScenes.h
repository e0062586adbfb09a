#pragma once
// The tree view demos' example scenes.

namespace Tavrin::Samples {

// The scene hierarchy in a tree view, with an element outside it that drags new objects into it.
void BuildTreeViewScene();

// The same over a virtualizing tree view, after the demo has created a thousand more root objects.
void BuildVirtualizingTreeViewScene();

// A virtualizing tree view bound to a view model's tree data and selection, each row's label and icon bound to its
// item's name and icon flag.
void BuildVirtualizingTreeViewBoundScene();

// A virtualizing tree view over a demo's own tree of data items, with buttons for the selected items and a text
// filter that shows the matching items as a flat list.
void BuildVirtualizingTreeViewDataItemsScene();

}  // namespace Tavrin::Samples
