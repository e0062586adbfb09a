#pragma once
// The services of the terrain tools that the terrain window looks for: the grid tool, the area tool, the renderer of
// the cut-out masks and the area tool's projector. Each tool registers its own in IOC; a window that finds none
// hides that tool's tab.

#include <vector>

namespace VornEngine {
class SceneObject;
class TerrainData;
class Texture2D;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class ITerrainGridTool {
 public:
  virtual ~ITerrainGridTool() = default;
};

class ITerrainAreaTool {
 public:
  virtual ~ITerrainAreaTool() = default;
};

// Top-down silhouettes of scene objects: a covered pixel has alpha 1, the background alpha 0.
class ITerrainCutoutMaskRenderer {
 public:
  virtual ~ITerrainCutoutMaskRenderer() = default;
  // The engine layer the picture is taken on; setting it makes the camera see that layer alone.
  virtual int ObjectImageLayer() const = 0;
  virtual void SetObjectImageLayer(int layer) = 0;
  // A new texture the caller owns. terrainScaleMask covers the terrain's larger side around the picture's centre;
  // otherwise the picture is fitted to the objects.
  virtual VornEngine::Texture2D* CreateMask(const VornEngine::TerrainData* data,
                                            const std::vector<VornEngine::SceneObject*>& objects,
                                            bool terrainScaleMask) = 0;
};

class ITerrainAreaProjector {
 public:
  virtual ~ITerrainAreaProjector() = default;
};

}  // namespace Arbelt::QvTerrain
