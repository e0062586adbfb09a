#pragma once
// Builds the grid tool in code, since the program holds no scene data:
//
//   "TerrainGridTool" (TerrainGridTool; the handle selection's CustomSelectionComponent too when none is served)
//     with its templates: a grid handle (a 1.5-unit cube drawn with the handle shape shader, a box collider, exposed
//     to the editor so the scene windows pick it) and a position handle.

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class TerrainGridTool;

class TerrainGridTemplates {
 public:
  TerrainGridTemplates() = delete;

  // The tool on an object of its own under the parent (none: the scene's root), its templates set before it
  // starts.
  static TerrainGridTool* CreateGridTool(VornEngine::Transform* parent = nullptr);
};

}  // namespace Arbelt::QvTerrain
