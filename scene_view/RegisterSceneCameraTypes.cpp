/*
 * Registers component types under their full names together with their base types, then three
 * cursor textures as named resources. Each cursor is given as a test that says whether a point
 * lies inside the shape, and RegisterCursor wraps that test in a function that paints the texture
 * texel by texel.
 */
#include "scene_view/RegisterSceneCameraTypes.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/QvEComponent.h"
#include "platform/engine/Color.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/MobileSceneControls.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/MouseOrbit.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/RuntimeSceneMobileInput.h"
#include "scene_view/RuntimeToolsInput.h"
#include "scene_view/SensitivitySlider.h"

namespace Arbelt::QvHandles {

namespace {

VornEngine::EngineTypeOptions SceneCameraNamed(const char* fullName) { return {.fullName = fullName}; }

constexpr int kCursorSize = 32;

// A white shape with a dark rim on a clear square; inside(dx, dy) gets texel offsets from the centre.
void RegisterCursor(const std::string& name, std::function<bool(float, float)> inside) {
  // Captures the name and the shape test by value, so the function handed to the registry stays
  // valid after RegisterCursor has returned.
  VornEngine::Resources::Register<VornEngine::Texture2D>(name, [name, inside] {
    auto* texture = VornEngine::Texture2D::Create(kCursorSize, kCursorSize, VornEngine::TextureFormat::RGBA32, false);
    texture->SetName(name);
    const float half = kCursorSize / 2.0f;
    for (int y = 0; y < kCursorSize; ++y) {
      for (int x = 0; x < kCursorSize; ++x) {
        // The half texel measures from texel centres, which makes the image symmetric: with half
        // at 16, x = 0 gives -15.5 and x = 31 gives 15.5.
        const float dx = x + 0.5f - half;
        const float dy = y + 0.5f - half;
        if (inside(dx, dy)) {
          // A texel belongs to the rim if the point 15% further out is no longer inside. For the
          // hand's radius of 13, distance 11 maps to 12.65 and stays white, while 12 maps to 13.8
          // and turns dark.
          const bool rim = !inside(dx * 1.15f, dy * 1.15f);
          texture->SetPixel(x, y, rim ? VornEngine::Color{0, 0, 0, 1} : VornEngine::Color{1, 1, 1, 1});
        }
      }
    }
    texture->Apply(false);
    return texture;
  });
}

}  // namespace

void RegisterSceneCameraTypes() {
  using VornEngine::RegisterComponentType;
  // The second type argument is the base class. The selection types used as bases here are entered
  // by RegisterSceneViewTypes before it calls this function.
  RegisterComponentType<RuntimeSceneComponent, QvCommon::RuntimeSelectionComponent>(
      SceneCameraNamed("Arbelt.QvHandles.RuntimeSceneComponent"));
  RegisterComponentType<RuntimeSceneInput, QvCommon::RuntimeSelectionInput>(
      SceneCameraNamed("Arbelt.QvHandles.RuntimeSceneInput"));
  RegisterComponentType<RuntimeToolsInput, VornEngine::ScriptBehaviour>(SceneCameraNamed("Arbelt.QvHandles.RuntimeToolsInput"));
  RegisterComponentType<MouseOrbit, VornEngine::ScriptBehaviour>(SceneCameraNamed("Arbelt.QvHandles.MouseOrbit"));
  RegisterComponentType<MobileSceneControls, VornEngine::ScriptBehaviour>(
      SceneCameraNamed("Arbelt.QvHandles.MobileSceneControls"));
  RegisterComponentType<MobileSceneInput, QvCommon::RuntimeSelectionInputBase>(
      SceneCameraNamed("Arbelt.QvHandles.MobileSceneInput"));
  RegisterComponentType<RuntimeSceneMobileInput, QvCommon::RuntimeSelectionInputBase>(
      SceneCameraNamed("Arbelt.QvHandles.RuntimeSceneMobileInput"));
  RegisterComponentType<SensitivitySlider, VornEngine::ScriptBehaviour>(
      SceneCameraNamed("Arbelt.QvHandles.Demo.SensitivitySlider"));
  MobileSceneControls::RegisterTemplate();

  RegisterCursor("QvH_Eye", [](float dx, float dy) {
    // Weighting dy by 2 halves the height, so the outline reaches 14 texels sideways but 7 up and
    // down. The shape is the band between r = 9 and r = 14 plus a round pupil of radius 4, with a
    // clear gap between them.
    const float r = std::sqrt(dx * dx + 4 * dy * dy);  // an almond
    return r < 14 && (r > 9 || dx * dx + dy * dy < 16);
  });
  RegisterCursor("QvH_Hand", [](float dx, float dy) { return dx * dx + dy * dy < 13 * 13; });
  // Two crossed bars: the offsets run in halves, so each bar is 6 texels wide (-2.5 to 2.5) and 28
  // long (-13.5 to 13.5).
  RegisterCursor("QvH_FreeMove", [](float dx, float dy) {
    return (std::abs(dx) < 3 && std::abs(dy) < 14) || (std::abs(dy) < 3 && std::abs(dx) < 14);
  });
}

}  // namespace Arbelt::QvHandles
