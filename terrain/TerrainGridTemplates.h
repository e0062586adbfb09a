#pragma once
// Builds the grid tool in code, since the program holds no scene data:
//
//   "TerrainGridTool" (TerrainGridTool; the handle selection's CustomSelectionComponent too when none is served)
//     with its templates: a grid handle (a 1.5-unit cube drawn with the handle shape shader, a box collider, exposed
//     to the editor so the scene windows pick it) and a position handle.
//   the Grid page (TerrainGridEditor): "Settings" (the editors map's rows for the X and Z spacing and the z test,
//   shown at a finger's size) over "CommandsList" (the commands, 48-unit rows), and "CutHoles" (a hint with the
//   buttons "Apply" and "Cancel", hidden) in the list's place.

namespace VornEngine {
class Transform;
namespace UI {
class RectTransform;
}  // namespace UI
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class TerrainGridEditor;
class TerrainGridTool;

class TerrainGridTemplates {
 public:
  TerrainGridTemplates() = delete;

  // The tool on an object of its own under the parent (none: the scene's root), its templates set before it
  // starts.
  static TerrainGridTool* CreateGridTool(VornEngine::Transform* parent = nullptr);
  // The page's parts under the page, the texts through the localization service when one is served.
  static TerrainGridEditor* BuildPage(VornEngine::UI::RectTransform& page);
};

}  // namespace Arbelt::QvTerrain
