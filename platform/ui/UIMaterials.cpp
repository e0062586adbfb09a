#include "platform/ui/UIMaterials.h"

#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"

namespace VornEngine::UI {
namespace {
Material* Shared(Ref<Material>& slot, const char* shaderName) {
  if (Material* made = slot.Get()) return made;
  Shader* shader = Shader::Find(shaderName);
  Material* made = shader ? Material::Create(shader) : Material::Create(*Material::GetDefaultMaterial());
  made->SetName(shaderName);
  made->SetHideFlags(HideFlags::HiddenAndNotSaved);
  slot = made;
  return made;
}
}  // namespace

// A Ref empties when its engine goes, so the next engine makes its own.
Material* UIMaterials::Default() {
  static Ref<Material> material;
  return Shared(material, DefaultShaderName);
}

Material* UIMaterials::Text() {
  static Ref<Material> material;
  return Shared(material, TextShaderName);
}

}  // namespace VornEngine::UI
