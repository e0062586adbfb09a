#pragma once

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::UIControls {

// Rebuilds the layout of every layout group on or below the object at once, inactive ones left out.
void RebuildLayoutGroups(VornEngine::SceneObject& root);

}  // namespace Arbelt::UIControls
