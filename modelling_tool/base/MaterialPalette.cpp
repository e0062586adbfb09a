/*
 * Keeps two derived materials beside each palette entry, one for modelling and a see-through one
 * for x-ray, and swaps them on the scene's renderers as the mode changes. The three lists run in
 * parallel: an index means the same entry in each, so a slot can be traced back from whichever
 * variant it shows. RefreshMaterials restores that alignment after the entries change and has to
 * run before a switch, since a missing variant is looked up as null.
 */
#include "modelling_tool/base/MaterialPalette.h"

#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/StandardMaterialUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::DeDudaziv {

using QvCommon::MaterialExt;
using VornEngine::Material;

namespace {

constexpr const char* kModelingShader = "DoubleSided/Mobile/Diffuse RGB";
constexpr const char* kStandardShader = "Standard (Double Sided)";

// Drops the list's last materials beyond count, destroying them.
void TrimTo(std::vector<VornEngine::Ref<Material>>& list, std::size_t count) {
  // Used on the derived lists only, whose materials are created here; the palette's own entries
  // are never destroyed this way.
  while (list.size() > count) {
    if (Material* last = list.back().Get()) VornEngine::Object::Destroy(last);
    list.pop_back();
  }
}

Material* At(const std::vector<VornEngine::Ref<Material>>& list, std::size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

// The colour is passed apart from the entry so that the x-ray variant can take a different alpha.
void CopyLook(const Material& entry, Material& derived, VornEngine::Color color) {
  MaterialExt::Color(&derived, color);
  MaterialExt::MainTexture(&derived, MaterialExt::MainTexture(&entry));
  derived.SetName(entry.Name());
}

}  // namespace

bool MaterialPalette::Xray = false;

void MaterialPalette::SetupMaterialWithBlendMode(Material& material, BlendMode mode) {
  using StandardMode = QvCommon::StandardMaterialUtils::BlendMode;
  const int value = static_cast<int>(mode);
  // Values outside 1 to 3 fall back to Opaque.
  const StandardMode standard = value >= 1 && value <= 3 ? static_cast<StandardMode>(value) : StandardMode::Opaque;
  // The engine's standard set-up has the same table; this one also records the mode for the material panel.
  QvCommon::StandardMaterialUtils::SetupMaterialWithBlendMode(material, standard);
  material.SetFloat("_Mode", static_cast<float>(standard));
}

void MaterialPalette::RefreshMaterials() {
  while (ModelingMaterials.size() < Materials.size())
    ModelingMaterials.emplace_back(Material::Create(VornEngine::Shader::Find(kModelingShader)));
  while (ModelingXrayMaterials.size() < Materials.size()) {
    Material* xray = Material::Create(VornEngine::Shader::Find(kStandardShader));
    SetupMaterialWithBlendMode(*xray, BlendMode::Transparent);
    ModelingXrayMaterials.emplace_back(xray);
  }
  // Shrinking drops from the end whichever entry was removed; that is enough because the loop
  // below copies every look anew by index.
  TrimTo(ModelingMaterials, Materials.size());
  TrimTo(ModelingXrayMaterials, Materials.size());
  for (std::size_t i = 0; i < Materials.size(); ++i) {
    const Material* entry = Materials[i].Get();
    // An empty entry still holds its index, and its variants keep their previous look.
    if (!entry) continue;
    if (Material* modeling = ModelingMaterials[i].Get()) CopyLook(*entry, *modeling, MaterialExt::Color(entry));
    if (Material* xray = ModelingXrayMaterials[i].Get()) {
      VornEngine::Color seeThrough = MaterialExt::Color(entry);
      seeThrough.a = 0.5f;
      CopyLook(*entry, *xray, seeThrough);
    }
  }
}

void MaterialPalette::SwitchBasedOnMode(int mode) {
  // Stored before the switch because GetModelingMaterial reads it too.
  CurrentMode = mode;
  SwitchBasedOnMode();
}

void MaterialPalette::SwitchBasedOnMode() {
  switch (static_cast<RenderMaterialMode>(CurrentMode)) {
    case RenderMaterialMode::Rendering: ReplaceMaterials(SwitchType::High); break;
    case RenderMaterialMode::TexturePainting: ReplaceMaterials(SwitchType::Paint); break;
    // With Xray on, Model leads to the see-through variant here; without it the entries themselves
    // are shown.
    case RenderMaterialMode::Materials: ReplaceMaterials(Xray ? SwitchType::Model : SwitchType::High); break;
    default: ReplaceMaterials(SwitchType::Model); break;
  }
}

void MaterialPalette::ReplaceMaterials(SwitchType type) {
  QvCommon::IQvE* editor = Editor();
  if (!editor || !editor->Object()) return;
  for (QvCommon::ExposeToEditor* exposed : editor->Object()->Get(false, false)) {
    VornEngine::SceneObject* object = exposed ? exposed->SceneObject() : nullptr;
    // An inactive object keeps the materials it had at the last switch.
    if (!object || !object->ActiveSelf()) continue;
    auto* renderer = object->GetComponent<VornEngine::Renderer>();
    if (!renderer) continue;
    std::vector<Material*> slots = renderer->SharedMaterials();
    // Only Model is told apart; High and Paint both put back the palette entry.
    for (Material*& slot : slots) slot = type == SwitchType::Model ? GetModelingMaterial(slot) : GetMaterial(slot);
    renderer->SetSharedMaterials(slots);
  }
}

// Searches the entries first, then both variant lists, and the first match wins: a slot showing
// ModelingMaterials[2] gives 2, and GetMaterial then returns Materials[2]. A material found in no
// list gives 0, the same answer as the first entry.
std::size_t MaterialPalette::GetIndex(const Material* material) const {
  for (const auto* list : {&Materials, &ModelingMaterials, &ModelingXrayMaterials})
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].Get() == material) return i;
  return 0;
}

Material* MaterialPalette::GetMaterial(const Material* material) const { return At(Materials, GetIndex(material)); }

Material* MaterialPalette::GetPaintingMaterial(const Material* material) const { return GetMaterial(material); }

Material* MaterialPalette::GetModelingMaterial(const Material* material) const {
  // Sculpting gets the plain modelling variant even while Xray is on.
  const bool xray = Xray && CurrentMode != static_cast<int>(RenderMaterialMode::Sculpting);
  return At(xray ? ModelingXrayMaterials : ModelingMaterials, GetIndex(material));
}

void MaterialPalette::UpdateTexturesFromPaintable() {
  for (std::size_t i = 0; i < Materials.size(); ++i) {
    const Material* entry = Materials[i].Get();
    if (!entry) continue;
    VornEngine::Texture* texture = MaterialExt::MainTexture(entry);
    // At tolerates variant lists shorter than the palette; colours and names are left alone.
    if (Material* modeling = At(ModelingMaterials, i)) MaterialExt::MainTexture(modeling, texture);
    if (Material* xray = At(ModelingXrayMaterials, i)) MaterialExt::MainTexture(xray, texture);
  }
}

// Only creates the material; the caller has to append it. The number is the registered instance's
// entry count, so with three entries the name is "New Material 3".
Material* MaterialPalette::AddNewMaterial() const {
  const MaterialPalette* instance = Instance.Get();
  const std::size_t count = instance ? instance->Materials.size() : 0;
  Material* material = Material::Create(VornEngine::Shader::Find(kStandardShader));
  material->SetName("New Material " + std::to_string(count));
  SetupMaterialWithBlendMode(*material, BlendMode::Opaque);
  return material;
}

std::vector<Material*> MaterialPalette::GetMaterialsWithTextures() const {
  std::vector<Material*> textured;
  for (const auto& material : Materials)
    if (material && MaterialExt::MainTexture(material.Get())) textured.push_back(material.Get());
  return textured;
}

void MaterialPalette::OnFirstFrame() {
  // Xray is static and would otherwise carry over from an earlier palette.
  Xray = false;
  Instance = VornEngine::Ref<MaterialPalette>(this);
}

QvCommon::IQvE* MaterialPalette::Editor() {
  // Resolved on first use and tried again on each call while the reference is empty.
  if (!m_editor) m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  return m_editor.Get();
}

}  // namespace Arbelt::DeDudaziv
