// The modelling tool's palette through the document service: what a user added to the palette (a coloured entry, a
// textured one) survives a save and a load into a fresh scene, and objects keep their slots.

#include <gtest/gtest.h>

#include <vector>

#include "app/documents/IDocumentPalette.h"
#include "app/documents/StateSaver.h"
#include "app/documents/tests/DocumentsTest.h"
#include "core/IOC.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "testing/EngineTest.h"

namespace {

using namespace Tavrin;
using Arbelt::DeDudaziv::MaterialPalette;
using VornEngine::Color;
using VornEngine::Material;

class DocumentPaletteTest : public Testing::EngineTest {
 protected:
  // The editing scene's palette (the default entry alone, as a new document starts) and the document service.
  MaterialPalette* PaletteScene() {
    // The palette gets its entry before the saver is created, and a frame runs with both in the
    // scene before the refresh. After RestartEngine this has to be called again, as the tests need
    // both objects before they load.
    auto* palette = VornEngine::SceneObject::Create("MaterialPalette")->AddComponent<MaterialPalette>();
    palette->Materials.emplace_back(Plykit::PolyMeshComponent::DefaultMaterial());
    VornEngine::SceneObject::Create("Saver")->AddComponent<StateSaver>();
    Tick();
    palette->RefreshMaterials();
    return palette;
  }
  // Asks the container anew at each call, so a test sees the palette's present state and not a
  // pointer kept from earlier.
  static IDocumentPalette* Resolved() { return Arbelt::QvCommon::IOC::Resolve<IDocumentPalette>(); }
  // Looks objects up by name, because a load builds new ones and pointers from before it lead
  // nowhere. Returns the first match, or null if no mesh has the name.
  static VornEngine::Renderer* RendererOf(const char* name) {
    for (auto* mesh : VornEngine::FindAll<Plykit::PolyMeshComponent>()) {
      if (mesh->SceneObject()->Name() == name) return mesh->SceneObject()->GetComponent<VornEngine::Renderer>();
    }
    return nullptr;
  }
};

// Follows the palette through its whole life: absent, present with its default entry, destroyed.
TEST_F(DocumentPaletteTest, TheDocumentsSeeTheLivePaletteOnlyWhileItExists) {
  EXPECT_EQ(Resolved(), nullptr) << "no palette: documents carry no materials";
  VornEngine::Ref<MaterialPalette> palette(PaletteScene());
  ASSERT_NE(Resolved(), nullptr);
  EXPECT_EQ(Resolved()->Materials().size(), 1u);
  // The destruction takes effect at once: no frame runs before the next check.
  VornEngine::Object::DestroyImmediate(palette->SceneObject());
  EXPECT_EQ(Resolved(), nullptr) << "a destroyed palette is never reached";
}

// Saves a palette of three entries and two cubes, restarts the engine, and loads into a scene
// whose palette holds the default entry alone.
TEST_F(DocumentPaletteTest, AddedColouredAndTexturedMaterialsComeBackWithTheirObjects) {
  MaterialPalette* palette = PaletteScene();
  Material* red = palette->AddNewMaterial();
  red->SetName("Red");
  red->SetColor(Color{0.8f, 0.1f, 0.2f, 1});
  Material* painted = palette->AddNewMaterial();
  painted->SetName("Painted");
  // White all over but for one blue pixel, on a texture with unequal sides. The red channel at (3,
  // 5) is 0 there and 1 elsewhere, so the checks after the load tell a shifted or flipped picture
  // from the right one.
  VornEngine::Texture2D* albedo = VornEngine::Texture2D::Create(64, 32, VornEngine::TextureFormat::ARGB32, false);
  albedo->SetPixels(std::vector<Color>(64 * 32, Color{1, 1, 1, 1}));
  albedo->SetPixel(3, 5, Color{0, 0, 1, 1});
  albedo->Apply();
  painted->SetMainTexture(albedo);
  // The new materials are put in the list by hand, in the order that gives them indexes 1 and 2
  // behind the default entry.
  palette->Materials.emplace_back(red);
  palette->Materials.emplace_back(painted);
  // Must come after both entries are added and before ModelingMaterials[1] is read below, since
  // the refresh makes the copies that list holds.
  palette->RefreshMaterials();
  // One object shows the modelling copy of its entry, as in the modelling workspace; the other the entry itself.
  Testing::EditableCube("RedCube")->GetComponent<VornEngine::Renderer>()->SetSharedMaterial(
      palette->ModelingMaterials[1].Get());
  Testing::EditableCube("PaintedCube")->GetComponent<VornEngine::Renderer>()->SetSharedMaterial(painted);
  StateSaver::SaveState(false, false, false);
  // The save must have ended before the restart, or the load could meet a file not yet written.
  ASSERT_FALSE(StateSaver::FileProcessInProgress);

  RestartEngine();
  // The pointers taken before the restart belong to the old scene, so the palette is made again.
  // It starts with one entry; the other two can only come from the document.
  palette = PaletteScene();
  StateSaver::LoadState();
  ASSERT_FALSE(StateSaver::DoNotSave);
  ASSERT_EQ(palette->Materials.size(), 3u);
  EXPECT_EQ(palette->Materials[0]->Name(), "Default");
  EXPECT_EQ(palette->Materials[1]->Name(), "Red");
  const Color colour = palette->Materials[1]->Color();
  // These colours are not exact in binary, hence the comparison with a small tolerance.
  EXPECT_FLOAT_EQ(colour.r, 0.8f);
  EXPECT_FLOAT_EQ(colour.g, 0.1f);
  EXPECT_FLOAT_EQ(colour.b, 0.2f);
  EXPECT_EQ(palette->Materials[1]->MainTexture(), nullptr);
  EXPECT_EQ(palette->Materials[2]->Name(), "Painted");
  auto* texture = dynamic_cast<VornEngine::Texture2D*>(palette->Materials[2]->MainTexture());
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(texture->Height(), 32);
  EXPECT_EQ(texture->GetPixel(3, 5).b, 1.0f);
  EXPECT_EQ(texture->GetPixel(3, 5).r, 0.0f);
  EXPECT_EQ(palette->ModelingMaterials.size(), 3u) << "the load refreshed the palette's sets";

  VornEngine::Renderer* redCube = RendererOf("RedCube");
  VornEngine::Renderer* paintedCube = RendererOf("PaintedCube");
  ASSERT_NE(redCube, nullptr);
  ASSERT_NE(paintedCube, nullptr);
  // The red cube was saved showing a modelling copy, the painted one showing the entry itself;
  // both must lead back to the index of their entry.
  EXPECT_EQ(palette->GetIndex(redCube->SharedMaterial()), 1u);
  EXPECT_EQ(palette->GetIndex(paintedCube->SharedMaterial()), 2u);
}

}  // namespace
