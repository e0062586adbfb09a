/*
 * Pins down how materials store their values and how a draw reads them. Values are written by name
 * or id into a material or a property block, and the Resolve functions then pick one value from
 * the block, the material, the shader's declared default and the globals, in that order of
 * precedence. Snapshots freeze the result of that choice. Other tests cover keywords, tags,
 * queues, copies, shader changes, the pass handler and the materials shared through the engine or
 * loaded by name. The pass handler is static, so the fixture restores it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class MaterialTest : public Tavrin::Testing::EngineTest {
 protected:
  // The graphics start installs the immediate-drawing handler once a process: a test that replaces it puts it back.
  void TearDown() override {
    // GoogleTest runs this even after a fatal assertion, so the handler test cannot leave behind
    // its lambda, which refers to a vector local to that test.
    ImmediateDraw::InstallPassHandler();
    EngineTest::TearDown();
  }

  static Material* Standard() { return Material::Create(Shader::Find("Standard")); }
  // The tests only compare pointers to this texture and never read its pixels, so its content does
  // not matter.
  static Texture2D* SmallTexture() { return Texture2D::Create(2, 2, TextureFormat::RGBA32, false, false); }
};

// ---- Values ----

TEST_F(MaterialTest, IntsAndFloatsShareOneStoreAndIntsTruncate) {
  Material* material = Standard();
  struct Case {
    // When this is empty, the case writes setFloat instead; when it is set, setFloat is ignored.
    std::optional<int> setInt;
    float setFloat;
    float asFloat;
    int asInt;
  };
  // Reading as an int drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2, not -3.
  // 3e9 is above the largest int and stops at 2147483647, and NaN gives 0. A plain C++ cast of
  // those last two would be undefined, so GetInt has to handle them itself.
  const Case cases[] = {
      {4, 0, 4.0f, 4},
      {std::nullopt, 2.7f, 2.7f, 2},
      {std::nullopt, -2.7f, -2.7f, -2},
      {std::nullopt, 3e9f, 3e9f, 2147483647},
      {std::nullopt, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    if (c.setInt) {
      material->SetInt("_Metallic", *c.setInt);
    } else {
      material->SetFloat("_Metallic", c.setFloat);
    }
    // NaN is not equal even to itself, so EXPECT_EQ would fail on a correct result.
    if (std::isnan(c.asFloat)) {
      EXPECT_TRUE(std::isnan(material->GetFloat("_Metallic")));
    } else {
      EXPECT_EQ(material->GetFloat("_Metallic"), c.asFloat);
    }
    // Written by name and read by id: both ways must reach the same stored value.
    EXPECT_EQ(material->GetInt(Shader::PropertyToID("_Metallic")), c.asInt);
  }
}

TEST_F(MaterialTest, UnsetValuesReadTheDeclaredDefaultAndUndeclaredOnesAreStillKept) {
  Material* material = Standard();
  // Nothing has been set yet, so declared properties answer with the shader's defaults, while an
  // undeclared float reads 0.
  EXPECT_EQ(material->GetFloat("_Cutoff"), 0.5f);
  EXPECT_EQ(material->GetColor("_Color"), Color::white);
  EXPECT_EQ(material->GetColor("_EmissionColor"), Color::black);
  EXPECT_EQ(material->GetFloat("_NotDeclared"), 0.0f);
  EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);

  material->SetFloat("_NotDeclared", 7);
  material->SetColor("_AlsoNotDeclared", Color::red);
  EXPECT_EQ(material->GetFloat("_NotDeclared"), 7.0f);
  // A colour and a vector under one name are the same four numbers, so red reads back as (1, 0, 0,
  // 1).
  EXPECT_EQ(material->GetVector("_AlsoNotDeclared"), (Vector4{1, 0, 0, 1}));
  EXPECT_TRUE(material->HasProperty("_Cutoff"));
  EXPECT_TRUE(material->HasProperty(Shader::PropertyToID("_MainTex")));
  // HasProperty asks what the shader declares, not what the material holds: _NotDeclared stores 7
  // by now and still answers false. _MainTex_ST answers false too, although the texture's scale
  // and offset can be read under that name.
  EXPECT_FALSE(material->HasProperty("_NotDeclared"));
  EXPECT_FALSE(material->HasProperty("_MainTex_ST"));
}

TEST_F(MaterialTest, AMaterialWithoutShaderAnswersFalseButKeepsItsValues) {
  Material* material = Material::Create(nullptr);
  EXPECT_EQ(material->Shader(), nullptr);
  EXPECT_FALSE(material->HasProperty("_Color"));
  EXPECT_FALSE(material->SetPass(0));
  // With no shader to ask, the queue falls back to 2000 and the tag to the caller's default.
  EXPECT_EQ(material->EffectiveRenderQueue(), 2000);
  EXPECT_EQ(material->GetTag("RenderType", "none"), "none");
  // Storing a value needs no shader, so values may be set before one is assigned.
  material->SetFloat("_Glossiness", 0.25f);
  EXPECT_EQ(material->GetFloat("_Glossiness"), 0.25f);
  EXPECT_EQ(MaterialSnapshot::Take(*material, nullptr).shaderName, "");
}

TEST_F(MaterialTest, ShortcutsAndTextureScaleAndOffset) {
  Material* material = Standard();
  EXPECT_EQ(material->MainTextureScale(), Vector2(1, 1));
  EXPECT_EQ(material->MainTextureOffset(), Vector2(0, 0));
  material->SetTextureScale("_MainTex", {10, 10});
  material->SetMainTextureOffset({0.5f, 0.25f});
  EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(10, 10));
  EXPECT_EQ(material->MainTextureOffset(), Vector2(0.5f, 0.25f));
  // Scale and offset live in one vector, scale in x and y and offset in z and w. The two setters
  // above each changed their own half: (10, 10) and (0.5, 0.25) give (10, 10, 0.5, 0.25).
  EXPECT_EQ(material->GetVector("_MainTex_ST"), (Vector4{10, 10, 0.5f, 0.25f}));
  // Each texture has its own scale, so _BumpMap keeps the default of 1.
  EXPECT_EQ(material->GetTextureScale("_BumpMap"), Vector2(1, 1));

  // The setter without a name writes _Color, so the named and the short getter agree.
  material->SetColor(Color::green);
  EXPECT_EQ(material->GetColor("_Color"), Color::green);
  EXPECT_EQ(material->Color(), Color::green);

  Texture2D* texture = SmallTexture();
  material->SetMainTexture(texture);
  EXPECT_EQ(material->GetTexture("_MainTex"), texture);
  // The material does not keep its texture alive; after the destruction it reads null instead of a
  // stale pointer.
  Object::DestroyImmediate(texture);
  EXPECT_EQ(material->MainTexture(), nullptr);
}

// ---- Keywords, tags, queue ----

TEST_F(MaterialTest, KeywordsAreASetReadInOrdinalOrder) {
  Material* material = Standard();
  // _NORMALMAP is enabled twice and out of order, yet must appear once and in sorted place below.
  for (const char* keyword : {"_NORMALMAP", "_ALPHATEST_ON", "_EMISSION", "_NORMALMAP", "", "_Zlower"}) {
    material->EnableKeyword(keyword);
  }
  material->DisableKeyword("_EMISSION");
  // Disabling a keyword that was never enabled changes nothing.
  material->DisableKeyword("_NEVER_ON");
  EXPECT_EQ(material->ShaderKeywords(), (std::vector<std::string>{"_ALPHATEST_ON", "_NORMALMAP", "_Zlower"}));
  EXPECT_TRUE(material->IsKeywordEnabled("_NORMALMAP"));
  EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
  // This replaces the whole set instead of adding to it: the keywords from before are gone, and
  // the repeated _B is kept once.
  material->SetShaderKeywords({"_B", "_A", "_B"});
  EXPECT_EQ(material->ShaderKeywords(), (std::vector<std::string>{"_A", "_B"}));
}

TEST_F(MaterialTest, OverrideTagsComeBeforeTheShadersAndAnEmptyValueRemovesThem) {
  Material* material = Standard();
  EXPECT_EQ(material->GetTag("RenderType"), "Opaque");
  // The override hides the shader's own tag without changing it, which is why Opaque can come back
  // afterwards.
  material->SetOverrideTag("RenderType", "TransparentCutout");
  EXPECT_EQ(material->GetTag("RenderType"), "TransparentCutout");
  material->SetOverrideTag("RenderType", "");
  EXPECT_EQ(material->GetTag("RenderType"), "Opaque");
  EXPECT_EQ(material->GetTag("Missing", "fallback"), "fallback");
}

TEST_F(MaterialTest, TheRenderQueueReadsBackWhatWasSetAndMinusOneMeansTheShaders) {
  Material* material = Material::Create(Shader::Find("Arbelt/DeDudaziv/FaceHighlight"));
  // RenderQueue returns the stored number, where -1 means no override; EffectiveRenderQueue turns
  // that into the shader's queue, 3000 here. Code that sorts draws needs the effective one, as the
  // raw -1 is not a queue position.
  EXPECT_EQ(material->RenderQueue(), -1);
  EXPECT_EQ(material->EffectiveRenderQueue(), 3000);
  material->SetRenderQueue(2450);
  EXPECT_EQ(material->RenderQueue(), 2450);
  EXPECT_EQ(material->EffectiveRenderQueue(), 2450);
  // Going back to -1 drops the 2450 and lets the shader decide again, so the shader's 3000 need
  // not be known to restore it.
  material->SetRenderQueue(-1);
  EXPECT_EQ(material->RenderQueue(), -1);
  EXPECT_EQ(material->EffectiveRenderQueue(), 3000);
}

// ---- Copies and shader changes ----

void Configure(Material& material, Texture* texture) {
  // ExpectConfigured reads each of these settings back with the same numbers, so the two functions
  // must change together; a setting added only here would go unchecked.
  material.SetName("Painted");
  material.SetFloat("_Mode", 2);
  material.SetColor(Color::blue);
  material.SetMainTexture(texture);
  material.SetTextureScale("_MainTex", {3, 4});
  material.SetFloat("_Undeclared", 9);
  material.EnableKeyword("_ALPHABLEND_ON");
  material.SetOverrideTag("RenderType", "Transparent");
  material.SetRenderQueue(3000);
  material.SetEnableInstancing(true);
  material.SetGlobalIlluminationFlags(5);
  material.SetDoubleSidedGI(true);
}

void ExpectConfigured(const Material& copy, const Material& original) {
  // A copy is a separate object with its own id, but it points to the same shader and the same
  // texture as the original; those are shared, not duplicated.
  EXPECT_NE(copy.InstanceId(), original.InstanceId());
  EXPECT_EQ(copy.Name(), "Painted");
  EXPECT_EQ(copy.Shader(), original.Shader());
  EXPECT_EQ(copy.GetFloat("_Mode"), 2.0f);
  EXPECT_EQ(copy.Color(), Color::blue);
  EXPECT_EQ(copy.MainTexture(), original.MainTexture());
  EXPECT_EQ(copy.MainTextureScale(), Vector2(3, 4));
  // The value stored without a declaration has to travel too, so copying just the shader's
  // declared properties would not be enough.
  EXPECT_EQ(copy.GetFloat("_Undeclared"), 9.0f);
  EXPECT_EQ(copy.ShaderKeywords(), std::vector<std::string>{"_ALPHABLEND_ON"});
  EXPECT_EQ(copy.GetTag("RenderType"), "Transparent");
  EXPECT_EQ(copy.RenderQueue(), 3000);
  EXPECT_TRUE(copy.EnableInstancing());
  EXPECT_EQ(copy.GlobalIlluminationFlags(), 5);
  EXPECT_TRUE(copy.DoubleSidedGI());
}

TEST_F(MaterialTest, CopiesTakeEverythingWithANewIdAndStayIndependent) {
  Material* original = Standard();
  Configure(*original, SmallTexture());

  Material* copied = Material::Create(*original);
  Material* instantiated = Object::Instantiate(original);
  ASSERT_NE(instantiated, nullptr);
  for (Material* copy : {copied, instantiated}) {
    SCOPED_TRACE(copy == copied ? "Create" : "Instantiate");
    ExpectConfigured(*copy, *original);
    // Each copy is edited after its check. If storage were shared, the second copy would already
    // fail its own check, and the original would fail the two checks after the loop.
    copy->SetFloat("_Mode", 0);
    copy->DisableKeyword("_ALPHABLEND_ON");
  }
  EXPECT_EQ(original->GetFloat("_Mode"), 2.0f);
  EXPECT_TRUE(original->IsKeywordEnabled("_ALPHABLEND_ON"));
}

TEST_F(MaterialTest, SettingTheShaderKeepsValuesByName) {
  Material* material = Material::Create(Shader::Find("Arbelt/QvCommon/LineBillboard"));
  material->SetFloat("_Scale", 0.9f);
  material->SetColor("_Color", Color::red);
  // Values are matched by name, so _Scale and _Color carry over to the new shader without being
  // set again.
  material->SetShader(Shader::Find("Hidden/QvHandles/PointBillboard"));
  EXPECT_EQ(material->Shader()->Name(), "Hidden/QvHandles/PointBillboard");
  EXPECT_EQ(material->GetFloat("_Scale"), 0.9f);
  EXPECT_EQ(material->Color(), Color::red);
  // Values the new shader does not declare stay too and come back with a shader that does.
  material->SetShader(Shader::Find("Hidden/QvCommon/UnlitColor"));
  // The stored 0.9 is still there; HasProperty answers false because the current shader does not
  // declare _Scale.
  EXPECT_FALSE(material->HasProperty("_Scale"));
  material->SetShader(Shader::Find("Arbelt/QvCommon/LineBillboard"));
  EXPECT_EQ(material->GetFloat("_Scale"), 0.9f);
}

// ---- Resolution for a draw ----

TEST_F(MaterialTest, ADrawResolvesBlockThenMaterialOrDeclaredDefaultThenGlobalThenZero) {
  Material* material = Material::Create(Shader::Find("Arbelt/DeDudaziv/FaceHighlight"));
  Shader::SetGlobalFloat("_Dither", 5);       // declared: never reaches the draw
  Shader::SetGlobalFloat("_ObjectId", 0.5f);  // undeclared: reaches it
  MaterialPropertyBlock block;

  // A declared property stops at its default of 0, so the global 5 is not seen. _ObjectId is not
  // declared and falls through to the global 0.5, and _Nothing, found nowhere, ends at 0.
  EXPECT_EQ(ResolveFloat(*material, nullptr, Shader::PropertyToID("_Dither")), 0.0f);
  EXPECT_EQ(ResolveFloat(*material, nullptr, Shader::PropertyToID("_HandleZTest")), 4.0f);
  EXPECT_EQ(ResolveFloat(*material, nullptr, Shader::PropertyToID("_ObjectId")), 0.5f);
  EXPECT_EQ(ResolveFloat(*material, nullptr, Shader::PropertyToID("_Nothing")), 0.0f);

  material->SetFloat("_HandleZTest", 8);
  // A value set on the material beats the global even when the shader does not declare it: 0.75
  // wins over 0.5. The block passed below is still empty, so it must not hide the material's
  // values.
  material->SetFloat("_ObjectId", 0.75f);
  EXPECT_EQ(ResolveFloat(*material, &block, Shader::PropertyToID("_HandleZTest")), 8.0f);
  EXPECT_EQ(ResolveFloat(*material, &block, Shader::PropertyToID("_ObjectId")), 0.75f);

  // The same property now has 8 on the material and 2 in the block, and the block wins.
  block.SetFloat("_HandleZTest", 2);
  block.SetColor("_Color", Color::cyan);
  EXPECT_EQ(ResolveFloat(*material, &block, Shader::PropertyToID("_HandleZTest")), 2.0f);
  EXPECT_EQ(ResolveVector(*material, &block, Shader::PropertyToID("_Color")), (Vector4{0, 1, 1, 1}));
  // Without the block, the same material gives the shader's declared colour again, so resolving
  // with a block leaves no trace on the material.
  EXPECT_EQ(ResolveVector(*material, nullptr, Shader::PropertyToID("_Color")),
            (Vector4{1, 0.92156863f, 0.015686275f, 0.5f}));

  Texture2D* global = SmallTexture();
  Texture2D* own = SmallTexture();
  Shader::SetGlobalTexture("_MainTex", global);
  Shader::SetGlobalTexture("_DepthRT", global);
  const Material* unlit = Material::Create(Shader::Find("Unlit/Texture"));
  // Textures follow the same order: _MainTex is declared, so it resolves to null when unset
  // instead of picking up the global one, while the undeclared _DepthRT does get the global.
  EXPECT_EQ(ResolveTexture(*unlit, nullptr, Shader::PropertyToID("_MainTex")), nullptr);
  EXPECT_EQ(ResolveTexture(*unlit, nullptr, Shader::PropertyToID("_DepthRT")), global);
  block.SetTexture("_MainTex", own);
  EXPECT_EQ(ResolveTexture(*unlit, &block, Shader::PropertyToID("_MainTex")), own);
}

TEST_F(MaterialTest, RenderStateNumbersResolveFromTheirProperties) {
  Material* material = Standard();
  const ShaderPass& pass = material->Shader()->Pass(0);
  // The pass does not hold fixed numbers for these states but takes them from material properties,
  // so the SetInt calls below change what the same pass resolves to.
  EXPECT_EQ(ResolveRenderState(pass.srcBlend, *material, nullptr), 1);
  EXPECT_EQ(ResolveRenderState(pass.dstBlend, *material, nullptr), 0);
  material->SetInt("_SrcBlend", 5);
  material->SetInt("_DstBlend", 10);
  material->SetInt("_ZWrite", 0);
  EXPECT_EQ(ResolveRenderState(pass.srcBlend, *material, nullptr), 5);
  EXPECT_EQ(ResolveRenderState(pass.dstBlend, *material, nullptr), 10);
  EXPECT_EQ(ResolveRenderState(pass.depthWrite, *material, nullptr), 0);
  EXPECT_EQ(ResolveRenderState(pass.cull, *material, nullptr), 2);
  MaterialPropertyBlock block;
  // The block's 1 overrides the material's 0 for render states as well, and the float is returned
  // as an int.
  block.SetFloat("_ZWrite", 1);
  EXPECT_EQ(ResolveRenderState(pass.depthWrite, *material, &block), 1);
}

// A replacement shader's pass reads its states from a material of another shader: what that material does not hold
// is the drawing shader's default, not zero (which blends every fragment to nothing and writes no depth).
TEST_F(MaterialTest, UnderAReplacementAStateTheMaterialLacksIsTheDrawingShadersDefault) {
  Material* material = Material::Create(Shader::Find("DoubleSided/Mobile/Diffuse RGB"));
  const Shader& drawing = *Shader::Find("Standard (Double Sided)");
  const ShaderPass& pass = drawing.Pass(0);
  // The material is passed along with the drawing shader, whose defaults of 1, 0 and 1 fill in
  // what the material has no value for.
  EXPECT_EQ(ResolveRenderState(pass.srcBlend, *material, nullptr, &drawing), 1);
  EXPECT_EQ(ResolveRenderState(pass.dstBlend, *material, nullptr, &drawing), 0);
  EXPECT_EQ(ResolveRenderState(pass.depthWrite, *material, nullptr, &drawing), 1);
  // Once the material holds a value of its own, it comes before the drawing shader's default: 0
  // instead of 1. A block still comes before both, as the last check shows.
  material->SetInt("_ZWrite", 0);
  EXPECT_EQ(ResolveRenderState(pass.depthWrite, *material, nullptr, &drawing), 0);
  MaterialPropertyBlock block;
  block.SetFloat("_SrcBlend", 5);
  EXPECT_EQ(ResolveRenderState(pass.srcBlend, *material, &block, &drawing), 5);
}

TEST_F(MaterialTest, ASnapshotHoldsEveryResolvedValueKeywordsAndQueue) {
  Material* material = Standard();
  material->SetFloat("_Mode", 1);
  material->EnableKeyword("_ALPHATEST_ON");
  material->SetRenderQueue(2450);
  Shader::SetGlobalFloat("_ObjectId", 0.25f);
  MaterialPropertyBlock block;
  block.SetColor("_SelectionColor", Color::red);
  Texture2D* texture = SmallTexture();
  block.SetTexture("_MainTex", texture);

  // The snapshot is keyed by property name and already resolved, so reading it needs neither the
  // block nor the globals again.
  MaterialSnapshot snapshot = MaterialSnapshot::Take(*material, &block);
  material->SetFloat("_Mode", 3);  // later edits do not reach a taken snapshot
  EXPECT_EQ(snapshot.material, material);
  EXPECT_EQ(snapshot.shaderName, "Standard");
  EXPECT_EQ(snapshot.floats.at("_Mode"), 1.0f);
  // _Cutoff was never set, and _ObjectId only as a global; both are stored with the value a draw
  // would see.
  EXPECT_EQ(snapshot.floats.at("_Cutoff"), 0.5f);
  EXPECT_EQ(snapshot.floats.at("_ObjectId"), 0.25f);
  EXPECT_EQ(snapshot.vectors.at("_Color"), (Vector4{1, 1, 1, 1}));
  EXPECT_EQ(snapshot.vectors.at("_SelectionColor"), (Vector4{1, 0, 0, 1}));
  EXPECT_EQ(snapshot.vectors.at("_MainTex_ST"), (Vector4{1, 1, 0, 0}));
  EXPECT_EQ(snapshot.textures.at("_MainTex"), texture);
  // An unset texture is still listed, with null: at() throws on a missing key, so this also proves
  // that the entry exists.
  EXPECT_EQ(snapshot.textures.at("_BumpMap"), nullptr);
  EXPECT_EQ(snapshot.keywords, std::vector<std::string>{"_ALPHATEST_ON"});
  EXPECT_EQ(snapshot.renderQueue, 2450);
}

// ---- Property blocks ----

TEST_F(MaterialTest, PropertyBlocksKeepValuesByNameOrIdAndCopyByValue) {
  MaterialPropertyBlock block;
  EXPECT_TRUE(block.IsEmpty());
  // A block has no shader to supply a declared default, so an unset float reads 0.
  EXPECT_EQ(block.GetFloat("_Scale"), 0.0f);
  block.SetFloat(Shader::PropertyToID("_Scale"), 3);
  // One step of 1/255 in a single channel must come back exactly as written, so the block has to
  // keep the colour as floats.
  block.SetColor("_SelectionColor", {0, 0, 1.0f / 255, 1});
  EXPECT_FALSE(block.IsEmpty());

  // Writing to the copy must not reach the original, yet values set before the copy, such as
  // _Scale, are in both. That float was written by id and is read by name.
  MaterialPropertyBlock copy = block;
  copy.SetColor("_SelectionColor", Color::white);
  EXPECT_EQ(block.GetColor("_SelectionColor"), (Color{0, 0, 1.0f / 255, 1}));
  EXPECT_EQ(copy.GetFloat("_Scale"), 3.0f);
  EXPECT_EQ(copy.GetVector("_SelectionColor"), (Vector4{1, 1, 1, 1}));

  Texture2D* texture = SmallTexture();
  block.SetTexture("_MainTex", texture);
  EXPECT_EQ(block.GetTexture(Shader::PropertyToID("_MainTex")), texture);
  // Clearing empties the block for reuse and forgets its textures along with the numbers.
  block.Clear();
  EXPECT_TRUE(block.IsEmpty());
  EXPECT_EQ(block.GetTexture("_MainTex"), nullptr);
}

// ---- Passes for immediate drawing ----

TEST_F(MaterialTest, SetPassNeedsAHandlerAndAnExistingPass) {
  Material* material = Material::Create(Shader::Find("Hidden/Tavrin/VertexColor"));
  material->SetName("Lines");
  // With no handler installed, SetPass cannot do its work: it returns false and logs an error that
  // names the material.
  Material::SetPassHandler(nullptr);
  EXPECT_FALSE(material->SetPass(0));
  ExpectLog(LogType::Error, "Lines");

  std::vector<std::pair<Material*, int>> calls;
  // The handler is static and captures a local vector by reference, so it must not be called once
  // this test has ended; TearDown replaces it.
  Material::SetPassHandler([&calls](Material& drawn, int pass) {
    calls.emplace_back(&drawn, pass);
    return true;
  });
  EXPECT_TRUE(material->SetPass(0));
  // This shader has just pass 0. An index beyond it is refused before the handler is reached,
  // which is why one call, and not two, is recorded.
  EXPECT_FALSE(material->SetPass(1));
  ExpectLog(LogType::Error, "no pass 1");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(material, 0));
}

// ---- Shared and named materials ----

TEST_F(MaterialTest, TheDefaultMaterialIsOneOpaqueWhiteStandardMaterialPerEngine) {
  Material* shared = Material::GetDefaultMaterial();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared, Material::GetDefaultMaterial());
  EXPECT_EQ(shared->Shader(), Shader::Find("Standard"));
  EXPECT_EQ(shared->Color(), Color::white);
  EXPECT_EQ(shared->EffectiveRenderQueue(), 2000);
  // Ref notices when its object is destroyed, so it can be tested after the restart, where the raw
  // pointer must not be used.
  Ref<Material> kept = shared;
  RestartEngine();
  EXPECT_FALSE(kept);
  Material* next = Material::GetDefaultMaterial();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Shader(), Shader::Find("Standard"));
  // The default material is made on demand: after someone destroys it, the next call must supply a
  // new one and not null.
  Object::DestroyImmediate(next);
  EXPECT_NE(Material::GetDefaultMaterial(), nullptr);
}

TEST_F(MaterialTest, NamedMaterialsLoadOnTheirShadersAndPickerMaterialsStayUnserved) {
  const std::pair<const char*, const char*> named[] = {
      {"MeshEditor.FaceHighlight", "Arbelt/DeDudaziv/FaceHighlight"},
      {"ObjectWireframe", "Hidden/QvCommon/UnlitColor"},
      {"ArbeltLightGizmo", "Arbelt/QvCommon/Billboard"},
      {"ArbeltCameraGizmo", "Arbelt/QvCommon/Billboard"},
      {"ArbeltAudioSourceGizmo", "Arbelt/QvCommon/Billboard"},
  };
  for (const auto& [name, shader] : named) {
    SCOPED_TRACE(name);
    Material* material = Resources::Load<Material>(name);
    ASSERT_NE(material, nullptr);
    // Loading a name again returns the same object, so a change made to a loaded material is seen
    // by everyone who loads it.
    EXPECT_EQ(material, Resources::Load<Material>(name));
    EXPECT_EQ(material->Name(), name);
    EXPECT_EQ(material->Shader(), Shader::Find(shader));
  }
  EXPECT_TRUE(Resources::Load<Material>("ObjectWireframe")->HasProperty("_Color"));
  for (const char* gizmo : {"ArbeltLightGizmo", "ArbeltCameraGizmo", "ArbeltAudioSourceGizmo"}) {
    // No null check is needed: the loop above has already stopped the test if one of these three
    // names did not load.
    Material* material = Resources::Load<Material>(gizmo);
    EXPECT_TRUE(material->EnableInstancing());
    // Pixels can only be read from a Texture2D; the cast gives null when the main texture is unset
    // or of another kind.
    auto* icon = dynamic_cast<Texture2D*>(material->MainTexture());
    ASSERT_NE(icon, nullptr) << gizmo;
    // The icon has something visible at (16, 16) and is fully transparent at the corner, so an
    // all-opaque or all-empty picture would fail.
    EXPECT_GT(icon->GetPixel(16, 16).a, 0.0f);
    EXPECT_EQ(icon->GetPixel(0, 0).a, 0.0f);
  }
  // These names load as null by design, so code that asks for them has to cope with getting no
  // material.
  for (const char* picker : {"Materials/PKFacePicker", "Materials/PKVertexPicker", "Materials/PKEdgePicker"}) {
    EXPECT_EQ(Resources::Load<Material>(picker), nullptr);
  }
}

}  // namespace
}  // namespace VornEngine
