#pragma once
// The list box demos' example scenes.

namespace Tavrin::Samples {

// The scene's root objects in a list box, named in their rows; removing rows destroys them, drops move them.
void BuildListBoxScene();

}  // namespace Tavrin::Samples
