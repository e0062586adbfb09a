/*
 * SetUp resolves the palette manager and caches its palette, and the helpers then read or write
 * the palette's entries and a mesh renderer's slots as raw pointers, so a test can compare either
 * list with a plain vector.
 */
#pragma once
// The modelling tool's fixture with the palette its manager found or made, and cubes whose slots hold entries.

#include <vector>

#include "core/IOC.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::DeDudaziv::Tests {

class PaletteTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    manager = QvCommon::IOC::Resolve<IMaterialPaletteManager>();
    // A failed assertion leaves SetUp before the null pointer is used, and GoogleTest then skips
    // the test body.
    ASSERT_NE(manager, nullptr);
    palette = manager->Palette();
    ASSERT_NE(palette, nullptr);
  }

  static VornEngine::Material* NewMaterial(const char* name) {
    VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetName(name);
    return material;
  }
  // The palette holds exactly these entries, refreshed.
  void SetEntries(const std::vector<VornEngine::Material*>& materials) {
    // Order and repeats are kept: passing {a, b, a} puts three entries in the list before the
    // refresh.
    palette->Materials.clear();
    for (VornEngine::Material* material : materials) palette->Materials.emplace_back(material);
    // Runs last, so the refresh sees the complete new list.
    palette->RefreshMaterials();
  }
  std::vector<VornEngine::Material*> Entries() const { return Raw(palette->Materials); }
  static std::vector<VornEngine::Material*> Raw(const std::vector<VornEngine::Ref<VornEngine::Material>>& list) {
    std::vector<VornEngine::Material*> raw;
    for (const auto& material : list) raw.push_back(material.Get());
    return raw;
  }
  static std::vector<VornEngine::Material*> Slots(const PKMesh& mesh) {
    // The mesh's object must carry a MeshRenderer, as the component is used directly.
    return mesh.SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials();
  }
  static void SetSlots(const PKMesh& mesh, const std::vector<VornEngine::Material*>& slots) {
    // Takes the whole list; to change one slot, edit the result of Slots and pass it back.
    mesh.SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(slots);
  }

  IMaterialPaletteManager* manager = nullptr;
  MaterialPalette* palette = nullptr;
};

}  // namespace Arbelt::DeDudaziv::Tests
