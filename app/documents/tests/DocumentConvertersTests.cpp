// From records to the live scene and back: materials with their textures and modes, and the objects a document
// builds with their names, slots and meshes.

#include <gmock/gmock.h>

#include "app/documents/DocumentText.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "core/ExposeToEditor.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/Png.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace Tavrin;
namespace PI = Arbelt::PlykitIntegration;

class DocumentConvertersTest : public Testing::EngineTest {
 protected:
  // Takes the shader under the same name that ToMaterial is later checked against, so the round
  // trip compares materials of one shader.
  static VornEngine::Material* NewMaterial(const char* name) {
    VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find(MaterialSerializer::SHADER_NAME));
    material->SetName(name);
    return material;
  }
};

// Takes a live material to a record, the record to a new material, and that one to a record again.
TEST_F(DocumentConvertersTest, AMaterialRoundTripsWithItsTextureAndItsModeRoundedHalfToEven) {
  VornEngine::Material* live = NewMaterial("Brick");
  live->SetColor(VornEngine::Color{0.8f, 0.25f, 0.5f, 0.75f});
  live->SetFloat("_Metallic", 0.125f);
  live->SetFloat("_Glossiness", 0.625f);
  // The sides differ and the one red pixel lies off the diagonal, so swapped sides or axes would
  // show after decoding.
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(4, 3);
  texture->SetPixel(1, 2, VornEngine::Color{1, 0, 0, 1});
  texture->Apply();
  live->SetMainTexture(texture);
  // The ties tell the rounding rule: 2.5 goes down to 2 and 3.5 up to 4, where rounding half up
  // would store 3 for the first and truncation 3 for the second. The last pass leaves the mode at
  // 1.
  for (auto [mode, stored] : {std::pair{2.5f, 2}, {3.5f, 4}, {0.49f, 0}, {1.0f, 1}}) {
    live->SetFloat("_Mode", mode);
    EXPECT_EQ(MaterialSerializer(*live).RenderingMode, stored) << mode;
  }
  const MaterialSerializer record(*live);
  EXPECT_EQ(record.Name, "Brick");
  // 0.25, 0.625, 0.125 and 0.75 are exact in binary, so plain equality holds for them.
  EXPECT_EQ(record.AlbedoG, 0.25f);
  EXPECT_EQ(record.Smoothness, 0.625f);

  VornEngine::Material* back = record.ToMaterial();
  EXPECT_EQ(back->Name(), "Brick");
  EXPECT_EQ(back->Shader(), VornEngine::Shader::Find(MaterialSerializer::SHADER_NAME));
  EXPECT_EQ(back->Color().a, 0.75f);
  EXPECT_EQ(back->GetFloat("_Metallic"), 0.125f);
  // MainTexture gives a more general type, so the cast also checks that the picture came back as a
  // 2D texture.
  auto* decoded = dynamic_cast<VornEngine::Texture2D*>(back->MainTexture());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Width(), 4);
  EXPECT_EQ(decoded->Height(), 3);
  EXPECT_TRUE(decoded->IsReadable());
  EXPECT_TRUE(decoded->IsLinear());
  EXPECT_EQ(decoded->GetPixel(1, 2), (VornEngine::Color{1, 0, 0, 1}));
  // The next save encodes the decoded texture again, to the same picture.
  EXPECT_EQ(MaterialSerializer(*back).AlbedoTexture, record.AlbedoTexture);
}

// Checked both ways: no texture gives an empty optional in the record, and a record without one
// gives a null main texture.
TEST_F(DocumentConvertersTest, AnUntexturedMaterialHasNoTextureMember) {
  EXPECT_FALSE(MaterialSerializer(*NewMaterial("Plain")).AlbedoTexture);
  EXPECT_EQ(MaterialSerializer().ToMaterial()->MainTexture(), nullptr);
}

TEST_F(DocumentConvertersTest, StoredObjectsComeBackNamedWithTheirSlotsAndMeshes) {
  // Coordinates left out read as 0, so this is one triangle over (0,0,0), (1,0,0) and (0,1,0),
  // moved to (2,0,0).
  const std::string cube =
      R"("Positions":[{"x":0},{"x":1},{"y":1}],"Textures":[{},{"x":1},{"y":1}],)"
      R"("Faces":[{"Indexes":[0,1,2],"UnwrapSettings":{}}],"MeshPosition":{"x":2},"MeshScale":{"x":1,"y":1,"z":1})";
  // Both keys share the name "Wall~2" and differ only after the last "~". An object's name is what
  // stands before that last "~", so a "~" inside the name stays.
  std::optional<MeshEditorStateSerializer> document = ReadDocument(
      R"({"State":{"Wall~2~-1234":{)" + cube + R"(,"MaterialPaletteIndexes":[-1,1,7],"Visible":false,)"
      R"("CastShadows":false,"MirrorY":true},"Wall~2~-9":{)" + cube + R"(,"MaterialPaletteIndexes":[]}}})");
  ASSERT_TRUE(document);
  const std::vector<VornEngine::Material*> palette{NewMaterial("m0"), NewMaterial("m1"), NewMaterial("m2"),
                                                   NewMaterial("m3")};

  // The first argument is the offset added to each stored slot, so that slots can point past
  // materials already in the palette.
  PI::MeshEditorState state = document->ToMeshEditorState(1, palette);
  ASSERT_EQ(state.State.size(), 2u);
  state.Apply();
  VornEngine::SceneObject* first = state.State.begin()->first.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Wall~2");
  EXPECT_NE(first->GetComponent<Arbelt::QvCommon::ExposeToEditor>(), nullptr);
  auto* modifier = first->GetComponent<PKMeshModifier>();
  ASSERT_NE(modifier, nullptr);
  EXPECT_FALSE(modifier->visible);
  EXPECT_TRUE(modifier->MirrorY);
  auto* renderer = first->GetComponent<VornEngine::Renderer>();
  // -1 reads as 0 before the offset; 1 + 1 is in the palette; 7 + 1 is past it and takes material 0.
  EXPECT_THAT(renderer->SharedMaterials(), ::testing::ElementsAre(palette[1], palette[2], palette[0]));
  EXPECT_EQ(renderer->ShadowCastingMode(), VornEngine::ShadowCastingMode::Off);
  auto* mesh = first->GetComponent<PI::PKMesh>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Positions().size(), 3u);
  EXPECT_EQ(first->Transform()->Position(), VornEngine::Vector3(2, 0, 0));
  // Hidden at once; its mirror copy made from the next frame on.
  EXPECT_FALSE(renderer->Enabled());
  Tick();
  ASSERT_EQ(modifier->mirrorObjects.size(), 1u);
  // The mirror's name carries its scale on the three axes; MirrorY alone is set, so only the
  // middle one is -1.
  EXPECT_EQ(modifier->mirrorObjects[0]->Name(), "MirrorObject:1,-1,1");

  VornEngine::SceneObject* second = std::next(state.State.begin())->first.Get();
  EXPECT_EQ(second->Name(), "Wall~2");
  // An empty slot list still gives one material, and it is palette[0], not palette[1]: the offset
  // does not apply to it.
  EXPECT_THAT(second->GetComponent<VornEngine::Renderer>()->SharedMaterials(), ::testing::ElementsAre(palette[0]));
}

// With no palette, slot 3 cannot even fall back to material 0, so the renderer must keep a
// material of its own. Apply is not called here: the renderer and its material are there as soon
// as the state is converted.
TEST_F(DocumentConvertersTest, AnEmptyPaletteLeavesTheShapesOwnMaterial) {
  std::optional<MeshEditorStateSerializer> document = ReadDocument(
      R"({"State":{"A~1":{"Positions":[],"Textures":[],"Faces":[],"MaterialPaletteIndexes":[3]}}})");
  PI::MeshEditorState state = document->ToMeshEditorState(0, {});
  auto* renderer = state.State.begin()->first.Get()->GetComponent<VornEngine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->SharedMaterial(), nullptr);
}

}  // namespace
