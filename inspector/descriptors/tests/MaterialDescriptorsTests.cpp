// The material rows: the generic descriptor over a shader's description, the accessors, the standard layout and
// its converter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/StandardMaterialUtils.h"
#include "inspector/descriptors/MaterialDescriptor.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/MaterialPropertyAccessor.h"
#include "inspector/descriptors/StandardMaterialDescriptor.h"
#include "inspector/descriptors/StandardMaterialValueConverter.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Cubemap.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/DataMemberInfo.h"
#include "project_store/RuntimeShaderProfilesAsset.h"
#include "project_store/RuntimeShaderUtil.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvSL::QvShaderPropertyType;
using VornEngine::Material;
using VornEngine::Shader;
using VornEngine::TextureDimension;
using Blend = QvCommon::StandardMaterialUtils::BlendMode;

// Each test gets a fresh `MaterialEditor` component, which `StandardRows` loads with materials
// before asking the standard descriptor for its rows. Tests of the generic descriptor call
// `Describe` first, because those rows come from a registered shader description and not from the
// material alone. The returned rows are then checked by label, by the member they edit and by the
// accessor they hold for each material. Writes go through `Write` or straight through an accessor
// or converter, and are read back from the material itself.
class MaterialDescriptorsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    editor = VornEngine::SceneObject::Create("Material Editor")->AddComponent<MaterialEditor>();
  }
  // Unregisters before the fixture's members are destroyed, so the container does not keep a
  // pointer to a utility that `util` has already freed. In a test that never calls `Describe` the
  // pointer passed here is null.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IRuntimeShaderUtil>(util.get());
    EngineTest::TearDown();
  }
  // A description of "Hidden/QvCommon/UnlitColor" with the given properties, served as the shader utility.
  struct Property {
    std::string name, description;
    QvShaderPropertyType type;
    // The defaults from here down let a plain property be written with just name, description and
    // type.
    TextureDimension dimension = TextureDimension::None;
    bool hidden = false;
    QvSL::RangeLimits limits{};
  };
  // Fills parallel lists: entry i of each list belongs to property i, so every pass must push to
  // all six, even when a value such as the dimension or the limits means nothing for that type.
  // Call it at most once per test, since assigning `util` again destroys the utility that is still
  // registered.
  void Describe(const std::vector<Property>& properties) {
    auto* asset = VornEngine::DataAsset::Create<QvSL::RuntimeShaderProfilesAsset>();
    QvSL::RuntimeShaderInfo info;
    info.Name = "Hidden/QvCommon/UnlitColor";
    info.PropertyCount = static_cast<int>(properties.size());
    for (const Property& p : properties) {
      info.PropertyNames.push_back(p.name);
      info.PropertyDescriptions.push_back(p.description);
      info.PropertyTypes.push_back(p.type);
      info.PropertyTexDims.push_back(p.dimension);
      info.IsHidden.push_back(p.hidden);
      info.PropertyRangeLimits.push_back(p.limits);
    }
    asset->ShaderInfo = {info};
    util = std::make_unique<QvSL::RuntimeShaderUtil>(asset);
    // Only the raw pointer is handed over; `util` remains the owner and has to outlive the
    // registration.
    QvCommon::IOC::Register<QvSL::IRuntimeShaderUtil>(util.get());
  }
  // The materials go onto the editor first, because the descriptor is given only the editor and
  // the converter value. The descriptor is a local, so the rows are used after it is gone and must
  // not depend on it.
  std::vector<MaterialPropertyDescriptor> StandardRows(const std::vector<Material*>& materials) {
    editor->Materials.assign(materials.begin(), materials.end());
    StandardMaterialDescriptor descriptor;
    return descriptor.GetProperties(editor, descriptor.CreateConverter(editor));
  }
  static std::vector<std::string> Labels(const std::vector<MaterialPropertyDescriptor>& rows) {
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.push_back(row.Label);
    return labels;
  }
  // Returns the first match. "Metallic" labels two standard rows, so a search for it stops at the
  // earlier one. The result points into `rows`; when a temporary list is passed, it is valid only
  // until the end of that full expression.
  static const MaterialPropertyDescriptor* Find(const std::vector<MaterialPropertyDescriptor>& rows,
                                                const std::string& label) {
    for (const auto& row : rows)
      if (row.Label == label) return &row;
    return nullptr;
  }
  static Material* Standard() { return Material::Create(Shader::Find("Standard")); }
  // Writes one row's member for the material at `index`. The row is const, so `SetValue` gets a
  // local copy of the accessor value, and the tests rely on that copy still reaching the same
  // material. The static cast requires a row whose member is a data member.
  static void Write(const MaterialPropertyDescriptor& row, std::size_t index, const Reflection::Value& value) {
    Reflection::Value accessor = row.Accessors[index];
    static_cast<const Reflection::DataMemberInfo*>(row.PropertyInfo)->SetValue(accessor, value);
  }

  MaterialEditor* editor = nullptr;
  std::unique_ptr<QvSL::RuntimeShaderUtil> util;
};

// Seven properties go in and four rows come out: the hidden one, the texture without a dimension
// and the cube array are dropped, and the rest keep their order.
TEST_F(MaterialDescriptorsTest, TheGenericDescriptorListsTheVisiblePropertiesItCanEdit) {
  Describe({{"_Color", "Main Color", QvShaderPropertyType::Color},
            {"_Gloss", "Gloss", QvShaderPropertyType::Range, TextureDimension::None, false, {0.3f, 0.1f, 0.9f}},
            {"_Secret", "Secret", QvShaderPropertyType::Float, TextureDimension::None, true},
            {"_Sky", "Sky Cube", QvShaderPropertyType::TexEnv, TextureDimension::Cube},
            {"_Nothing", "No Dimension", QvShaderPropertyType::TexEnv, TextureDimension::None},
            {"_Cubes", "Cube Array", QvShaderPropertyType::TexEnv, TextureDimension::CubeArray},
            {"_Any", "Any Texture", QvShaderPropertyType::TexEnv, TextureDimension::Any}});
  // Two materials of one shader show that a property gives one row with an accessor per material,
  // not one row per material.
  Material* first = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
  Material* second = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
  const std::vector<MaterialPropertyDescriptor> rows = MaterialDescriptor::GetProperties({first, second});

  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Main Color", "Gloss", "Sky Cube", "Any Texture"}));
  ASSERT_EQ(rows.size(), 4u);
  // The member depends on type and dimension: a range is edited as "Float", a cube texture as
  // "Cubemap", and a texture of any dimension through the general "Texture".
  const char* members[] = {"Color", "Float", "Cubemap", "Texture"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].PropertyInfo->Name(), members[i]);
    EXPECT_EQ(rows[i].Targets, (std::vector<Reflection::Value>{Reflection::Value(first), Reflection::Value(second)}));
    ASSERT_EQ(rows[i].Accessors.size(), 2u);
    // Accessors stand in the same order as the targets, so index 1 must hold the second material.
    EXPECT_EQ(rows[i].Accessors[1].ReferenceAs<MaterialPropertyAccessor>()->Material(), second);
  }
  EXPECT_EQ(rows[1].Type, QvShaderPropertyType::Range);
  // The braces in the description read default, minimum, maximum: {0.3, 0.1, 0.9} gives a default
  // of 0.3 within 0.1 to 0.9.
  EXPECT_EQ(rows[1].Limits.Def, 0.3f);
  EXPECT_EQ(rows[1].Limits.Min, 0.1f);
  EXPECT_EQ(rows[1].Limits.Max, 0.9f);
  EXPECT_EQ(rows[2].TexDims, TextureDimension::Cube);
  EXPECT_EQ(rows[0].Accessor().ReferenceAs<MaterialPropertyAccessor>()->PropertyName(), "_Color");

  // The shared erase-target callback re-points an accessor, and clears it for anything but a material.
  rows[0].EraseTargetCallback(rows[0].Accessors[0], second);
  EXPECT_EQ(rows[0].Accessors[0].ReferenceAs<MaterialPropertyAccessor>()->Material(), second);
  // A shader is a live object but no material, so this covers the wrong type rather than a null
  // target.
  rows[0].EraseTargetCallback(rows[0].Accessors[0], Shader::Find("Standard"));
  EXPECT_EQ(rows[0].Accessors[0].ReferenceAs<MaterialPropertyAccessor>()->Material(), nullptr);

  // Nothing to read the shader from, or no description of it: no rows.
  EXPECT_TRUE(MaterialDescriptor::GetProperties({}).empty());
  // The shader is read from the front of the list, so a null there gives no rows although the next
  // material has a described shader.
  EXPECT_TRUE(MaterialDescriptor::GetProperties({nullptr, first}).empty());
  // `Describe` covered only the unlit shader, so the standard one has no description to list.
  EXPECT_TRUE(MaterialDescriptor::GetProperties({Standard()}).empty());
}

TEST_F(MaterialDescriptorsTest, AccessorsReadDefaultsForMissingPropertiesAndTheirOwnKindOfTexture) {
  Material* unlit = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
  MaterialPropertyAccessor missing(unlit, "_NoSuchProperty");
  // White comes from the accessor, not the material: asked directly below, the material answers
  // (0, 0, 0, 0) for the same name.
  EXPECT_EQ(missing.Color(), VornEngine::Color(1, 1, 1, 1));
  EXPECT_EQ(missing.Float(), 0.0f);
  missing.SetColor(VornEngine::Color(1, 0, 0, 1));
  missing.SetFloat(3);
  // A material keeps undeclared values too, so a write that went through would read back.
  EXPECT_EQ(unlit->GetFloat("_NoSuchProperty"), 0.0f);
  // Neither the red that was written nor the accessor's white default has been stored.
  EXPECT_EQ(unlit->GetColor("_NoSuchProperty"), VornEngine::Color(0, 0, 0, 0));

  MaterialPropertyAccessor colour(unlit, "_Color");
  colour.SetColor(VornEngine::Color(0, 1, 0, 1));
  EXPECT_EQ(unlit->GetColor("_Color"), VornEngine::Color(0, 1, 0, 1));

  Material* standard = Standard();
  // One accessor on one slot is read through several typed members; a typed read gives null when
  // the slot holds another kind of texture.
  MaterialPropertyAccessor main(standard, "_MainTex");
  auto* cube = VornEngine::Cubemap::Create(4);
  main.SetTexture(cube);
  EXPECT_EQ(main.Texture(), cube);
  EXPECT_EQ(main.Cubemap(), cube);
  EXPECT_EQ(main.Texture2D(), nullptr) << "a cube in the slot is no 2D texture";
  EXPECT_EQ(main.Texture3D(), nullptr);
  EXPECT_EQ(main.Texture2DArray(), nullptr);
  main.SetTexture2D(VornEngine::Texture2D::Create(2, 2));
  EXPECT_NE(main.Texture2D(), nullptr);
  main.SetTexture(VornEngine::RenderTexture::Create(4, 4, 0));
  EXPECT_EQ(main.Texture2D(), nullptr) << "a render target is no 2D texture either";
  // The scale is read back from the material and the offset through the accessor, so both ways of
  // reading are covered.
  main.SetTextureScale({2, 3});
  main.SetTextureOffset({0.5f, 0.25f});
  EXPECT_EQ(standard->GetTextureScale("_MainTex"), VornEngine::Vector2(2, 3));
  EXPECT_EQ(main.TextureOffset(), VornEngine::Vector2(0.5f, 0.25f));
}

TEST_F(MaterialDescriptorsTest, StandardRowsFollowModeMapsAndSmoothnessChannel) {
  // Seventeen rows for an opaque material without maps. Of the two "Metallic" entries the second,
  // at index 4, is the slider, which is why a gloss map later shortens the list by one.
  const std::vector<std::string> opaque = {"Rendering Mode", "Albedo", "Albedo Color", "Metallic", "Metallic",
                                           "Smoothness", "Normal Map", "Height Map", "Occlusion Map", "Emission Map",
                                           "Emission Color", "Detail Mask", "Detail Albedo Map", "Detail Normal Map",
                                           "Detail Scale", "Tiling", "Offset"};
  Material* plain = Standard();
  std::vector<MaterialPropertyDescriptor> rows = StandardRows({plain});
  EXPECT_EQ(Labels(rows), opaque);
  ASSERT_EQ(rows.size(), opaque.size());
  EXPECT_EQ(rows[0].PropertyInfo->Name(), "Mode");
  EXPECT_TRUE(static_cast<bool>(rows[0].ValueChangedCallback)) << "the mode rebuilds";
  EXPECT_EQ(rows[1].TexDims, TextureDimension::Tex2D);
  EXPECT_EQ(rows[4].Type, QvShaderPropertyType::Range);
  // Without a gloss map and with the default channel, smoothness is a plain value in `_Glossiness`
  // with default 0.5.
  EXPECT_EQ(rows[5].Accessor().ReferenceAs<MaterialPropertyAccessor>()->PropertyName(), "_Glossiness");
  EXPECT_EQ(rows[5].Limits.Def, 0.5f);
  EXPECT_EQ(rows[14].PropertyInfo->Name(), "Float");
  for (const auto& row : rows) EXPECT_TRUE(static_cast<bool>(row.EraseTargetCallback)) << row.Label;

  // Cutout adds the cutoff after the albedo colour.
  plain->SetFloat("_Mode", 1);
  // A row list is a snapshot, so it has to be fetched again after the mode changes.
  rows = StandardRows({plain});
  // 17 + 1 = 18 rows; the cutoff takes index 3 and pushes both "Metallic" rows down by one.
  ASSERT_EQ(rows.size(), opaque.size() + 1);
  EXPECT_EQ(rows[3].Label, "Alpha Cutoff");
  EXPECT_EQ(rows[3].PropertyInfo->Name(), "Cutoff");
  EXPECT_EQ(rows[3].Limits.Max, 1.0f);

  // A mode that is no number, or none of the four, or modes that differ: no cutoff row.
  struct Case {
    float first, second;
  };
  // 7 is a number outside the four modes, and 1e30 does not even fit an int, so it must be ruled
  // out before any conversion. In {1, 0} the first material alone would ask for a cutoff row, so
  // looking only at the front would fail here.
  for (Case c : {Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{7, 7}, Case{1e30f, 1e30f}, Case{1, 0}}) {
    Material* a = Standard();
    Material* b = Standard();
    a->SetFloat("_Mode", c.first);
    b->SetFloat("_Mode", c.second);
    EXPECT_EQ(Find(StandardRows({a, b}), "Alpha Cutoff"), nullptr) << c.first << " " << c.second;
  }

  // A gloss map: no metallic slider, smoothness scales the map with default 1.
  Material* glossy = Standard();
  glossy->SetTexture("_MetallicGlossMap", VornEngine::Texture2D::Create(2, 2));
  rows = StandardRows({glossy});
  EXPECT_EQ(rows.size(), opaque.size() - 1);
  const MaterialPropertyDescriptor* smoothness = Find(rows, "Smoothness");
  ASSERT_NE(smoothness, nullptr);
  EXPECT_EQ(smoothness->Accessor().ReferenceAs<MaterialPropertyAccessor>()->PropertyName(), "_GlossMapScale");
  EXPECT_EQ(smoothness->Limits.Def, 1.0f);
  // Mixed gloss maps: neither metallic slider nor smoothness.
  rows = StandardRows({glossy, Standard()});
  EXPECT_EQ(Find(rows, "Smoothness"), nullptr);
  // 17 - 2 = 15: the slider goes because one material has the map, and smoothness goes because the
  // two materials would write different properties.
  EXPECT_EQ(rows.size(), opaque.size() - 2);
  // The albedo alpha channel also scales the map.
  Material* albedoAlpha = Standard();
  // No gloss map is set here, so the channel alone switches the property.
  albedoAlpha->SetFloat("_SmoothnessTextureChannel", 1);
  EXPECT_EQ(Find(StandardRows({albedoAlpha}), "Smoothness")->Accessor().ReferenceAs<MaterialPropertyAccessor>()->PropertyName(),
            "_GlossMapScale");

  // A map's strength shows only when every material has that map.
  Material* bumped = Standard();
  bumped->SetTexture("_BumpMap", VornEngine::Texture2D::Create(2, 2));
  Material* alsoBumped = Standard();
  alsoBumped->SetTexture("_BumpMap", VornEngine::Texture2D::Create(2, 2));
  // One bumped material out of two is not enough.
  EXPECT_EQ(Find(StandardRows({bumped, Standard()}), "Normal Map Scale"), nullptr);
  EXPECT_NE(Find(StandardRows({bumped, alsoBumped}), "Normal Map Scale"), nullptr);

  // No materials: the rows still come, over no targets.
  EXPECT_TRUE(StandardRows({}).front().Targets.empty());
}

// Each step changes one thing through the converter and then reads keywords, tag and queue from
// the material. Steps build on the state left by the previous ones, so their order matters.
TEST_F(MaterialDescriptorsTest, TheConverterKeepsKeywordsBlendStateAndQueueInStep) {
  Material* material = Standard();
  StandardMaterialValueConverter converter;
  converter.SetMaterial(material);

  // 1234 is a queue that none of the modes below sets. If it survives a call, the blend state was
  // not set up again; if it is replaced, it was.
  material->SetRenderQueue(1234);
  converter.SetMode(Blend::Opaque);
  EXPECT_EQ(material->RenderQueue(), 1234) << "the current mode again changes nothing";

  converter.SetMode(Blend::Cutout);
  EXPECT_EQ(material->GetFloat("_Mode"), 1.0f);
  EXPECT_EQ(material->GetTag("RenderType"), "TransparentCutout");
  EXPECT_TRUE(material->IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_EQ(material->RenderQueue(), 2450);
  converter.SetMode(Blend::Fade);
  EXPECT_EQ(material->GetTag("RenderType"), "Transparent");
  EXPECT_EQ(material->GetFloat("_ZWrite"), 0.0f);
  EXPECT_EQ(material->RenderQueue(), 3000);
  converter.SetMode(Blend::Opaque);
  EXPECT_EQ(material->GetTag("RenderType"), "Opaque") << "the override goes, the shader's tag shows";
  // -1 is also what an untouched standard material reports, so the queue set by the earlier modes
  // is fully undone.
  EXPECT_EQ(material->RenderQueue(), -1);

  // A map that decides keywords also sets the blend state up again.
  material->SetRenderQueue(1234);
  converter.SetBumpMap(VornEngine::Texture2D::Create(2, 2));
  EXPECT_TRUE(material->IsKeywordEnabled("_NORMALMAP"));
  // The mode is opaque at this point, so setting the blend state up again replaces 1234 with -1.
  EXPECT_EQ(material->RenderQueue(), -1);

  // Detail maps and the second UV set only change keywords.
  material->SetRenderQueue(1234);
  converter.SetDetailAlbedoMap(VornEngine::Texture2D::Create(2, 2));
  EXPECT_TRUE(material->IsKeywordEnabled("_DETAIL_MULX2"));
  converter.SetUVSecondary(StandardMaterialValueConverter::UVSec::UV1);
  EXPECT_EQ(converter.UVSecondary(), StandardMaterialValueConverter::UVSec::UV1);
  EXPECT_EQ(material->RenderQueue(), 1234);

  // Tiling and offset change neither.
  material->SetTexture("_ParallaxMap", VornEngine::Texture2D::Create(2, 2));
  // The height map was put on the material directly, past the converter, so its keyword is still
  // off. Had tiling or offset recomputed the keywords, `_PARALLAXMAP` would now be on.
  converter.SetTiling({2, 2});
  converter.SetOffset({0.5f, 0});
  EXPECT_FALSE(material->IsKeywordEnabled("_PARALLAXMAP"));
  EXPECT_EQ(material->RenderQueue(), 1234);
  EXPECT_EQ(material->MainTextureScale(), VornEngine::Vector2(2, 2));
  EXPECT_EQ(converter.Offset(), VornEngine::Vector2(0.5f, 0));

  // A stored mode that is none of the four reads as no mode and sets no blend state up.
  material->SetFloat("_Mode", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(converter.Mode(), Blend::Opaque);
  material->SetFloat("_Mode", 9);
  // With mode 9 stored, the cutoff itself is still written, but the queue stays at 1234 because
  // there is no mode to set up.
  converter.SetCutoff(0.25f);
  EXPECT_EQ(material->GetFloat("_Cutoff"), 0.25f);
  EXPECT_EQ(material->RenderQueue(), 1234);
}

TEST_F(MaterialDescriptorsTest, StandardRowsWriteThroughConvertersAndAccessorsOfEachMaterial) {
  Material* first = Standard();
  Material* second = Standard();
  const std::vector<MaterialPropertyDescriptor> rows = StandardRows({first, second});
  // Index 1 picks the second material's converter: its queue becomes 2450 while the first keeps
  // -1.
  Write(rows[0], 1, Reflection::Value(Blend::Cutout));
  EXPECT_EQ(second->RenderQueue(), 2450);
  EXPECT_EQ(first->RenderQueue(), -1);
  Write(*Find(rows, "Albedo Color"), 0, Reflection::Value(VornEngine::Color(1, 0, 0, 1)));
  EXPECT_EQ(first->GetColor("_Color"), VornEngine::Color(1, 0, 0, 1));

  // The erase-target callback re-points converters and accessors alike.
  Material* third = Standard();
  // Row 0 holds a converter and row 1 a property accessor, so the two calls take the same function
  // through both kinds. Null clears the target.
  StandardMaterialDescriptor::EraseAccessorTarget(rows[0].Accessors[0], third);
  EXPECT_EQ(rows[0].Accessors[0].ReferenceAs<StandardMaterialValueConverter>()->Material(), third);
  StandardMaterialDescriptor::EraseAccessorTarget(rows[1].Accessors[0], nullptr);
  EXPECT_EQ(rows[1].Accessors[0].ReferenceAs<MaterialPropertyAccessor>()->Material(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
