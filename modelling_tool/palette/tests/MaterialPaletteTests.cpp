/*
 * Checks how a palette keeps its source materials and two derived lists, modeling and modeling
 * x-ray, in step by index. SetEntries fills the source list and brings the derived ones up to
 * date. SwitchBasedOnMode then finds the index of each slot's material in any of the lists and
 * puts in the entry with that index from the list the mode calls for. Because slots are translated
 * by index, the tests look closely at lists of unequal length, at materials found in no list and
 * at object identity across refreshes.
 */
#include <string>
#include <vector>

#include "modelling_tool/palette/tests/PaletteTest.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::MaterialExt;
using VornEngine::Material;
using BlendMode = MaterialPalette::BlendMode;

TEST_F(PaletteTest, BlendModesSetTheirWholeRowAndUnknownValuesAreOpaque) {
  struct Row {
    int mode;
    std::string renderType;
    int src, dst, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;
    float modeValue;
  };
  // The rows for 7 and -1 repeat row 0 in full, including a stored _Mode of 0, so an unknown value
  // is not kept on the material.
  const Row rows[] = {
      {0, "", 1, 0, 1, false, false, false, -1, 0.0f},
      {1, "TransparentCutout", 1, 0, 1, true, false, false, 2450, 1.0f},
      {2, "Transparent", 5, 10, 0, false, true, false, 3000, 2.0f},
      {3, "Transparent", 1, 10, 0, false, false, true, 3000, 3.0f},
      {7, "", 1, 0, 1, false, false, false, -1, 0.0f},
      {-1, "", 1, 0, 1, false, false, false, -1, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    Material* material = Material::Create(VornEngine::Shader::Find("Standard (Double Sided)"));
    // Start from the opposite state so every column is written.
    MaterialPalette::SetupMaterialWithBlendMode(*material, row.mode == 3 ? BlendMode::Cutout : BlendMode::Transparent);
    // Neither starting mode turns this keyword on, as rows 1 and 3 show. Without enabling it by
    // hand, the rows expecting false would pass even if it were never cleared.
    material->EnableKeyword("_ALPHABLEND_ON");
    MaterialPalette::SetupMaterialWithBlendMode(*material, static_cast<BlendMode>(row.mode));
    // An empty override gives the shader's own tag back.
    const std::string shaderTag = Material::Create(VornEngine::Shader::Find("Standard (Double Sided)"))->GetTag("RenderType", "unset");
    // An empty renderType in a row means no override, so the expected tag is read from a fresh
    // material of the same shader instead of being written into the table.
    EXPECT_EQ(material->GetTag("RenderType", "unset"), row.renderType.empty() ? shaderTag : row.renderType);
    EXPECT_EQ(material->GetInt("_SrcBlend"), row.src);
    EXPECT_EQ(material->GetInt("_DstBlend"), row.dst);
    EXPECT_EQ(material->GetInt("_ZWrite"), row.zWrite);
    EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), row.alphaTest);
    EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), row.alphaBlend);
    EXPECT_EQ(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply);
    EXPECT_EQ(material->RenderQueue(), row.queue);
    EXPECT_EQ(material->GetFloat("_Mode"), row.modeValue);
  }
}

TEST_F(PaletteTest, RefreshKeepsDerivedMaterialsAndDestroysTrailingOnes) {
  std::vector<Material*> entries;
  for (const char* name : {"A", "B", "C", "D", "E"}) entries.push_back(NewMaterial(name));
  // Only entry 1 gets a colour and a texture, and it gets them before SetEntries so that the
  // derived materials pick them up.
  MaterialExt::Color(entries[1], {0.2f, 0.4f, 0.6f, 1.0f});
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
  MaterialExt::MainTexture(entries[1], texture);
  SetEntries({entries[0], entries[1], entries[2]});
  // These raw pointers are kept to compare identity later: refreshing has to reuse derived
  // materials, not build equal ones.
  const std::vector<Material*> modeling = Raw(palette->ModelingMaterials);
  const std::vector<Material*> xray = Raw(palette->ModelingXrayMaterials);
  ASSERT_EQ(modeling.size(), 3u);
  ASSERT_EQ(xray.size(), 3u);
  EXPECT_EQ(modeling[1]->Name(), "B");
  EXPECT_EQ(MaterialExt::Color(modeling[1]), VornEngine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(MaterialExt::MainTexture(modeling[1]), texture);
  EXPECT_EQ(xray[1]->Name(), "B");
  // The x-ray copy keeps red, green and blue but comes out with alpha 0.5 where the source has
  // 1.0, and its _Mode of 3 is the transparent row of the blend table.
  EXPECT_EQ(MaterialExt::Color(xray[1]), VornEngine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(MaterialExt::MainTexture(xray[1]), texture);
  EXPECT_EQ(xray[1]->GetFloat("_Mode"), 3.0f);

  SetEntries(entries);
  ASSERT_EQ(palette->ModelingMaterials.size(), 5u);
  ASSERT_EQ(palette->ModelingXrayMaterials.size(), 5u);
  // Growing from 3 to 5 entries appends two derived materials to each list. Indexes 0 to 2 still
  // hold the same objects, so slots that already use them stay valid.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(palette->ModelingMaterials[i].Get(), modeling[i]);
    EXPECT_EQ(palette->ModelingXrayMaterials[i].Get(), xray[i]);
  }
  // Copies are taken before the lists shrink, since the lists drop these elements. A Ref tests
  // false once its object is destroyed, which a raw pointer could not show.
  const VornEngine::Ref<Material> fourth = palette->ModelingMaterials[3];
  const VornEngine::Ref<Material> fifthXray = palette->ModelingXrayMaterials[4];

  SetEntries({entries[0], entries[1], entries[2]});
  EXPECT_EQ(Raw(palette->ModelingMaterials), modeling);
  EXPECT_EQ(Raw(palette->ModelingXrayMaterials), xray);
  // The dropped materials are looked at only after a frame has passed, so the test does not demand
  // that they vanish immediately.
  Tick();
  EXPECT_FALSE(fourth);
  EXPECT_FALSE(fifthXray);

  SetEntries({});
  EXPECT_TRUE(palette->ModelingMaterials.empty());
  EXPECT_TRUE(palette->ModelingXrayMaterials.empty());
}

TEST_F(PaletteTest, TheSetFollowsTheModeAndXray) {
  Material* a = NewMaterial("A");
  SetEntries({a});
  PKMesh* cube = Cube();
  // Names the list a mode and x-ray flag should choose. It points at the palette's own vector, so
  // the comparison reads the entry present at that time.
  struct Case {
    int mode;
    bool xray;
    const std::vector<VornEngine::Ref<Material>>* set;
  };
  // X-ray makes no difference in modes 1, 4 and 5. Mode 2 shows the source materials without it
  // and the x-ray list with it, and the unknown mode 9 falls back to the modeling list.
  const Case cases[] = {
      {0, false, &palette->ModelingMaterials},     {0, true, &palette->ModelingXrayMaterials},
      {1, false, &palette->ModelingMaterials},     {1, true, &palette->ModelingMaterials},
      {2, false, &palette->Materials},             {2, true, &palette->ModelingXrayMaterials},
      {3, false, &palette->ModelingMaterials},     {3, true, &palette->ModelingXrayMaterials},
      {4, false, &palette->Materials},             {4, true, &palette->Materials},
      {5, false, &palette->Materials},             {5, true, &palette->Materials},
      {9, false, &palette->ModelingMaterials},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " xray " << c.xray);
    // The flag is set before the switch because the switch reads it to choose the list.
    MaterialPalette::Xray = c.xray;
    palette->SwitchBasedOnMode(c.mode);
    EXPECT_EQ(palette->CurrentMode, c.mode);
    // The cube is not reset between cases, so each switch starts from the material the last one
    // left. The second case, for example, has to recognise a modeling material and turn it into
    // its x-ray counterpart.
    EXPECT_EQ(Slots(*cube), std::vector<Material*>{(*c.set)[0].Get()});
  }
  // The flag is static and would otherwise carry over into later tests.
  MaterialPalette::Xray = false;
}

TEST_F(PaletteTest, SwapsSpareInactiveObjectsAndClearStaleSlots) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  Material* stranger = NewMaterial("Stranger");
  SetEntries({a, b});
  PKMesh* active = Cube({}, "Active");
  PKMesh* inactive = Cube({3, 0, 0}, "Inactive");
  // The slots mix a source entry, a material from no list and an x-ray entry, so a single switch
  // has to translate from several origins.
  SetSlots(*active, {b, stranger, palette->ModelingXrayMaterials[1].Get()});
  SetSlots(*inactive, {b});
  inactive->SceneObject()->SetActive(false);

  palette->SwitchBasedOnMode(0);
  // A material of no set counts as entry 0.
  EXPECT_EQ(Slots(*active), (std::vector<Material*>{palette->ModelingMaterials[1].Get(),
                                                    palette->ModelingMaterials[0].Get(),
                                                    palette->ModelingMaterials[1].Get()}));
  // The inactive object keeps its source material and is therefore out of step with the mode until
  // a switch finds it active.
  EXPECT_EQ(Slots(*inactive), std::vector<Material*>{b});
  palette->SwitchBasedOnMode(5);
  // The stranger does not come back: the first switch turned its slot into entry 0, so the return
  // trip yields a.
  EXPECT_EQ(Slots(*active), (std::vector<Material*>{b, a, b}));

  // Grown and not refreshed: the derived list has no entry 2, so that slot shows nothing.
  Material* c = NewMaterial("C");
  // Appending directly skips the refresh, leaving three source entries beside two derived ones. c
  // resolves to index 2, which the modeling list lacks, while a still maps to index 0.
  palette->Materials.emplace_back(c);
  SetSlots(*active, {c, a});
  palette->SwitchBasedOnMode(0);
  EXPECT_EQ(Slots(*active), (std::vector<Material*>{nullptr, palette->ModelingMaterials[0].Get()}));
}

TEST_F(PaletteTest, IndexesLookInEverySetAndFallBackToTheFirst) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  SetEntries({a, b});
  EXPECT_EQ(palette->GetIndex(b), 1u);
  EXPECT_EQ(palette->GetIndex(palette->ModelingMaterials[1].Get()), 1u);
  EXPECT_EQ(palette->GetIndex(palette->ModelingXrayMaterials[1].Get()), 1u);
  // A result of 0 can mean the first entry, an unknown material or null, so it does not prove that
  // the material belongs to the palette.
  EXPECT_EQ(palette->GetIndex(NewMaterial("Stranger")), 0u);
  EXPECT_EQ(palette->GetIndex(nullptr), 0u);
  EXPECT_EQ(palette->GetMaterial(palette->ModelingXrayMaterials[1].Get()), b);
  EXPECT_EQ(palette->GetPaintingMaterial(palette->ModelingMaterials[1].Get()), b);

  SetEntries({});
  // The fallback index 0 has no entry in an empty palette, so the lookups return null instead of
  // reading past the end.
  EXPECT_EQ(palette->GetMaterial(a), nullptr);
  EXPECT_EQ(palette->GetModelingMaterial(a), nullptr);
}

TEST_F(PaletteTest, NewMaterialsAreNamedAfterTheOpenPalettesLength) {
  // The number in the name comes from the open palette, so the names below hold only if that is
  // the one under test.
  ASSERT_EQ(MaterialPalette::Instance.Get(), palette);
  SetEntries({});
  EXPECT_EQ(palette->AddNewMaterial()->Name(), "New Material 0");
  SetEntries({NewMaterial("A"), NewMaterial("B"), NewMaterial("C")});
  Material* added = palette->AddNewMaterial();
  // Three entries give the number 3, with no regard to the entries' own names.
  EXPECT_EQ(added->Name(), "New Material 3");
  EXPECT_EQ(added->Shader()->Name(), "Standard (Double Sided)");
  EXPECT_EQ(added->GetFloat("_Mode"), 0.0f);
  // The call only returns the material. The list still has its three entries, so adding it is left
  // to the caller.
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(PaletteTest, PaintedTexturesReachTheDerivedSetsAndTexturedEntriesAreListed) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  SetEntries({a, b});
  EXPECT_TRUE(palette->GetMaterialsWithTextures().empty());
  VornEngine::Texture2D* painted = VornEngine::Texture2D::Create(4, 4);
  MaterialExt::MainTexture(b, painted);
  // The texture was put on the source entry after the derived materials were built, so this call
  // has to carry it over without a refresh.
  palette->UpdateTexturesFromPaintable();
  EXPECT_EQ(MaterialExt::MainTexture(palette->ModelingMaterials[1].Get()), painted);
  EXPECT_EQ(MaterialExt::MainTexture(palette->ModelingXrayMaterials[1].Get()), painted);
  EXPECT_EQ(MaterialExt::MainTexture(palette->ModelingMaterials[0].Get()), nullptr);
  // The result holds source entries, not their derived copies, although those carry the texture by
  // now too.
  EXPECT_EQ(palette->GetMaterialsWithTextures(), std::vector<Material*>{b});
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
