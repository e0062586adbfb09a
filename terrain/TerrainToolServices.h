#pragma once
// The services of the terrain tools that the terrain window looks for: the grid tool, the area tool, the renderer of
// the cut-out masks and the area tool's projector. Each tool registers its own in IOC; a window that finds none
// hides that tool's tab.

namespace Arbelt::QvTerrain {

class ITerrainGridTool {
 public:
  virtual ~ITerrainGridTool() = default;
};

class ITerrainAreaTool {
 public:
  virtual ~ITerrainAreaTool() = default;
};

class ITerrainCutoutMaskRenderer {
 public:
  virtual ~ITerrainCutoutMaskRenderer() = default;
};

class ITerrainAreaProjector {
 public:
  virtual ~ITerrainAreaProjector() = default;
};

}  // namespace Arbelt::QvTerrain
