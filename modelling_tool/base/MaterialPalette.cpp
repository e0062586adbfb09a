#include "modelling_tool/base/MaterialPalette.h"

#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::DeDudaziv {

using VornEngine::Material;

namespace {

constexpr const char* kModelingShader = "DoubleSided/Mobile/Diffuse RGB";
constexpr const char* kStandardShader = "Standard (Double Sided)";

// The standard shader's blend set-ups the palette uses (factors in the engine's numbering: 0 zero, 1 one, 10 one
// minus source alpha); alpha testing and plain alpha blending stay off in both.
struct BlendSetup {
  const char* renderType;
  int srcBlend;
  int dstBlend;
  int zWrite;
  bool premultiply;
  int renderQueue;  // -1: the shader's own
  float mode;
};
constexpr BlendSetup kOpaque{"", 1, 0, 1, false, -1, 0.0f};
constexpr BlendSetup kTransparent{"Transparent", 1, 10, 0, true, 3000, 3.0f};

void Setup(Material& material, const BlendSetup& setup) {
  material.SetOverrideTag("RenderType", setup.renderType);
  material.SetInt("_SrcBlend", setup.srcBlend);
  material.SetInt("_DstBlend", setup.dstBlend);
  material.SetInt("_ZWrite", setup.zWrite);
  material.DisableKeyword("_ALPHATEST_ON");
  material.DisableKeyword("_ALPHABLEND_ON");
  if (setup.premultiply)
    material.EnableKeyword("_ALPHAPREMULTIPLY_ON");
  else
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  material.SetRenderQueue(setup.renderQueue);
  material.SetFloat("_Mode", setup.mode);
}

// Drops the list's last materials beyond count, destroying them.
void TrimTo(std::vector<VornEngine::Ref<Material>>& list, std::size_t count) {
  while (list.size() > count) {
    if (Material* last = list.back().Get()) VornEngine::Object::Destroy(last);
    list.pop_back();
  }
}

Material* At(const std::vector<VornEngine::Ref<Material>>& list, std::size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

bool MaterialPalette::Xray = false;

void MaterialPalette::RefreshMaterials() {
  while (ModelingMaterials.size() < Materials.size())
    ModelingMaterials.emplace_back(Material::Create(VornEngine::Shader::Find(kModelingShader)));
  while (ModelingXrayMaterials.size() < Materials.size()) {
    Material* xray = Material::Create(VornEngine::Shader::Find(kStandardShader));
    Setup(*xray, kTransparent);
    ModelingXrayMaterials.emplace_back(xray);
  }
  TrimTo(ModelingMaterials, Materials.size());
  TrimTo(ModelingXrayMaterials, Materials.size());
  for (std::size_t i = 0; i < Materials.size(); ++i) {
    const Material* entry = Materials[i].Get();
    Material* modeling = ModelingMaterials[i].Get();
    Material* xray = ModelingXrayMaterials[i].Get();
    if (!entry || !modeling || !xray) continue;
    modeling->SetColor(entry->Color());
    modeling->SetMainTexture(entry->MainTexture());
    modeling->SetName(entry->Name());
    VornEngine::Color seeThrough = entry->Color();
    seeThrough.a = 0.5f;
    xray->SetColor(seeThrough);
    xray->SetMainTexture(entry->MainTexture());
    xray->SetName(entry->Name());
  }
}

void MaterialPalette::SwitchBasedOnMode() {
  switch (CurrentMode) {
    case 5: ReplaceMaterials(SwitchType::High); break;
    case 4: ReplaceMaterials(SwitchType::Paint); break;
    case 2: ReplaceMaterials(Xray ? SwitchType::Model : SwitchType::High); break;
    default: ReplaceMaterials(SwitchType::Model); break;
  }
}

void MaterialPalette::ReplaceMaterials(SwitchType type) {
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  if (!editor || !editor->Object()) return;
  const bool xraySet = Xray && CurrentMode != 1;
  for (QvCommon::ExposeToEditor* exposed : editor->Object()->Get(false, false)) {
    VornEngine::SceneObject* object = exposed ? exposed->SceneObject() : nullptr;
    if (!object || !object->ActiveSelf()) continue;
    auto* renderer = object->GetComponent<VornEngine::Renderer>();
    if (!renderer) continue;
    std::vector<Material*> slots = renderer->SharedMaterials();
    for (Material*& slot : slots) {
      const std::size_t index = GetIndex(slot);
      slot = type == SwitchType::Model ? At(xraySet ? ModelingXrayMaterials : ModelingMaterials, index)
                                       : At(Materials, index);
    }
    renderer->SetSharedMaterials(slots);
  }
}

std::size_t MaterialPalette::GetIndex(const Material* material) const {
  for (const auto* list : {&Materials, &ModelingMaterials, &ModelingXrayMaterials})
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].Get() == material) return i;
  return 0;
}

Material* MaterialPalette::AddNewMaterial() const {
  const std::size_t count = Instance ? Instance->Materials.size() : 0;
  Material* material = Material::Create(VornEngine::Shader::Find(kStandardShader));
  material->SetName("New Material " + std::to_string(count));
  Setup(*material, kOpaque);
  return material;
}

std::vector<Material*> MaterialPalette::GetMaterialsWithTextures() const {
  std::vector<Material*> textured;
  for (const auto& material : Materials)
    if (material && material->MainTexture()) textured.push_back(material.Get());
  return textured;
}

void MaterialPalette::OnFirstFrame() {
  Xray = false;
  Instance = this;
}

}  // namespace Arbelt::DeDudaziv
