#pragma once
// A font built in code for the 3D text tests, box glyphs of known widths, and the children the writers make.

#include <string>
#include <vector>

#include "generators/Font3D.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Testing {

// A template named after its slot: a box glyph width wide (x), 1 tall and 1 deep, with a mesh renderer.
VornEngine::SceneObject* MakeBoxGlyph(const std::string& slot, float width, bool withCollider = false);
// "A" 2 wide, "B" 3 wide, "a" 1 wide, "pound" 4 wide, "space" 0.5 wide (with mesh colliders); the rest empty.
Font3D* MakeTestFont();
// The object's children in child order.
std::vector<VornEngine::SceneObject*> ChildrenOf(VornEngine::SceneObject* parent);

}  // namespace Tavrin::Testing
