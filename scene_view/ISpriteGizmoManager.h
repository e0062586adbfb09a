#pragma once
// Icons for editable objects that carry a component without visible geometry, drawn with an icon material per
// component type.

#include <typeindex>

namespace VornEngine {
class Material;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class ISpriteGizmoManager {
 public:
  virtual ~ISpriteGizmoManager() = default;

  // The material must allow GPU instancing; takes effect at the next Refresh.
  virtual void Register(std::type_index type, VornEngine::Material* material) = 0;
  // Hands back the registered material, or null; takes effect at the next Refresh.
  virtual VornEngine::Material* Unregister(std::type_index type) = 0;
  virtual void Refresh() = 0;
};

}  // namespace Arbelt::QvCommon
