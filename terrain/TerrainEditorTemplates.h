#pragma once
// Builds the terrain editor's templates in code, since the program holds no scene data:
//
//   content  "TerrainEditor" (TerrainEditor, stretched) > "Tabs" (a 48-unit row along the top: the toggles
//            "Paint", "Area", "Grid", "Settings" in one group that allows all off), "Pages" (below it) > "Empty",
//            "Paint" > "Tool" (the paint tool selector, a 48-unit row) and "Panels" > one panel per paint tool
//            (named after the tool), "Area", "Grid" (TerrainGridTemplates' page), "Settings"
//   window   "TerrainView" (TerrainView, the content as its template)
//   block    "TerrainComponentEditor" (TerrainComponentEditor) > "Header" > "Icon" > image, "Title";
//            "TerrainEditor" (the content, embedded); "MultiComponentEditingProhibited" (the notice)
//
// The other pages and panels are empty rectangles the tools fill.

namespace Arbelt::QvTerrain {

class TerrainComponentEditor;
class TerrainEditor;
class TerrainInit;
class TerrainView;

class TerrainEditorTemplates {
 public:
  TerrainEditorTemplates() = delete;

  static TerrainEditor* CreateContent();
  static TerrainView* CreateWindow();
  static TerrainComponentEditor* CreateComponentEditor();
  // The extension on an object of its own at the scene's root, its templates set before it starts, with the grid
  // tool on a child; the object is marked as no part of the edited scene, so a new scene keeps it and a save leaves
  // it out.
  static TerrainInit* CreateExtension();
};

}  // namespace Arbelt::QvTerrain
