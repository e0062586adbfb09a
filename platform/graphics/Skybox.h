#pragma once
// A camera's own sky, kept as data: the material it would draw behind the scene.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace VornEngine {

class Skybox : public Behaviour {
 public:
  Skybox() = default;

  VornEngine::Material* Material() const { return m_material.Get(); }
  void SetMaterial(VornEngine::Material* material) { m_material = material; }

 private:
  Ref<VornEngine::Material> m_material;
};

}  // namespace VornEngine
