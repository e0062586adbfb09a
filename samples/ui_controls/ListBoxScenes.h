#pragma once
// The list box demos' example scenes.

namespace Tavrin::Samples {

// The scene's root objects in a list box, named in their rows; removing rows destroys them, drops move them.
void BuildListBoxScene();

// 21 numbered items of a view model bound to a virtualizing list box, its selection bound back through an adapter.
void BuildVirtualizingListBoxScene();

}  // namespace Tavrin::Samples
