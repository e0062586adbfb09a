#pragma once
// The terrain sample's scene.

namespace Tavrin::Samples {

// A terrain made as the editor makes one, given hills, a rock layer on their tops, a hole and a grove of trees, seen
// from above its edge in the light of a sun.
void BuildTerrainScene();

}  // namespace Tavrin::Samples
