/*
 * Checks the shader registry: lookup by name, declared properties, render state of the passes,
 * tags, queues and keywords, as well as property ids and global values. Most tests find a shader
 * by name and compare its declaration with expected values written out here, so a change to a
 * declaration has to be repeated in these tests. RestartEngine separates what belongs to one
 * engine, namely shader objects, support flags and globals, from property ids, which outlast it.
 * The test of declaration order registers shaders of its own and therefore looks only at the end
 * of the name list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class ShaderTest : public Tavrin::Testing::EngineTest {};

// Our own names stand for shaders the callers know only by role; the rest are looked up by these exact names.
const std::vector<std::string> kShaderNames{
    "Standard",
    "Standard (Double Sided)",
    "DoubleSided/Mobile/Diffuse RGB",
    "Unlit/Texture",
    "UI/Default2020",
    "Hidden/QvCommon/UnlitColor",
    "Arbelt/QvCommon/LineBillboard",
    "Arbelt/QvHandles/LineBillboard",
    "Arbelt/QvHandles/LineBillboardClip",
    "Arbelt/QvHandles/VertexColorClipUsingClipPlane",
    "Arbelt/QvHandles/Shape",
    "Arbelt/QvCommon/Billboard",
    "Hidden/QvHandles/PointBillboard",
    "Arbelt/QvCommon/RenderTextureOverlay",
    "Hidden/VornOutline",
    "Arbelt/QvHandles/BoxSelectionShader",
    "Arbelt/QvGizmos/Handles",
    "Arbelt/QvHandles/RawImage",
    "Arbelt/DeDudaziv/SmoothingPreview",
    "Arbelt/DeDudaziv/NormalPreview",
    "Custom/Plykit/LineBillboardMetal",
    "Custom/Plykit/VertexShader",
    "Custom/Plykit/PointBillboard",
    "Arbelt/DeDudaziv/SelectionPicker",
    "Arbelt/DeDudaziv/FacePicker",
    "Arbelt/DeDudaziv/VertexPicker",
    "Arbelt/DeDudaziv/EdgePicker",
    "Arbelt/DeDudaziv/FaceHighlight",
    "Arbelt/DaRevadi/TimelineGrid",
    "Hidden/Tavrin/VertexColor",
    "Tavrin/Grid",
    "Tavrin/Sprite",
    "Tavrin/DepthMask",
    "Tavrin/Skybox/Plain",
    "Tavrin/Skybox/SingleColor",
    "Tavrin/Skybox/TwoColorGradient",
    "Tavrin/Skybox/ThreeColorGradient",
    "Tavrin/Skybox/Picture",
};

// Collects the address of each state value, so that the caller can check them all in one loop. The
// pointers lead into the given pass and are valid only as long as it lives. A state value added to
// ShaderPass has to be added here too, or the check on declared properties passes over it.
std::vector<const RenderStateValue*> StateValues(const ShaderPass& pass) {
  return {&pass.depthCompare, &pass.depthWrite, &pass.srcBlend, &pass.dstBlend,
          &pass.cull,         &pass.offsetFactor, &pass.offsetUnits};
}

TEST_F(ShaderTest, EveryNamedShaderIsFoundAsOneLiveObjectWithProgramsAndDeclaredStateProperties) {
  for (const std::string& name : kShaderNames) {
    SCOPED_TRACE(name);
    Shader* shader = Shader::Find(name);
    // An ASSERT leaves the whole test, so the first missing name also ends the check of the names
    // after it. Carrying on would dereference a null pointer.
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->Name(), name);
    // Repeated lookups, and a load through Resources, must return the same object and not a new
    // one per call. Otherwise a support flag set through one pointer would not be seen through the
    // other.
    EXPECT_EQ(Shader::Find(name), shader);
    EXPECT_EQ(Resources::Load<Shader>(name), shader);
    EXPECT_TRUE(shader->IsSupported());
    ASSERT_GT(shader->PassCount(), 0);
    for (const Shader::SubShader& subShader : shader->SubShaders()) {
      for (const ShaderPass& pass : subShader.passes) {
        EXPECT_FALSE(pass.program.empty());
        // A state read from a property the table lacks would silently fall back to a global or zero.
        for (const RenderStateValue* value : StateValues(pass)) {
          // A state value either holds a fixed number or names a property to read it from. Only
          // the second kind needs an entry in the property table, so fixed ones are skipped.
          if (!value->property.empty()) {
            EXPECT_GE(shader->FindPropertyIndex(value->property), 0) << value->property;
          }
        }
      }
    }
  }
}

TEST_F(ShaderTest, AMissingNameGivesNone) {
  // The lower-case "standard" shows that lookup respects case: it does not find "Standard". A name
  // that is not known gives null instead of an exception or a substitute shader.
  for (const char* name : {"", "Nope/Missing", "standard", "ObjectWireframe", "Materials/PKFacePicker"}) {
    EXPECT_EQ(Shader::Find(name), nullptr) << name;
  }
  EXPECT_EQ(Resources::Load<Shader>("Nope/Missing"), nullptr);
}

TEST_F(ShaderTest, EachEngineHasItsOwnShaderObjectsAndSupportFlags) {
  // Held in a Ref and not a raw pointer because the object is expected to be gone after the
  // restart, and the Ref can still be asked about it then.
  Ref<Shader> first = Shader::Find("Standard");
  // The flag is changed from its starting value on purpose. If the new engine took over anything
  // from the old shader object, the support check at the end would fail.
  first->SetIsSupported(false);
  RestartEngine();
  EXPECT_FALSE(first);
  Shader* second = Shader::Find("Standard");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsSupported());
}

// One expected row of a shader's property table. The default of a plain Float is kept in
// rangeDefault with both limits at 0, as for _SrcBlend with 1. Colours and vectors use
// defaultVector, and textures use defaultTexture. Fields that do not apply to a kind must hold
// zero or be empty, because the loop compares every field for every row.
struct PropertyCase {
  const char* shader;
  const char* property;
  ShaderPropertyType type;
  float rangeDefault, rangeMin, rangeMax;
  Vector4 defaultVector;
  const char* defaultTexture;
  bool hidden;
};

TEST_F(ShaderTest, PropertyTablesGiveKindsDefaultsRangesTexturesAndHiddenFlags) {
  const Vector4 zero = Vector4::zero;
  const PropertyCase cases[] = {
      {"Standard", "_Color", ShaderPropertyType::Color, 0, 0, 0, {1, 1, 1, 1}, "", false},
      {"Standard", "_Cutoff", ShaderPropertyType::Range, 0.5f, 0, 1, zero, "", false},
      {"Standard", "_Parallax", ShaderPropertyType::Range, 0.02f, 0.005f, 0.08f, zero, "", false},
      {"Standard", "_BumpMap", ShaderPropertyType::TexEnv, 0, 0, 0, zero, "bump", false},
      {"Standard", "_DetailAlbedoMap", ShaderPropertyType::TexEnv, 0, 0, 0, zero, "gray", false},
      {"Standard", "_EmissionColor", ShaderPropertyType::Color, 0, 0, 0, {0, 0, 0, 1}, "", false},
      {"Standard", "_Mode", ShaderPropertyType::Float, 0, 0, 0, zero, "", true},
      {"Standard", "_SrcBlend", ShaderPropertyType::Float, 1, 0, 0, zero, "", true},
      {"Standard (Double Sided)", "_Metallic", ShaderPropertyType::Range, 0, 0, 1, zero, "", false},
      {"Arbelt/DeDudaziv/FaceHighlight", "_Color", ShaderPropertyType::Color, 0, 0, 0,
       {1, 0.92156863f, 0.015686275f, 0.5f}, "", false},
      {"Arbelt/DeDudaziv/FaceHighlight", "_HandleZTest", ShaderPropertyType::Float, 4, 0, 0, zero, "", false},
      {"Arbelt/QvHandles/RawImage", "_PivotAndAnchor", ShaderPropertyType::Vector, 0, 0, 0, zero, "", false},
      {"Tavrin/Skybox/TwoColorGradient", "_Exp", ShaderPropertyType::Range, 1, 0, 16, zero, "", false},
  };
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(std::string(c.shader) + " " + c.property);
    const Shader* shader = Shader::Find(c.shader);
    int index = shader->FindPropertyIndex(c.property);
    // The index is used to read the property list right below, so a property that is not declared
    // has to stop the test here, before -1 is used as an index.
    ASSERT_GE(index, 0);
    const ShaderProperty& property = shader->Properties()[index];
    EXPECT_EQ(property.name, c.property);
    EXPECT_FALSE(property.description.empty());
    EXPECT_EQ(property.type, c.type);
    EXPECT_EQ(property.rangeDefault, c.rangeDefault);
    EXPECT_EQ(property.rangeMin, c.rangeMin);
    EXPECT_EQ(property.rangeMax, c.rangeMax);
    EXPECT_EQ(property.defaultVector, c.defaultVector);
    EXPECT_EQ(property.defaultTexture, c.defaultTexture);
    // The dimension is derived from the type and not stored in the row: 2 for textures and 0 for
    // everything else.
    EXPECT_EQ(property.textureDimension, c.type == ShaderPropertyType::TexEnv ? 2 : 0);
    EXPECT_EQ(property.hidden, c.hidden);
    // Compares addresses, so looking up by id must lead to the very entry in the table that was
    // found by name, not to an equal copy.
    EXPECT_EQ(shader->FindProperty(Shader::PropertyToID(c.property)), &property);
  }
  EXPECT_EQ(Shader::Find("Standard")->FindPropertyIndex("_SpecGlossMap"), -1);
  EXPECT_EQ(Shader::Find("Standard")->FindPropertyIndex(""), -1);
}

TEST_F(ShaderTest, GlobalsAreNeverDeclaredByTheShadersThatReadThem) {
  // Each pair names a shader and a value set globally for it. A value is taken from the globals
  // only when the shader's own table lacks the name, so declaring one of these as a property would
  // hide the global behind a material default.
  const std::pair<const char*, const char*> globals[] = {
      {"Hidden/VornOutline", "_ObjectId"},
      {"Hidden/VornOutline", "_BlurDirection"},
      {"Hidden/VornOutline", "_OutlineColor"},
      {"Custom/Plykit/VertexShader", "_PKScaleMultiplicator"},
      {"Custom/Plykit/LineBillboardMetal", "_PKScaleMultiplicator"},
  };
  for (const auto& [shader, global] : globals) {
    EXPECT_EQ(Shader::Find(shader)->FindPropertyIndex(global), -1) << shader << " " << global;
  }
}

TEST_F(ShaderTest, PassesCarryTheirRenderStateFixedOrByProperty) {
  const Shader* standard = Shader::Find("Standard");
  const ShaderPass& lit = standard->Pass(0);
  EXPECT_EQ(lit.program, "standard");
  // The blend factors and depth writing are read from material properties, so one pass can serve
  // opaque and blended materials alike. Culling is a fixed number instead, which is why the
  // double-sided look needs a shader of its own.
  EXPECT_EQ(lit.srcBlend.property, "_SrcBlend");
  EXPECT_EQ(lit.dstBlend.property, "_DstBlend");
  EXPECT_EQ(lit.depthWrite.property, "_ZWrite");
  EXPECT_EQ(lit.cull.value, static_cast<float>(CullMode::Back));
  EXPECT_EQ(Shader::Find("Standard (Double Sided)")->Pass(0).cull.value, static_cast<float>(CullMode::Off));

  // This shader leaves the depth test and both offset values to the material. The names must match
  // exactly, since whoever sets them does so by these strings.
  const ShaderPass& shape = Shader::Find("Arbelt/QvHandles/Shape")->Pass(0);
  EXPECT_EQ(shape.depthCompare.property, "_ZTest");
  EXPECT_EQ(shape.offsetFactor.property, "_OFactors");
  EXPECT_EQ(shape.offsetUnits.property, "_OUnits");

  EXPECT_TRUE(Shader::Find("Arbelt/QvCommon/LineBillboard")->Pass(0).billboard);
  EXPECT_TRUE(Shader::Find("Hidden/QvHandles/PointBillboard")->Pass(0).billboard);
  EXPECT_FALSE(Shader::Find("Arbelt/DeDudaziv/EdgePicker")->Pass(0).billboard);

  EXPECT_EQ(Shader::Find("Hidden/VornOutline")->PassCount(), 5);
  // Standard has a single pass, so index 1 is already one past the end. Both ends of the range are
  // tried, and each must throw instead of reading outside the list.
  EXPECT_THROW(standard->Pass(1), ArgumentOutOfRangeException);
  EXPECT_THROW(standard->Pass(-1), ArgumentOutOfRangeException);
}

TEST_F(ShaderTest, QueuesTagsAndKeywords) {
  const Shader* standard = Shader::Find("Standard");
  EXPECT_EQ(standard->RenderQueue(), 2000);
  EXPECT_EQ(standard->GetTag("RenderType"), "Opaque");
  EXPECT_EQ(standard->GetTag("NoSuchTag"), "");
  // The queue numbers rise from the skybox at 1000 through Standard at 2000 and the face highlight
  // at 3000 to the overlay at 4000. Their order relative to each other matters more than the exact
  // values.
  EXPECT_EQ(Shader::Find("Arbelt/DeDudaziv/FaceHighlight")->RenderQueue(), 3000);
  EXPECT_EQ(Shader::Find("Tavrin/Skybox/Plain")->RenderQueue(), 1000);
  EXPECT_EQ(Shader::Find("Arbelt/QvCommon/RenderTextureOverlay")->RenderQueue(), 4000);

  // Vectors compare element by element, so this fixes the order of the keywords as well as which
  // ones there are.
  EXPECT_EQ(standard->Keywords(), (std::vector<std::string>{"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON",
                                                             "_NORMALMAP", "_EMISSION"}));
  EXPECT_TRUE(Shader::Find("Unlit/Texture")->Keywords().empty());
}

TEST_F(ShaderTest, TheReplacementPickerHasASubShaderPerPickerTagValue) {
  const Shader* replacement = Shader::Find("Arbelt/DeDudaziv/SelectionPicker");
  for (const char* picker : {"Arbelt/DeDudaziv/FacePicker", "Arbelt/DeDudaziv/VertexPicker",
                             "Arbelt/DeDudaziv/EdgePicker"}) {
    SCOPED_TRACE(picker);
    const Shader* shader = Shader::Find(picker);
    // The tag value is read from the picker itself instead of being written out here. What matters
    // is that both shaders agree on it, since it is the only link between a picker and its
    // subshader in the replacement shader.
    std::string value = shader->GetTag("PlykitPicker");
    ASSERT_FALSE(value.empty());
    const Shader::SubShader* sub = replacement->FindSubShader("PlykitPicker", value);
    ASSERT_NE(sub, nullptr);
    // With the same program in both, drawing through the replacement shader gives the same ids as
    // drawing with the picker directly.
    EXPECT_EQ(sub->passes.at(0).program, shader->Pass(0).program);
    // Ids must reach the target unchanged.
    EXPECT_EQ(sub->passes.at(0).srcBlend.value, static_cast<float>(BlendFactor::One));
    // With these factors the written colour is source * 1 + target * 0, which is the source alone.
    // Half and half blending of ids 4 and 8, for example, would store 6 and point at some other
    // element.
    EXPECT_EQ(sub->passes.at(0).dstBlend.value, static_cast<float>(BlendFactor::Zero));
  }
  EXPECT_EQ(replacement->FindSubShader("PlykitPicker", "Other"), nullptr);
  // A subshader must match in both tag name and value. A value nobody declares and a tag the
  // replacement shader does not use both give null, not the first subshader.
  EXPECT_EQ(replacement->FindSubShader("RenderType", "Opaque"), nullptr);
}

TEST_F(ShaderTest, PropertyIdsAreStableAndDifferByName) {
  int color = Shader::PropertyToID("_Color");
  EXPECT_EQ(Shader::PropertyToID("_Color"), color);
  EXPECT_NE(Shader::PropertyToID("_color"), color);
  EXPECT_NE(Shader::PropertyToID("_MainTex"), color);
  EXPECT_EQ(Shader::IDToName(color), "_Color");
  EXPECT_EQ(Shader::IDToName(-7), "");
  RestartEngine();
  // Ids stay the same across engines, so code may look one up once and keep it, for instance in a
  // static. Only the values stored under the ids are dropped on a restart, as the next test shows.
  EXPECT_EQ(Shader::PropertyToID("_Color"), color);
}

TEST_F(ShaderTest, GlobalsReadBackByNameOrIdAndStartEmptyInEachEngine) {
  Shader::SetGlobalFloat("_PKScaleMultiplicator", 2.5f);
  // Set by id here and read by name below, and the other way round for the float, so both ways
  // must reach one and the same entry.
  Shader::SetGlobalVector(Shader::PropertyToID("_BlurDirection"), {0, 3, 0, 0});
  Shader::SetGlobalColor("_OutlineColor", Color::red);
  EXPECT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_PKScaleMultiplicator")), 2.5f);
  EXPECT_EQ(Shader::GetGlobalVector("_BlurDirection"), (Vector4{0, 3, 0, 0}));
  EXPECT_EQ(Shader::GetGlobalColor("_OutlineColor"), Color::red);
  // A global colour can be read as a vector with red, green, blue and alpha in x, y, z and w, so
  // red comes back as (1, 0, 0, 1).
  EXPECT_EQ(Shader::GetGlobalVector("_OutlineColor"), (Vector4{1, 0, 0, 1}));
  // Reading a global that was never set is not an error: numbers read as zero and textures as
  // null.
  EXPECT_EQ(Shader::GetGlobalFloat("_NeverSet"), 0.0f);
  EXPECT_EQ(Shader::GetGlobalTexture("_NeverSet"), nullptr);

  RestartEngine();
  EXPECT_EQ(Shader::GetGlobalFloat("_PKScaleMultiplicator"), 0.0f);
  EXPECT_EQ(Shader::GetGlobalColor("_OutlineColor"), Color::clear);
}

TEST_F(ShaderTest, RegisteringABrokenDeclarationIsRefused) {
  EXPECT_THROW(Shader::Register({}), ArgumentException);
  // This definition has a name but nothing to draw with. The lookup after the refusal checks that
  // the name was not entered before the exception was thrown.
  Shader::Definition noPass;
  noPass.name = "Tests/NoPass";
  EXPECT_THROW(Shader::Register(noPass), ArgumentException);
  EXPECT_EQ(Shader::Find("Tests/NoPass"), nullptr);
}

TEST_F(ShaderTest, DeclaredNamesKeepTheOrderOfDeclaration) {
  Shader::Definition later;
  // Borrows the subshaders of Standard, because a definition without any pass would be refused.
  later.subShaders = Shader::Find("Standard")->SubShaders();
  later.name = "Tests/Zz/DeclaredFirst";
  // The names run against the alphabet: the one declared first sorts last. A list kept in sorted
  // order would therefore fail the test.
  Shader::Definition earlier = later;
  earlier.name = "Tests/Aa/DeclaredSecond";
  Shader::Register(later);
  Shader::Register(earlier);
  Shader::Register(later);  // declared again: keeps its place

  const std::vector<std::string> names = Shader::DeclaredNames();
  // Guards the subtraction below, where a size under 2 would wrap around, as it is unsigned. The
  // positions are counted from the end because the built-in shaders were declared earlier.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "Tests/Zz/DeclaredFirst");
  EXPECT_EQ(names.back(), "Tests/Aa/DeclaredSecond");
  // Declaring a name a second time must neither move it to the end nor list it twice.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Tests/Zz/DeclaredFirst"), 1);
}

}  // namespace
}  // namespace VornEngine
