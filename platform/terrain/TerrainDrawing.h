#pragma once
// Draws every enabled terrain for each camera render: its height field with the splat shader and its trees as
// instances of their prototypes' meshes, at the terrain object's world position (its rotation and scale are left
// out, as the terrain tools assume). The drawing is the running engine's and holds no scene object, so saved
// scenes never see it.

namespace VornEngine {

class Terrain;

class TerrainDrawing {
 public:
  // The drawing's per-engine state; called by RegisterTerrainTypes.
  static void RegisterTypes();
  // A terrain drawn from now on; Hide frees what its drawing built.
  static void Show(Terrain& terrain);
  static void Hide(Terrain& terrain);
};

}  // namespace VornEngine
