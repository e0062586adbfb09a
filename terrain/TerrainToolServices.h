#pragma once
// The services of the terrain tools that the terrain window looks for: the grid tool, the area tool, the renderer of
// the cut-out masks and the area tool's projector. Each tool registers its own in IOC; a window that finds none
// hides that tool's tab.

#include <functional>
#include <vector>

namespace VornEngine {
class SceneObject;
class TerrainData;
class Texture2D;
struct Vector3;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

// Reshapes the edited terrain through a grid of height handles; its page switches it on and runs its commands.
class ITerrainGridTool {
 public:
  virtual ~ITerrainGridTool() = default;
  // The spacings the next Refresh lays the grid out with; setting only stores.
  virtual float ZSpacing() const = 0;
  virtual void SetZSpacing(float value) = 0;
  virtual float XSpacing() const = 0;
  virtual void SetXSpacing(float value) = 0;
  virtual bool EnableZTest() const = 0;
  virtual void SetEnableZTest(bool value) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool value) = 0;
  // While on, the handles are hidden and the handle selection picks ordinary scene objects for CutHoles.
  virtual bool SelectObjectsMode() const = 0;
  virtual void SetSelectObjectsMode(bool value) = 0;
  // Lays a flat grid out again over the current surface when the terrain's size, its resolution or the spacings
  // no longer match the grid; the undo step made then runs the caller's actions too. Whether it did.
  virtual bool Refresh(std::function<void()> redo = {}, std::function<void()> undo = {}) = 0;
  virtual void ResetPosition() = 0;
  virtual void CutHoles() = 0;
  virtual void ClearHoles() = 0;
};

class TerrainAreaHandle;

// Lifts a rectangle of the edited terrain through one area handle per scene window; its page switches it on and
// gives it the brush.
class ITerrainAreaTool {
 public:
  virtual ~ITerrainAreaTool() = default;
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool value) = 0;
  virtual VornEngine::Texture2D* Brush() const = 0;
  virtual void SetBrush(VornEngine::Texture2D* texture) = 0;
  // Percent, 0 to 100.
  virtual float BrushOpacity() const = 0;
  virtual void SetBrushOpacity(float value) = 0;
  virtual std::vector<TerrainAreaHandle*> Handles() const = 0;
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
  // A terrain-scale mask centred on the world point: a terrain's centre lines the picture up with that terrain.
  virtual VornEngine::Texture2D* CreateTerrainMask(const VornEngine::TerrainData* data,
                                                   const std::vector<VornEngine::SceneObject*>& objects,
                                                   const VornEngine::Vector3& centre) = 0;
};

// The area tool's decal: the brush image stretched over the area, lying flat on the terrain.
class ITerrainAreaProjector {
 public:
  virtual ~ITerrainAreaProjector() = default;
  virtual VornEngine::Texture2D* Brush() const = 0;
  virtual void SetBrush(VornEngine::Texture2D* texture) = 0;
  // The decal colour's alpha, 0 to 1.
  virtual float BrushOpacity() const = 0;
  virtual void SetBrushOpacity(float value) = 0;
  // World position.
  virtual VornEngine::Vector3 Position() const = 0;
  virtual void SetPosition(const VornEngine::Vector3& value) = 0;
  // The footprint in world x and z; y reads the projection depth and is ignored when set.
  virtual VornEngine::Vector3 Scale() const = 0;
  virtual void SetScale(const VornEngine::Vector3& value) = 0;
  // Destroys the decal's object; the terrain extension makes a new projector on the next request.
  virtual void Destroy() = 0;
};

}  // namespace Arbelt::QvTerrain
