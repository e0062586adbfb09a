/*
 * Checks that the graphics shaders compile, link and fail cleanly. The first test hands a fixed
 * list of shader names to the device's own check, the second builds the embedded programs directly
 * through the program cache, and the third draws with a shader whose program cannot be built.
 * Drawing, pixel reading and the expected log messages come from the pixel test fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/GlProgramCache.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/ShaderSources.h"
#include "platform/graphics/tests/GlPixelTest.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

class GlShaderTest : public GlPixelTest {};

// The first test checks just the names it passes from here, so a newly declared shader has to be
// added by hand to be covered.
const std::vector<std::string> kDeclaredShaders{
    "Standard", "Standard (Double Sided)", "DoubleSided/Mobile/Diffuse RGB", "Unlit/Texture", "UI/Default2020",
    "UI/Default", "UI/Text", "Hidden/QvCommon/UnlitColor", "Arbelt/QvCommon/LineBillboard",
    "Arbelt/QvHandles/LineBillboard", "Arbelt/QvHandles/LineBillboardClip",
    "Arbelt/QvHandles/VertexColorClipUsingClipPlane", "Arbelt/QvHandles/Shape", "Arbelt/QvCommon/Billboard",
    "Hidden/QvHandles/PointBillboard", "Arbelt/QvCommon/RenderTextureOverlay", "Hidden/VornOutline",
    "Arbelt/QvHandles/BoxSelectionShader", "Arbelt/QvGizmos/Handles", "Arbelt/QvHandles/RawImage",
    "Arbelt/DeDudaziv/SmoothingPreview", "Arbelt/DeDudaziv/NormalPreview", "Custom/Plykit/LineBillboardMetal",
    "Custom/Plykit/VertexShader", "Custom/Plykit/PointBillboard", "Arbelt/DeDudaziv/SelectionPicker",
    "Arbelt/DeDudaziv/FacePicker", "Arbelt/DeDudaziv/VertexPicker", "Arbelt/DeDudaziv/EdgePicker",
    "Arbelt/DeDudaziv/FaceHighlight", "Arbelt/DaRevadi/TimelineGrid", "Hidden/Tavrin/VertexColor", "Tavrin/Grid",
    "Tavrin/Sprite", "Tavrin/DepthMask", "Tavrin/Skybox/Plain", "Tavrin/Skybox/SingleColor",
    "Tavrin/Skybox/TwoColorGradient", "Tavrin/Skybox/ThreeColorGradient", "Tavrin/Skybox/Picture",
    "Hidden/Tavrin/PostProcess/AmbientOcclusion", "Hidden/Tavrin/PostProcess/DepthOfField",
    "Hidden/Tavrin/PostProcess/Bloom", "Hidden/Tavrin/PostProcess/Final", "Hidden/QvTerrain/BrushDecal",
    "Hidden/Tavrin/CopyDepth"};

TEST_F(GlShaderTest, EveryDeclaredShaderCompilesAndLinksAloneAndWithAllItsKeywords) {
  std::vector<std::string> failures = Device().CheckEveryShader(kDeclaredShaders);
  std::string all;
  // Failures are joined into one message, so a single run names each broken shader.
  for (const std::string& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << all;
}

TEST_F(GlShaderTest, EveryEmbeddedProgramBuilds) {
  // An empty source list would let the loop below pass without building anything, so 30 entries or
  // fewer stop the test here.
  ASSERT_GT(ShaderSources::All().size(), 30u);
  for (const ShaderSources::Entry& entry : ShaderSources::All()) {
    if (entry.name == "common") continue;
    std::string log;
    EXPECT_TRUE(GlProgramCache::TryBuild(entry.name, {}, log)) << entry.name << ": " << log;
  }
}

TEST_F(GlShaderTest, AProgramThatDoesNotBuildIsLoggedOnceAndItsShaderReportsUnsupported) {
  Shader::Definition definition;
  definition.name = "Tests/Broken";
  // Registration and lookup work with an unknown program name; the failure shows only when
  // something is drawn.
  definition.subShaders.push_back({{}, {ShaderPass{.program = "no_such_program"}}});
  Shader::Register(definition);
  Shader* shader = Shader::Find("Tests/Broken");
  ASSERT_NE(shader, nullptr);
  Material* material = Material::Create(shader);
  RenderTexture* target = RenderTexture::Create(8, 8, 24);
  Mesh* quad = Rectangle(0, 0, 8, 8, 5);

  BeginPixelRender(*target, Color::black);
  // The second draw would repeat the error if the failed build were not remembered.
  Draw(*quad, *material);
  Draw(*quad, *material);
  EndRender();

  ExpectLog(LogType::Error, "Tests/Broken");
  EXPECT_FALSE(TakeLog(LogType::Error, "Tests/Broken")) << "logged only once";
  EXPECT_FALSE(shader->IsSupported());
  // The pixel still has the clear colour, so the failed draws wrote nothing there.
  EXPECT_EQ(PixelAt(*target, 4, 4), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Tavrin::Testing
