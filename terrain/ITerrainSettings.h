#pragma once
// The terrain editor's settings service. Only what the default terrain data asks of it is declared so far.

namespace VornEngine {
class Texture2D;
}

namespace Arbelt::QvTerrain {

class ITerrainSettings {
 public:
  virtual ~ITerrainSettings() = default;

  // The diffuse texture of a new terrain's one layer; null gives a layer without texture.
  virtual VornEngine::Texture2D* DefaultTexture() const = 0;
};

}  // namespace Arbelt::QvTerrain
