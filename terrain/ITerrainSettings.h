#pragma once
// The terrain editor's settings service: the edited size, resolution and position of the selected terrain, and the
// default texture new terrains get.

#include "platform/engine/Vector3.h"

namespace VornEngine {
class Texture2D;
}

namespace Arbelt::QvTerrain {

// The shipped texture a terrain gets when nothing else is chosen.
inline constexpr const char* kBuiltInTerrainTexture = "Textures/QvT_DefaultGrass";

class ITerrainSettings {
 public:
  virtual ~ITerrainSettings() = default;

  // The selected terrain object's local position, (0, 0, 0) without a terrain or its data; set applies at once.
  virtual VornEngine::Vector3 Position() const = 0;
  virtual void SetPosition(const VornEngine::Vector3& value) = 0;
  // Edited values, stored only: Refresh applies them.
  virtual float Width() const = 0;
  virtual void SetWidth(float value) = 0;
  virtual float Length() const = 0;
  virtual void SetLength(float value) = 0;
  virtual float Resolution() const = 0;
  virtual void SetResolution(float value) = 0;
  // The diffuse texture of a new terrain's one layer; null gives a layer without texture.
  virtual VornEngine::Texture2D* DefaultTexture() const = 0;
  virtual void SetDefaultTexture(VornEngine::Texture2D* texture) = 0;
  // Gives the first layer of every terrain of the scene the default texture, as one undo step.
  virtual void ApplyDefaultTexture() = 0;
  // Applies the edited size and resolution to the selected terrain with an undo step.
  virtual void Refresh() = 0;
};

}  // namespace Arbelt::QvTerrain
