/*
 * Keeps the scene's material palette and changes it for the rest of the modelling tool. OnCreate
 * registers the service, resolves the editor, studio and tool, and then finds or makes the
 * palette; each scene load repeats that last step and announces the result. The create, add,
 * replace and remove methods alter the palette's list first and raise their event afterwards, so
 * listeners see the new state. Of these changes only ApplyTexture writes an undo record here.
 * OnUpdate polls the keyboard for the entry shortcuts.
 */
#include "modelling_tool/palette/MaterialPaletteManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/PathHelper.h"
#include "core/RuntimeWindow.h"
#include "mesh/PKBuiltinMaterials.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/input/KeyCode.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::DeDudaziv {

using VornEngine::KeyCode;
using VornEngine::Material;
using VornEngine::Ref;

namespace {

// The first root object with a palette in its hierarchy wins; null tells InitPalette to make one.
MaterialPalette* FindPalette() {
  for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects())
    if (auto* palette = root->GetComponentInChildren<MaterialPalette>(true)) return palette;
  return nullptr;
}

// A copy, because callers rename the result and users texture it, which must not alter the shared
// built-in material.
Material* CopyOfDefaultMaterial() { return Material::Create(*PlykitIntegration::PKBuiltinMaterials::DefaultMaterial()); }

}  // namespace

void MaterialPaletteManager::OnCreate() {
  QvCommon::IOC::RegisterFallback<IMaterialPaletteManager>(static_cast<IMaterialPaletteManager*>(this));
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_studio = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  // Without a studio there is no subscription, and the palette found below stays in use.
  if (QvCommon::IQvStudio* studio = m_studio.Get())
    m_sceneLoaded = studio->SceneLoaded().Subscribe([this] { OnSceneLoaded(); });
  m_plykitTool = QvCommon::InterfaceRef<IPlykitTool>(QvCommon::IOC::Resolve<IPlykitTool>());
  InitPalette();
  // Set last, so IsReady turns true only once the palette exists. This first InitPalette raises no
  // PaletteChanged; whoever arrives later reads Palette() instead.
  m_isReady = true;
}

void MaterialPaletteManager::OnDestroy() {
  // The subscription's callback holds this object's address, so it is dropped before the object
  // goes.
  m_sceneLoaded = {};
  QvCommon::IOC::UnregisterFallback<IMaterialPaletteManager>(static_cast<IMaterialPaletteManager*>(this));
}

// A newly made palette starts with one entry named Default. A palette already in the scene gets no
// such entry, even if it is empty.
void MaterialPaletteManager::InitPalette() {
  MaterialPalette* palette = FindPalette();
  if (!palette) {
    palette = VornEngine::SceneObject::Create("MaterialPalette")->AddComponent<MaterialPalette>();
    Material* material = CopyOfDefaultMaterial();
    material->SetName("Default");
    palette->Materials.emplace_back(material);
  }
  // Entries whose material is gone are dropped, which moves later ones up: with the second of
  // three missing, the third becomes entry 2 and answers to Alt and 2.
  std::erase_if(palette->Materials, [](const Ref<Material>& material) { return !material; });
  m_palette = Ref<MaterialPalette>(palette);
}

void MaterialPaletteManager::OnSceneLoaded() {
  InitPalette();
  m_paletteChanged.Raise(m_palette.Get());
}

// Compares against the names now in the palette, so it must run before a new material is appended.
// With entries A and B the result is plain "Material".
std::string MaterialPaletteManager::UniqueMaterialName() const {
  std::vector<std::string> names;
  if (const MaterialPalette* palette = m_palette.Get())
    for (const Ref<Material>& material : palette->Materials)
      if (material) names.push_back(material->Name());
  return QvCommon::PathHelper::GetUniqueName("Material", names);
}

Material* MaterialPaletteManager::CreateMaterial() {
  MaterialPalette* palette = m_palette.Get();
  if (!palette) return nullptr;
  Material* material = CopyOfDefaultMaterial();
  material->SetName(UniqueMaterialName());
  palette->Materials.emplace_back(material);
  m_materialCreated.Raise(material);
  return material;
}

void MaterialPaletteManager::AddMaterial(Material* material, bool setUniqueName) {
  MaterialPalette* palette = m_palette.Get();
  if (!palette || !material) return;
  if (setUniqueName) material->SetName(UniqueMaterialName());
  palette->Materials.emplace_back(material);
  m_materialAdded.Raise(material);
}

void MaterialPaletteManager::ReplaceMaterial(Material* oldMaterial, Material* newMaterial) {
  // A missing palette or a null old material is reported the same way as an entry that isn't
  // listed, before anything is changed.
  MaterialPalette* palette = m_palette.Get();
  if (!palette || !oldMaterial)
    throw VornEngine::ArgumentException("The material to replace is not in the palette.", "oldMaterial");
  auto& materials = palette->Materials;
  const auto old = std::find(materials.begin(), materials.end(), Ref<Material>(oldMaterial));
  if (old == materials.end())
    throw VornEngine::ArgumentException("The material to replace is not in the palette.", "oldMaterial");
  // The position is kept as a number because erase invalidates the iterator. Replacing C in A, B,
  // C by D erases index 2 and inserts D there again, at the end of A, B.
  const auto index = old - materials.begin();
  materials.erase(old);
  // A new material that is already listed keeps its own place and isn't added twice: replacing A
  // by C in A, B, C leaves B, C.
  if (std::find(materials.begin(), materials.end(), Ref<Material>(newMaterial)) == materials.end())
    materials.insert(materials.begin() + index, Ref<Material>(newMaterial));
  m_materialReplaced.Raise(oldMaterial, newMaterial);
}

void MaterialPaletteManager::RemoveMaterial(Material* material) {
  if (MaterialPalette* palette = m_palette.Get()) {
    const auto entry = std::find(palette->Materials.begin(), palette->Materials.end(), Ref<Material>(material));
    if (entry != palette->Materials.end()) palette->Materials.erase(entry);
  }
  // Raised even when the material wasn't in the list.
  m_materialRemoved.Raise(material);
}

void MaterialPaletteManager::ApplyTexture(Material* material, VornEngine::Texture* texture) {
  QvCommon::IQvE* editor = m_editor.Get();
  if (!material || !editor) return;
  VornEngine::Texture* oldTexture = QvCommon::MaterialExt::MainTexture(material);
  // Selecting a row shows its own texture through the same path: that is no change and leaves the history alone.
  if (oldTexture == texture) return;
  QvCommon::MaterialExt::MainTexture(material, texture);
  // Holds the material by Ref and looks it up again on each undo or redo, since it may be gone by
  // then; the step then changes nothing and still returns true.
  const auto set = [target = Ref<Material>(material)](const Ref<VornEngine::Texture>& value) {
    if (Material* live = target.Get()) QvCommon::MaterialExt::MainTexture(live, value.Get());
    return true;
  };
  editor->Undo()->CreateRecord([set, value = Ref<VornEngine::Texture>(texture)](QvCommon::Record&) { return set(value); },
                               [set, value = Ref<VornEngine::Texture>(oldTexture)](QvCommon::Record&) {
                                 return set(value);
                               });
}

void MaterialPaletteManager::OnUpdate() { HandleShortcuts(); }

void MaterialPaletteManager::HandleShortcuts() {
  QvCommon::IQvE* editor = m_editor.Get();
  IPlykitTool* tool = m_plykitTool.Get();
  MaterialPalette* palette = m_palette.Get();
  if (!editor || !tool || !palette) return;
  const QvCommon::RuntimeWindow* window = editor->ActiveWindow();
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) return;
  const QvCommon::IInput* input = editor->Input();
  if (!input) return;
  const bool select = input->GetKey(KeyCode::S);
  const bool unselect = input->GetKey(KeyCode::U);
  // S and U work on the material's faces and need no selection, while applying does. With both
  // keys held, S wins below.
  if (!select && !unselect && !tool->HasSelection()) return;
  if (!input->GetKey(KeyCode::LeftAlt) && !input->GetKey(KeyCode::RightAlt) && !input->GetKey(KeyCode::AltGr)) return;

  static constexpr std::array<KeyCode, 10> kDigits{KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                                   KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7,
                                                   KeyCode::Alpha8, KeyCode::Alpha9};
  for (std::size_t digit = 0; digit < kDigits.size(); ++digit) {
    if (!input->GetKeyDown(kDigits[digit])) continue;
    // Key 1 is the first entry, key 0 the tenth.
    const std::size_t index = digit == 0 ? 9 : digit - 1;
    // With three entries, key 5 gives index 4 and is skipped, while key 3 gives index 2, the last
    // entry.
    if (index >= palette->Materials.size()) continue;
    Material* material = palette->Materials[index].Get();
    if (!material) return;
    if (select)
      tool->SelectFaces(material);
    else if (unselect)
      tool->UnselectFaces(material);
    else
      tool->ApplyMaterial(material, IPlykitTool::Callback{});
  }
}

}  // namespace Arbelt::DeDudaziv
