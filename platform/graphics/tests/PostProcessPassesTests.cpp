// Post-processing's image passes: which cameras run them and with which values (recording back end), and what
// each effect of the final pass does to pixels (offscreen GL).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/tests/GlPixelTest.h"
#include "testing/EngineTest.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

constexpr const char* kFinalPass = "Hidden/Tavrin/PostProcess/Final";

// A camera looking at nothing but its clear colour, with a post-processing layer and a global volume.
struct PostProcessedCamera {
  // Builds the chain an effect needs: a layer on the camera, a global volume and a profile on that
  // volume. The profile is shared before the vignette is added, and tests go on adding effects to
  // it later; these reach the camera because the volume refers to the same profile.
  explicit PostProcessedCamera(RenderTexture* target, const Color& background = Color::white) {
    SceneObject* object = SceneObject::Create("Camera");
    object->Transform()->SetPosition({0, 0, -4});
    camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetTargetTexture(target);
    layer = object->AddComponent<PostProcessLayer>();
    profile = DataAsset::Create<PostProcessProfile>();
    volume = SceneObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->SetIsGlobal(true);
    volume->SetSharedProfile(profile);
    vignette = profile->AddSettings<Vignette>();
  }

  // Gone at once, so the next scene's volume is the only one.
  void Remove() const {
    // The layer sits on the camera's object and goes with it. The profile and the target texture
    // are left alone, so a test can still read the target's pixels afterwards.
    Object::DestroyImmediate(camera->SceneObject());
    Object::DestroyImmediate(volume->SceneObject());
  }

  // Plain pointers, with no destructor to clean up behind them: letting this struct go does not
  // take its camera or volume out of the scene. After Remove, camera, layer and volume must not be
  // used.
  Camera* camera;
  PostProcessLayer* layer;
  PostProcessProfile* profile;
  PostProcessVolume* volume;
  Vignette* vignette;
};

class PostProcessRecording : public EngineTest {
 protected:
  // The result refers into the recording, so fetch it again after each Render instead of keeping
  // an older reference.
  const RecordedCameraRender& LastRender() {
    // A render outside the loop lands in the frame still open.
    static const RecordedCameraRender none;
    const auto& frames = Recording().Frames();
    // With nothing recorded the empty render is returned, so a test fails on its own size check
    // instead of reading a missing element. Both results are const objects of the same type, so no
    // temporary is made and the reference stays valid.
    return frames.empty() || frames.back().cameras.empty() ? none : frames.back().cameras.back();
  }
};

// Follows one picture through a render: the triangle's draw reveals the texture the camera draws
// into, and the single blit must read that texture and write the camera's real target. The blit's
// material snapshot then shows which values reached the shader.
TEST_F(PostProcessRecording, TheCameraDrawsIntoAHalfFloatPictureAndTheFinalPassWritesItsTarget) {
  RenderTexture* target = RenderTexture::Create(32, 16, 24);
  PostProcessedCamera scene(target);
  Mesh* triangle = Mesh::Create();
  triangle->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
  triangle->SetTriangles({0, 1, 2});
  SceneObject* shape = SceneObject::Create("Triangle");
  shape->AddComponent<MeshFilter>()->SetSharedMesh(triangle);
  shape->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::GetDefaultMaterial());
  // Each setting is an override flag followed by a value, and the value counts only when the flag
  // is true.
  scene.vignette->intensity = {true, 0.7f};
  scene.vignette->smoothness = {false, 0.9f};  // not overridden: the default 0.2 applies
  scene.vignette->color = {true, Color::red};

  scene.camera->Render();

  const RecordedCameraRender& render = LastRender();
  ASSERT_EQ(render.draws.size(), 1u);
  RenderTexture* picture = render.draws[0].target.Get();
  ASSERT_NE(picture, nullptr);
  // Drawing straight into the target would leave the final pass reading the texture it writes.
  EXPECT_NE(picture, target);
  EXPECT_EQ(picture->Format(), RenderTextureFormat::ARGBHalf);
  EXPECT_EQ(picture->Width(), 32);
  EXPECT_EQ(picture->Height(), 16);
  // The picture needs a depth buffer of its own, since the geometry is no longer drawn into the
  // target that was created with one.
  EXPECT_GT(picture->DepthBits(), 0);
  ASSERT_EQ(render.blits.size(), 1u);
  const RecordedBlit& pass = render.blits[0];
  EXPECT_EQ(pass.source.Get(), picture);
  EXPECT_EQ(pass.destination.Get(), target);
  ASSERT_TRUE(pass.material.has_value());
  const MaterialSnapshot& values = pass.material->values;
  EXPECT_EQ(values.shaderName, kFinalPass);
  EXPECT_FLOAT_EQ(values.floats.at("_VignetteIntensity"), 0.7f);
  EXPECT_FLOAT_EQ(values.floats.at("_VignetteSmoothness"), 0.2f);
  EXPECT_FLOAT_EQ(values.floats.at("_VignetteRoundness"), 1);
  EXPECT_EQ(values.vectors.at("_VignetteColor"), static_cast<Vector4>(Color::red));
  EXPECT_EQ(values.vectors.at("_VignetteCenter"), Vector4(0.5f, 0.5f, 0, 0));
  // Colour grading absent: the pass runs it as its defaults.
  EXPECT_FLOAT_EQ(values.floats.at("_GradingExposure"), 1);
  EXPECT_FLOAT_EQ(values.floats.at("_GradingSaturation"), 1);

  // Added to a profile already in use and after a first render; the next render must pick it up
  // without further setup.
  ColorGrading* grading = scene.profile->AddSettings<ColorGrading>();
  grading->postExposure = {true, 2};
  grading->saturation = {true, -50};
  grading->contrast = {false, 80};
  grading->tonemapper = {true, Tonemapper::ACES};
  scene.camera->Render();
  const MaterialSnapshot& graded = LastRender().blits.at(0).material->values;
  // Exposure is given in stops and reaches the shader as a factor: 2 stops become 2^2 = 4.
  EXPECT_FLOAT_EQ(graded.floats.at("_GradingExposure"), 4);
  // Percentages become factors around 1: 1 + (-50 / 100) = 0.5.
  EXPECT_FLOAT_EQ(graded.floats.at("_GradingSaturation"), 0.5f);
  // The 80 lacks its override flag, so contrast stays at the neutral factor 1.
  EXPECT_FLOAT_EQ(graded.floats.at("_GradingContrast"), 1);
  EXPECT_FLOAT_EQ(graded.floats.at("_GradingTonemapper"), 2);
}

// Bloom works on ever smaller copies: a bright-pass, steps down, steps up again, and then the
// final pass that adds the result. The recorded blits are compared step by step by width and
// shader keyword.
TEST_F(PostProcessRecording, BloomBuildsAPyramidAsDeepAsItsDiffusionBeforeTheFinalPass) {
  RenderTexture* target = RenderTexture::Create(64, 32, 24);
  PostProcessedCamera scene(target);
  Bloom* bloom = scene.profile->AddSettings<Bloom>();
  bloom->diffusion = {true, 3};
  scene.camera->Render();
  EXPECT_EQ(LastRender().blits.size(), 1u);  // at intensity 0 it adds nothing, so no pyramid

  bloom->intensity = {true, 2};
  scene.camera->Render();
  const std::vector<RecordedBlit>& blits = LastRender().blits;
  ASSERT_EQ(blits.size(), 6u);  // bright-pass, two downs, two ups, final
  // From a 64 wide target the bright-pass writes half, 32. A diffusion of 3 gives three levels,
  // 32, 16 and 8; the way up revisits 16 and 32, and the final pass writes the full 64.
  const int expectedWidths[] = {32, 16, 8, 16, 32, 64};
  // Five entries for six blits: the last blit is the final pass, which is why the loop compares
  // keywords only below index 5. The bright-pass is the variant without a keyword, shown here as
  // an empty string.
  const std::string expectedSteps[] = {"", "_BLOOM_DOWN", "_BLOOM_DOWN", "_BLOOM_UP", "_BLOOM_UP"};
  for (std::size_t i = 0; i < blits.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(blits[i].destination->Width(), expectedWidths[i]);
    if (i < 5) {
      std::vector<std::string> expected;
      if (!expectedSteps[i].empty()) expected.push_back(expectedSteps[i]);
      EXPECT_EQ(blits[i].material->values.keywords, expected);
    }
  }
  const MaterialSnapshot& final = blits[5].material->values;
  // The final pass must take the last step up, not one of the smaller levels.
  EXPECT_EQ(final.textures.at("_BloomTex").Get(), blits[4].destination.Get());
  EXPECT_FLOAT_EQ(final.floats.at("_BloomIntensity"), 2);
}

// The blits are read by position: 0 estimates occlusion, 1 composites it, 2 to 4 are the depth of
// field's defocus, gather and composite, 5 starts bloom and the last one is the final pass. Each
// effect must read what the one before it wrote, so changing the order of the passes breaks these
// indices.
TEST_F(PostProcessRecording, OcclusionThenDepthOfFieldThenBloomThenTheFinalPassWithTheirValues) {
  RenderTexture* target = RenderTexture::Create(64, 54, 24);
  PostProcessedCamera scene(target);
  AmbientOcclusion* occlusion = scene.profile->AddSettings<AmbientOcclusion>();
  occlusion->intensity = {true, 1.5f};
  occlusion->thicknessModifier = {true, 4};
  DepthOfField* field = scene.profile->AddSettings<DepthOfField>();
  field->kernelSize = {true, KernelSize::VeryLarge};
  field->focusDistance = {false, 3};  // not overridden: the default 10 applies
  scene.profile->AddSettings<Bloom>()->intensity = {true, 1};
  scene.camera->Render();

  const RecordedCameraRender& render = LastRender();
  RenderTexture* picture = render.info.picture.Get();
  ASSERT_NE(picture, nullptr);
  // Ambient-only occlusion has to darken the ambient share of the light alone, so the camera
  // render must supply that share in a texture of its own.
  ASSERT_NE(render.info.ambient.Get(), nullptr) << "ambient-only is the default";
  EXPECT_EQ(render.info.ambient->Format(), RenderTextureFormat::ARGBHalf);
  const std::vector<RecordedBlit>& blits = render.blits;
  // Five passes for occlusion and depth of field, at least one for bloom, and the final pass.
  // Bloom's depth is left open, since its diffusion is not set here.
  ASSERT_GE(blits.size(), 7u);
  const MaterialSnapshot& estimate = blits[0].material->values;
  const MaterialSnapshot& composite = blits[1].material->values;
  const MaterialSnapshot& defocus = blits[2].material->values;
  EXPECT_EQ(estimate.shaderName, "Hidden/Tavrin/PostProcess/AmbientOcclusion");
  // Depth comes from the picture the camera drew, even for the depth of field below, whose colour
  // source is already the occlusion composite.
  EXPECT_EQ(estimate.textures.at("_CameraDepthTexture").Get(), picture);
  EXPECT_EQ(blits[0].destination->Width(), 32) << "the estimate is made at half size";
  // The thickness modifier scales the radius: 0.25 * 4 = 1.
  EXPECT_FLOAT_EQ(estimate.floats.at("_OcclusionRadius"), 0.25f * 4);
  EXPECT_TRUE(std::count(composite.keywords.begin(), composite.keywords.end(), "_OCCLUSION_COMPOSITE"));
  EXPECT_EQ(composite.textures.at("_OcclusionTex").Get(), blits[0].destination.Get());
  EXPECT_EQ(composite.textures.at("_AmbientTex").Get(), render.info.ambient.Get());
  EXPECT_FLOAT_EQ(composite.floats.at("_OcclusionIntensity"), 1.5f);
  EXPECT_EQ(defocus.shaderName, "Hidden/Tavrin/PostProcess/DepthOfField");
  EXPECT_EQ(blits[2].source.Get(), blits[1].destination.Get());
  EXPECT_EQ(defocus.textures.at("_CameraDepthTexture").Get(), picture);
  EXPECT_FLOAT_EQ(defocus.vectors.at("_DepthOfFieldLens").x, 10);
  // This lens value follows the picture's height: 22 at 1080 lines becomes 22 * 54 / 1080 = 1.1 at
  // 54.
  EXPECT_FLOAT_EQ(defocus.vectors.at("_DepthOfFieldLens").z, 22.0f * 54 / 1080);
  EXPECT_EQ(blits[2].destination->Height(), 27) << "the blur is gathered at half size";
  const MaterialSnapshot& gather = blits[3].material->values;
  EXPECT_EQ(gather.keywords, std::vector<std::string>{"_DEPTH_OF_FIELD_GATHER"});
  EXPECT_EQ(gather.textures.at("_BlurTex").Get(), blits[2].destination.Get());
  const MaterialSnapshot& focused = blits[4].material->values;
  EXPECT_EQ(focused.keywords, std::vector<std::string>{"_DEPTH_OF_FIELD_COMPOSITE"});
  EXPECT_EQ(focused.textures.at("_BlurTex").Get(), blits[3].destination.Get());
  EXPECT_EQ(blits[4].destination->Height(), 54);
  EXPECT_EQ(blits[5].material->values.shaderName, "Hidden/Tavrin/PostProcess/Bloom");
  EXPECT_EQ(blits[5].source.Get(), blits[4].destination.Get());
  EXPECT_EQ(blits.back().material->values.shaderName, kFinalPass);
  // Bloom does not replace the picture. The final pass still reads the depth of field's composite
  // and gets the glow separately, through _BloomTex.
  EXPECT_EQ(blits.back().source.Get(), blits[4].destination.Get());

  // Occlusion of the whole picture needs no ambient target; at intensity 0 it runs no pass at all.
  occlusion->ambientOnly = {true, false};
  scene.camera->Render();
  EXPECT_EQ(LastRender().info.ambient.Get(), nullptr);
  // Index 1 is still the occlusion composite; its flag tells the shader to darken the whole
  // picture.
  EXPECT_EQ(LastRender().blits[1].material->values.floats.at("_OcclusionAmbientOnly"), 0);
  occlusion->intensity = {true, 0};
  scene.camera->Render();
  // With both occlusion passes gone, the depth of field moves up to index 0.
  EXPECT_EQ(LastRender().blits[0].material->values.shaderName, "Hidden/Tavrin/PostProcess/DepthOfField");
}

// Each case undoes one link of the chain from layer to volume to profile to effect. With a link
// missing, the camera must fall back to drawing straight into its target, with no picture in
// between.
TEST_F(PostProcessRecording, WithoutAnEnabledLayerVolumeOrEffectNoPassRuns) {
  struct Case {
    std::string name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*change)(PostProcessedCamera&);
  };
  const Case cases[] = {
      {"layer off", [](PostProcessedCamera& s) { s.layer->SetEnabled(false); }},
      {"volume off", [](PostProcessedCamera& s) { s.volume->SetEnabled(false); }},
      {"volume not global", [](PostProcessedCamera& s) { s.volume->SetIsGlobal(false); }},
      {"no profile", [](PostProcessedCamera& s) { s.volume->SetSharedProfile(nullptr); }},
      {"effect off", [](PostProcessedCamera& s) { s.vignette->enabled = false; }},
      {"effect absent", [](PostProcessedCamera& s) { s.profile->RemoveSettings<Vignette>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderTexture* target = RenderTexture::Create(8, 8, 24);
    PostProcessedCamera scene(target);
    c.change(scene);
    scene.camera->Render();
    const RecordedCameraRender& render = LastRender();
    EXPECT_TRUE(render.blits.empty());
    ASSERT_FALSE(render.clears.empty());
    // The clear shows where the camera drew: it went to the target itself and not to an
    // intermediate picture.
    EXPECT_EQ(render.clears[0].target.Get(), target);
    scene.Remove();
  }
}

class PostProcessPixels : public GlPixelTest {};

// A white background and a red vignette make the blend readable per channel: red is 255 in both
// colours and must stay there, while green and blue fall from 255 towards 0.
TEST_F(PostProcessPixels, TheVignetteDarkensTheCornersTowardsItsColourAndSparesTheCentre) {
  RenderTexture* target = RenderTexture::Create(64, 64, 24);
  PostProcessedCamera scene(target);
  scene.vignette->intensity = {true, 1};
  scene.vignette->color = {true, Color::red};
  scene.camera->Render();

  Color32 centre = PixelAt(*target, 32, 32);
  Color32 corner = PixelAt(*target, 0, 0);
  EXPECT_EQ(centre, Color32(255, 255, 255, 255));
  EXPECT_EQ(corner.r, 255);
  EXPECT_LT(corner.g, 10);
  EXPECT_LT(corner.b, 10);
  // A point on the diagonal between corner and centre must lie strictly between them, so a
  // hard-edged mask would fail.
  Color32 between = PixelAt(*target, 8, 8);
  EXPECT_GT(between.g, corner.g);
  EXPECT_LT(between.g, centre.g);
}

TEST_F(PostProcessPixels, EachEffectAtZeroLeavesThePictureUnchanged) {
  struct Case {
    std::string name;
    void (*set)(PostProcessedCamera&);
  };
  // The vignette is already in the scene, so its case changes only the smoothness and leaves the
  // intensity at its default. The other cases add an effect with nothing overridden.
  const Case cases[] = {
      {"vignette", [](PostProcessedCamera& s) { s.vignette->smoothness = {true, 1}; }},
      {"colour grading", [](PostProcessedCamera& s) { s.profile->AddSettings<ColorGrading>(); }},
      {"lens distortion", [](PostProcessedCamera& s) { s.profile->AddSettings<LensDistortion>(); }},
      {"chromatic aberration", [](PostProcessedCamera& s) { s.profile->AddSettings<ChromaticAberration>(); }},
      {"grain", [](PostProcessedCamera& s) { s.profile->AddSettings<Grain>(); }},
      {"ambient occlusion", [](PostProcessedCamera& s) { s.profile->AddSettings<AmbientOcclusion>(); }},
      {"depth of field", [](PostProcessedCamera& s) { s.profile->AddSettings<DepthOfField>(); }},
  };
  // Three different channel values, so that swapped or mixed channels would show.
  const Color background(0.2f, 0.6f, 0.4f, 1);
  const Color32 expected = background;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderTexture* target = RenderTexture::Create(16, 16, 24);
    PostProcessedCamera scene(target, background);
    c.set(scene);
    scene.camera->Render();
    scene.Remove();
    // Steps of 5 visit 0, 5, 10 and 15 on each axis, which covers the edges and corners as well as
    // the inside.
    for (int y = 0; y < 16; y += 5) {
      for (int x = 0; x < 16; x += 5) {
        Color32 pixel = PixelAt(*target, x, y);
        // One level of difference is allowed for rounding on the way through the half-float
        // picture.
        EXPECT_LE(std::abs(pixel.r - expected.r), 1);
        EXPECT_LE(std::abs(pixel.g - expected.g), 1);
        EXPECT_LE(std::abs(pixel.b - expected.b), 1);
      }
    }
  }
}

// The graded colour of a camera that sees only its clear colour.
class ColourGradingPixels : public GlPixelTest {
 protected:
  // Builds a scene, grades one flat colour and removes the scene again, so that a test can call
  // this many times without an earlier volume adding its settings. The colour is the same across
  // the picture, so one pixel stands for the result.
  Color32 Graded(const Color& background, const std::function<void(ColorGrading&)>& set) {
    RenderTexture* target = RenderTexture::Create(4, 4, 24);
    PostProcessedCamera scene(target, background);
    set(*scene.profile->AddSettings<ColorGrading>());
    scene.camera->Render();
    Color32 graded = PixelAt(*target, 2, 2);
    scene.Remove();
    return graded;
  }
};

TEST_F(ColourGradingPixels, EachControlMovesTheColourItsWay) {
  Color32 doubled = Graded(Color(0.25f, 0.1f, 0.4f, 1), [](ColorGrading& g) { g.postExposure = {true, 1}; });
  // One stop doubles the stored values: 0.25 becomes 0.5, or 128 of 255; 0.1 becomes 0.2, or 51;
  // 0.4 becomes 0.8, or 204.
  EXPECT_NEAR(doubled.r, 128, 1);
  EXPECT_NEAR(doubled.g, 51, 1);
  EXPECT_NEAR(doubled.b, 204, 1);

  Color32 grey = Graded(Color(0.8f, 0.2f, 0.4f, 1), [](ColorGrading& g) { g.saturation = {true, -100}; });
  // A saturation of -100 gives the factor 0, which leaves the same grey in the three channels.
  EXPECT_NEAR(grey.r, grey.g, 1);
  EXPECT_NEAR(grey.g, grey.b, 1);

  Color32 warm = Graded(Color(0.5f, 0.5f, 0.5f, 1), [](ColorGrading& g) { g.temperature = {true, 50}; });
  // Starting from a neutral grey, a difference between channels can come only from the control
  // under test.
  EXPECT_GT(warm.r, warm.g);
  EXPECT_LT(warm.b, warm.g);
  Color32 magenta = Graded(Color(0.5f, 0.5f, 0.5f, 1), [](ColorGrading& g) { g.tint = {true, 50}; });
  EXPECT_LT(magenta.g, magenta.r);
  EXPECT_LT(magenta.g, magenta.b);

  Color32 shifted = Graded(Color(0.8f, 0.1f, 0.1f, 1), [](ColorGrading& g) { g.hueShift = {true, 120}; });
  // A third of the colour circle takes red to green, so green must now be the strongest channel.
  EXPECT_GT(shifted.g, shifted.r);
  EXPECT_GT(shifted.g, shifted.b);

  Color32 filtered = Graded(Color(0.5f, 0.5f, 0.5f, 1), [](ColorGrading& g) { g.colorFilter = {true, Color::blue}; });
  // The filter multiplies: red is 0.5 * 0 = 0 and blue is 0.5 * 1, or 128.
  EXPECT_EQ(filtered.r, 0);
  EXPECT_NEAR(filtered.b, 128, 1);

  auto contrasted = [&](float level) {
    return Graded(Color(level, level, level, 1), [](ColorGrading& g) { g.contrast = {true, 50}; }).g;
  };
  // Ungraded, 0.1 would read as 26 and 0.5 as 128. Contrast pushes them apart, so its pivot lies
  // between the two.
  EXPECT_LT(contrasted(0.1f), 26);  // below mid-grey darker
  EXPECT_GT(contrasted(0.5f), 128);  // above it brighter
}

TEST_F(ColourGradingPixels, ToneMappersRiseFromZeroAndCustomMapsAsNeutral) {
  // In ascending order, which the comparison of neighbours below relies on. Later checks use
  // positions: index 4 is level 1, index 5 is level 2 and index 6 is level 4.
  const float levels[] = {0, 0.05f, 0.2f, 0.5f, 1, 2, 4, 16};
  auto curve = [&](Tonemapper mapper) {
    std::vector<int> outputs;
    for (float level : levels) {
      // Levels above 1 come from exposure inside the pass, since a clear colour is clamped to 1.
      float base = std::min(level, 0.5f);
      // Level 4 starts from base 0.5 with log2(4 / 0.5) = 3 stops, and 0.5 * 2^3 = 4. Up to 0.5
      // the exposure stays 0, which also keeps level 0 from dividing zero by zero.
      float ev = level > 0.5f ? std::log2(level / base) : 0.0f;
      outputs.push_back(Graded(Color(base, base, base, 1), [mapper, ev](ColorGrading& g) {
                          g.tonemapper = {true, mapper};
                          g.postExposure = {true, ev};
                        }).g);
    }
    return outputs;
  };
  for (Tonemapper mapper : {Tonemapper::None, Tonemapper::Neutral, Tonemapper::ACES}) {
    SCOPED_TRACE(static_cast<int>(mapper));
    std::vector<int> outputs = curve(mapper);
    EXPECT_EQ(outputs.front(), 0);
    // Equal neighbours are allowed, because without a tone mapper the levels from 1 upwards are
    // all cut to 255.
    for (std::size_t i = 1; i < outputs.size(); ++i) EXPECT_GE(outputs[i], outputs[i - 1]);
  }
  // The curves roll off above 1 where the clamp cuts.
  std::vector<int> neutral = curve(Tonemapper::Neutral);
  // Level 2 must still be darker than level 4; a plain clamp would give 255 for both.
  EXPECT_LT(neutral[5], neutral[6]);
  EXPECT_LT(curve(Tonemapper::ACES)[4], 255);
  EXPECT_EQ(curve(Tonemapper::Custom), neutral);
}

TEST_F(PostProcessPixels, RoundedMakesACircleOnAWideScreenWhereTheDefaultFollowsTheScreen) {
  RenderTexture* target = RenderTexture::Create(128, 64, 24);
  PostProcessedCamera scene(target);
  scene.vignette->intensity = {true, 0.8f};
  scene.camera->Render();
  // Half the width and half the height from the centre are the same screen fraction.
  EXPECT_EQ(PixelAt(*target, 4, 32).g, PixelAt(*target, 64, 60).g);

  scene.vignette->rounded = {true, true};
  scene.camera->Render();
  // Measured in pixels, the left point is 60 from the centre and the upper one only 28. A true
  // circle therefore darkens the left one more.
  EXPECT_LT(PixelAt(*target, 4, 32).g, PixelAt(*target, 64, 60).g);
}

// A white square in the middle of a black picture, for effects that move what the camera sees.
class SamplingPixels : public GlPixelTest {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    GlPixelTest::SetUp();
    Mesh* square = Mesh::Create();
    // Three units wide and centred on the camera's axis, so the middle row and the middle column
    // both cross it and there is black on each side.
    square->SetVertices({{-1.5f, -1.5f, 0}, {-1.5f, 1.5f, 0}, {1.5f, 1.5f, 0}, {1.5f, -1.5f, 0}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    SceneObject* object = SceneObject::Create("Square");
    object->AddComponent<MeshFilter>()->SetSharedMesh(square);
    squareMaterial = MaterialOf("Hidden/QvCommon/UnlitColor");
    squareMaterial->SetColor("_Color", Color::white);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(squareMaterial);
    target = RenderTexture::Create(kSize, kSize, 24);
    // Held by pointer because the scene needs its target when it is constructed, and the target
    // exists only from here on.
    scene = std::make_unique<PostProcessedCamera>(target, Color::black);
  }

  // The middle row as the camera writes it.
  std::vector<Color32> MiddleRow() {
    // Renders anew on each call, so a test changes a setting and calls this again to see its
    // effect.
    scene->camera->Render();
    std::vector<Color32> row;
    for (int x = 0; x < kSize; ++x) row.push_back(PixelAt(*target, x, kSize / 2));
    return row;
  }

  static int WhiteCount(const std::vector<Color32>& row) {
    // Counts from half brightness upwards, so a softened edge pixel falls on one side or the other
    // and the count stands for the square's width.
    return static_cast<int>(std::count_if(row.begin(), row.end(), [](const Color32& c) { return c.g > 128; }));
  }
  static bool RedAndBlueApart(const std::vector<Color32>& row) {
    // A gap of more than 8 levels is asked for, so rounding alone does not count as a colour
    // split.
    return std::any_of(row.begin(), row.end(), [](const Color32& c) { return std::abs(c.r - c.b) > 8; });
  }

  // The glow at a pixel's distance outside the square's right edge and above its top edge.
  std::pair<int, int> GlowOutside(int distance) {
    // The first call must come before bloom is added, because a glow above 128 would push the
    // edges found here outwards.
    if (m_right < 0) {  // the square's edges, found once in the plain picture
      scene->camera->Render();
      // Walks from the middle to the right until the first pixel that is not white. Distance 0 is
      // therefore the first pixel outside the square.
      m_right = kSize / 2;
      while (m_right < kSize && PixelAt(*target, m_right, kSize / 2).g > 128) ++m_right;
      m_top = kSize / 2;
      while (m_top < kSize && PixelAt(*target, kSize / 2, m_top).g > 128) ++m_top;
    }
    // Rendered again even after the edge search, and on later calls this is the render that shows
    // the current settings.
    scene->camera->Render();
    return {PixelAt(*target, m_right + distance, kSize / 2).g, PixelAt(*target, kSize / 2, m_top + distance).g};
  }

  Material* squareMaterial = nullptr;
  RenderTexture* target = nullptr;
  // Negative until the edges have been searched for; m_right alone decides, and m_top is filled in
  // the same step.
  int m_right = -1;
  int m_top = -1;
  std::unique_ptr<PostProcessedCamera> scene;
};

TEST_F(SamplingPixels, BarrelShrinksTheMiddleAndPincushionGrowsIt) {
  // The undistorted width is measured first, as the later counts are compared with it and not with
  // fixed numbers.
  const int plain = WhiteCount(MiddleRow());
  LensDistortion* distortion = scene->profile->AddSettings<LensDistortion>();
  distortion->intensity = {true, 100};
  const int barrel = WhiteCount(MiddleRow());
  distortion->intensity = {true, -100};
  const int pincushion = WhiteCount(MiddleRow());
  EXPECT_LT(barrel, plain);
  EXPECT_GT(pincushion, plain);

  distortion->intensity = {true, 100};
  distortion->xMultiplier = {true, 0};  // no bending along x: the row keeps its width
  EXPECT_EQ(WhiteCount(MiddleRow()), plain);
  distortion->intensity = {true, 0};
  distortion->scale = {true, 1.5f};  // zoomed in
  // A zoom of 1.5 widens the square by the same factor; two pixels of slack leave one for each
  // edge.
  EXPECT_NEAR(WhiteCount(MiddleRow()), 1.5f * plain, 2);
}

TEST_F(SamplingPixels, AberrationSplitsRedAndBlueAtEdgesInBothModes) {
  // Without the effect the row must be free of colour fringes, or the checks below would prove
  // nothing.
  EXPECT_FALSE(RedAndBlueApart(MiddleRow()));
  ChromaticAberration* aberration = scene->profile->AddSettings<ChromaticAberration>();
  aberration->intensity = {true, 1};
  for (bool fast : {false, true}) {
    SCOPED_TRACE(fast);
    aberration->fastMode = {true, fast};
    std::vector<Color32> row = MiddleRow();
    EXPECT_TRUE(RedAndBlueApart(row));
    EXPECT_EQ(row[kSize / 2], Color32(255, 255, 255, 255));  // the middle does not move
  }
}

TEST_F(SamplingPixels, BloomSpreadsOnlyFromPixelsAboveTheThreshold) {
  // Called for its side effect: it finds the square's edges while there is no bloom yet.
  GlowOutside(0);
  Bloom* bloom = scene->profile->AddSettings<Bloom>();
  bloom->diffusion = {true, 4};
  bloom->intensity = {true, 1};
  bloom->threshold = {true, 2};
  // No soft knee, so the threshold of 2 cuts hard and a square at level 1 contributes nothing at
  // all.
  bloom->softKnee = {true, 0};
  EXPECT_EQ(GlowOutside(2), std::make_pair(0, 0));  // the square at 1 stays below

  // Brighter than white and above the threshold. This works because the half-float picture keeps
  // values over 1.
  squareMaterial->SetColor("_Color", Color(3, 3, 3, 1));
  auto [near, nearAbove] = GlowOutside(1);
  auto [far, farAbove] = GlowOutside(8);
  EXPECT_GT(near, 20);
  EXPECT_LT(far, near);
  // Without stretching, the glow must reach as far sideways as upwards.
  EXPECT_NEAR(near, nearAbove, 3);

  bloom->fastMode = {true, true};
  // Fast mode may look different, but it must stay within a third of the full quality result.
  EXPECT_NEAR(GlowOutside(1).first, near, near / 3);

  bloom->fastMode = {true, false};
  bloom->anamorphicRatio = {true, 1};  // stretched sideways
  auto [sideways, upwards] = GlowOutside(4);
  EXPECT_GT(sideways, upwards);
  bloom->anamorphicRatio = {true, -1};
  auto [sidewaysTall, upwardsTall] = GlowOutside(4);
  EXPECT_LT(sidewaysTall, upwardsTall);

  bloom->anamorphicRatio = {true, 0};
  // Caps the brightness that enters bloom at 0, so even the square at 3 gives no glow.
  bloom->clamp = {true, 0};  // nothing left to spread
  EXPECT_EQ(GlowOutside(2), std::make_pair(0, 0));
}

// A floor meeting a wall in front of the camera, both white "Standard".
class OcclusionPixels : public GlPixelTest {
 protected:
  static constexpr int kSize = 128;

  // The floor runs on behind the wall at z = 2, so they meet without a gap. The camera stands
  // above the floor and looks down at their joint, which keeps both the corner and the open floor
  // in view.
  void SetUp() override {
    GlPixelTest::SetUp();
    Material* white = MaterialOf("Standard (Double Sided)");
    white->SetColor("_Color", Color::white);
    AddQuad({-2, 0, 0}, {-2, 0, 4}, {2, 0, 4}, {2, 0, 0}, *white);  // the floor, facing up
    AddQuad({-2, 0, 2}, {-2, 3, 2}, {2, 3, 2}, {2, 0, 2}, *white);  // the wall, facing the camera
    target = RenderTexture::Create(kSize, kSize, 24);
    scene = std::make_unique<PostProcessedCamera>(target, Color::black);
    scene->camera->Transform()->SetPosition({0, 1.5f, -1});
    scene->camera->Transform()->LookAt({0, 0.4f, 1.8f});
    occlusion = scene->profile->AddSettings<AmbientOcclusion>();
    occlusion->intensity = {true, 2};
  }

  // The corners must go round the quad in order, because the triangles are a-b-c and a-c-d. The
  // direction of that round also decides which way the recalculated normals point, and with them
  // the lighting.
  static void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Material& material) {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({a, b, c, d});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    SceneObject* object = SceneObject::Create("Quad");
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
  }

  // The green level where a world point shows, with occlusion on and off.
  std::pair<int, int> WithAndWithout(const Vector3& world) {
    // The world point is turned into a pixel once, as the camera stays still and only the effect
    // is switched between the two renders.
    Vector3 screen = scene->camera->WorldToScreenPoint(world);
    int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    occlusion->enabled = true;
    scene->camera->Render();
    int with = PixelAt(*target, x, y).g;
    // The effect is left switched off on return, so a test that renders on its own afterwards has
    // to enable it again.
    occlusion->enabled = false;
    scene->camera->Render();
    return {with, PixelAt(*target, x, y).g};
  }

  const Vector3 corner{0, 0.05f, 1.95f};  // on the floor against the wall
  const Vector3 openFloor{0, 0, 0.9f};    // far from the wall
  RenderTexture* target = nullptr;
  std::unique_ptr<PostProcessedCamera> scene;
  AmbientOcclusion* occlusion = nullptr;
};

TEST_F(OcclusionPixels, OcclusionDarkensACornerAndSparesDirectLightWhenAmbientOnly) {
  // Ambient light alone: the corner darkens, open floor stays as it was.
  RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.5f, 1));
  RenderSettings::SetAmbientIntensity(1);
  auto [cornerWith, cornerWithout] = WithAndWithout(corner);
  // At least 15 percent darker, well beyond rounding; the open floor below may move by 4 levels at
  // most.
  EXPECT_LT(cornerWith, cornerWithout * 0.85);
  auto [openWith, openWithout] = WithAndWithout(openFloor);
  EXPECT_NEAR(openWith, openWithout, 4);

  // Direct light alone: ambient-only occlusion leaves it, occlusion of the whole picture darkens it.
  RenderSettings::SetAmbientLight(Color::black);
  // The ambient light was just set to black, so what the corner shows from here on comes from this
  // light.
  SceneObject* sun = SceneObject::Create("Sun");
  sun->Transform()->SetRotation(Quaternion::Euler(60, 0, 0));
  Light* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetIntensity(0.5f);
  auto [litWith, litWithout] = WithAndWithout(corner);
  // Makes sure the corner is really lit. On a black corner the comparison below would pass without
  // showing anything.
  EXPECT_GT(litWithout, 40);
  EXPECT_NEAR(litWith, litWithout, 1);
  occlusion->ambientOnly = {true, false};
  auto [wholeWith, wholeWithout] = WithAndWithout(corner);
  EXPECT_LT(wholeWith, wholeWithout * 0.85);

  // Towards its colour: a red occlusion colour keeps red where green and blue fall.
  occlusion->color = {true, Color::red};
  // WithAndWithout left the occlusion disabled.
  occlusion->enabled = true;
  scene->camera->Render();
  Vector3 screen = scene->camera->WorldToScreenPoint(corner);
  Color32 tinted = PixelAt(*target, static_cast<int>(screen.x), static_cast<int>(screen.y));
  EXPECT_GT(tinted.r, tinted.g + 20);
}

// A square near the camera on the left and a larger one far away on the right, both white on black.
class FocusPixels : public GlPixelTest {
 protected:
  static constexpr int kWidth = 128;
  static constexpr int kHeight = 216;  // tall enough for a blur of several pixels

  void SetUp() override {
    GlPixelTest::SetUp();
    Material* white = MaterialOf("Hidden/QvCommon/UnlitColor");
    white->SetColor("_Color", Color::white);
    // On screen the squares mirror each other: -1 / 4 and -0.2 / 4 give -0.25 and -0.05, while 1 /
    // 20 and 5 / 20 give 0.05 and 0.25, and both have a half height of 0.25. Only their distances
    // differ, so differences in sharpness come from the focus.
    AddSquare(-1.0f, -0.2f, 1, 0, *white);  // at distance 4 from the camera
    AddSquare(1.0f, 5.0f, 5, 16, *white);   // at distance 20
    target = RenderTexture::Create(kWidth, kHeight, 24);
    scene = std::make_unique<PostProcessedCamera>(target, Color::black);
    field = scene->profile->AddSettings<DepthOfField>();
    // A wide aperture and a long lens make the depth of field shallow, so whichever square is out
    // of focus blurs clearly.
    field->aperture = {true, 1.4f};
    field->focalLength = {true, 200};
    field->kernelSize = {true, KernelSize::VeryLarge};
  }

  static void AddSquare(float left, float right, float halfHeight, float z, Material& material) {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{left, -halfHeight, z}, {left, halfHeight, z}, {right, halfHeight, z}, {right, -halfHeight, z}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    SceneObject* object = SceneObject::Create("Square");
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
  }

  // Pixels of the middle row between black and white, on the left and the right half.
  std::pair<int, int> SoftPixels(float focus) {
    field->focusDistance = {true, focus};
    scene->camera->Render();
    int left = 0, right = 0;
    for (int x = 0; x < kWidth; ++x) {
      int g = PixelAt(*target, x, kHeight / 2).g;
      // Grey levels between the black background and the white squares mark a soft edge. The
      // squares lie on either side of the middle column, so each half counts its own square.
      if (g > 20 && g < 235) ++(x < kWidth / 2 ? left : right);
    }
    return {left, right};
  }

  RenderTexture* target = nullptr;
  std::unique_ptr<PostProcessedCamera> scene;
  DepthOfField* field = nullptr;
};

TEST_F(FocusPixels, FocusKeepsTheFocalPlaneSharp) {
  auto [nearSharp, farBlurred] = SoftPixels(4);
  // One soft pixel is tolerated for a sharp square, while a blurred one must show at least four.
  // The second call swaps the focus, so the same square is seen both sharp and blurred.
  EXPECT_LE(nearSharp, 1);
  EXPECT_GE(farBlurred, 4);
  auto [nearBlurred, farSharp] = SoftPixels(20);
  EXPECT_GE(nearBlurred, 4);
  EXPECT_LE(farSharp, 1);

  // A smaller kernel caps the blur sooner.
  field->kernelSize = {true, KernelSize::Small};
  // Focus is back at 4, the same setup that gave farBlurred, so the kernel size is the only
  // difference.
  EXPECT_LT(SoftPixels(4).second, farBlurred);
}

class GrainPixels : public GlPixelTest {
 protected:
  // The target must be the one the scene's camera writes to. Rows come in order of y, so two
  // pictures of the same size can be compared directly as vectors.
  std::vector<Color32> Picture(PostProcessedCamera& scene, RenderTexture& target) {
    scene.camera->Render();
    std::vector<Color32> pixels;
    for (int y = 0; y < target.Height(); ++y) {
      for (int x = 0; x < target.Width(); ++x) pixels.push_back(PixelAt(target, x, y));
    }
    return pixels;
  }
};

TEST_F(GrainPixels, GrainIsTheSameWithinAFrameNewTheNextAndMonoOrColoured) {
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  // Mid-grey leaves room for grain to go both brighter and darker.
  PostProcessedCamera scene(target, Color::gray);
  Grain* grain = scene.profile->AddSettings<Grain>();
  grain->intensity = {true, 1};
  grain->colored = {true, false};
  // Switches off the fading by brightness, so the grain shows at full strength for the checks that
  // follow.
  grain->luminanceContribution = {true, 0};

  std::vector<Color32> first = Picture(scene, *target);
  // A second render in the same frame must match exactly, so the pattern may depend on the frame
  // but not on the number of renders.
  EXPECT_EQ(Picture(scene, *target), first);
  EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const Color32& c) { return std::abs(c.g - 128) > 8; }));
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](const Color32& c) { return c.r == c.g && c.g == c.b; }));
  // Moves on to the next frame, where the pattern has to change.
  Tick();
  EXPECT_NE(Picture(scene, *target), first);

  grain->colored = {true, true};
  std::vector<Color32> coloured = Picture(scene, *target);
  EXPECT_TRUE(std::any_of(coloured.begin(), coloured.end(), [](const Color32& c) { return c.r != c.g; }));

  // Full luminance contribution fades it on a white picture.
  grain->luminanceContribution = {true, 1};
  scene.camera->SetBackgroundColor(Color::white);
  std::vector<Color32> bright = Picture(scene, *target);
  // One level below white is allowed for rounding; grain at full strength would go well beyond
  // that.
  EXPECT_TRUE(std::all_of(bright.begin(), bright.end(), [](const Color32& c) { return c.g >= 254; }));
}

}  // namespace
}  // namespace Tavrin::Testing
