#pragma once
// An object that draws its own outline mask: the renderer to outline and the material that draws it into the mask.

namespace VornEngine {
class Material;
class Renderer;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class ICustomOutlinePrepass {
 public:
  virtual ~ICustomOutlinePrepass() = default;

  virtual VornEngine::Renderer* GetRenderer() = 0;
  virtual VornEngine::Material* GetOutlinePrepassMaterial() = 0;
};

}  // namespace Arbelt::QvCommon
