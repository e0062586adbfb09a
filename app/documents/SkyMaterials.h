#pragma once
// The skies the render workspace offers, made in code at start: the plain sky drawn while the document's sky values
// do not apply, then one per sky type (single colour, two- and three-colour gradients, four pictures).

#include <vector>

namespace VornEngine {
class Material;
}  // namespace VornEngine

namespace Tavrin {

// Eight new materials in that order, on the graphics layer's sky shaders. The picture skies' panoramas are drawn
// here rather than shipped, so the app carries no image data for them.
std::vector<VornEngine::Material*> SkyMaterials();

}  // namespace Tavrin
