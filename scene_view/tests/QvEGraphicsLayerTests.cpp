// The graphics layer: a stripped copy of the window camera that renders editor graphics after it, follows it, and
// carries a render texture exactly when the window uses them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/RuntimeCameraWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DataAsset.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/QvEGraphicsLayer.h"
#include "scene_view/base/MeshesCache.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/base/RenderTextureCamera.h"
#include "scene_view/base/RenderersCache.h"
#include "scene_view/tests/FakeRenderPipelineCameraUtility.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Adds windows with their own cameras and graphics layers to the scene view fixture, and undoes
// the static render pipeline state that tests here change.
class QvEGraphicsLayerTest : public SceneViewTest {
 protected:
  // The pipeline asset and the two RenderPipelineInfo settings are global, so a test that changed
  // them would alter the branch the next test takes. The asset is cleared before Initialize runs,
  // so that the pipeline is set up again without it, and the base fixture is torn down last.
  void TearDown() override {
    GraphicsSettings::SetRenderPipelineAsset(nullptr);
    RenderPipelineInfo::Initialize();
    RenderPipelineInfo::ForceUseRenderTextures = false;
    SceneViewTest::TearDown();
  }

  // A camera window of its own, set up before its graphics layer is added.
  struct Window {
    // Pointers only: the scene objects own the components. The layer stays null until AddLayer
    // fills it in, so LayerCameraOf, which follows it without a check, may be called only after
    // AddLayer.
    RuntimeCameraWindow* window;
    Camera* camera;
    QvEGraphicsLayer* layer = nullptr;
  };
  // Usage and camera are set before a layer exists, because the tests expect the layer to be right
  // straight after AddLayer, without a frame in between. With renderTextureOnCamera the window
  // camera already carries a RenderTextureCamera at that point, so the copy made for the layer
  // starts with one too. The camera is a root object of its own, not a child of the window.
  Window MakeWindow(RenderTextureUsage usage, bool renderTextureOnCamera = false) {
    SceneObject* object = SceneObject::Create("Window");
    object->Transform()->SetParent(sceneWindow->Transform(), false);
    object->AddComponent<UI::RectTransform>();
    auto* window = object->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Game);
    Camera* windowCamera = SceneObject::Create("Window Camera")->AddComponent<Camera>();
    if (renderTextureOnCamera) windowCamera->SceneObject()->AddComponent<RenderTextureCamera>();
    window->SetRenderTextureUsage(usage);
    window->SetCamera(windowCamera);
    return {window, windowCamera};
  }
  // Takes the window by reference and stores the new layer in it, so that later calls on the same
  // Window find it.
  static QvEGraphicsLayer* AddLayer(Window& window) {
    window.layer = window.window->SceneObject()->AddComponent<QvEGraphicsLayer>();
    return window.layer;
  }
  static Camera* LayerCameraOf(const Window& window) { return window.layer->LayerCamera(); }
};

TEST_F(QvEGraphicsLayerTest, SceneWindowGetsAStrippedLayerCameraThatDrawsItsGraphics) {
  camera->SceneObject()->SetTag("MainCamera");
  // One frame lets the layer take over the orthographic projection; without it the projection
  // comparison further down would read the values copied when the editor was built.
  Tick();  // the fixture turned the camera orthographic after the editor was built
  auto* sceneCameraWindow = dynamic_cast<RuntimeCameraWindow*>(sceneWindow);
  ASSERT_NE(sceneCameraWindow, nullptr);
  auto* layer = sceneWindow->SceneObject()->GetComponent<QvEGraphicsLayer>();
  ASSERT_NE(layer, nullptr) << "the editor's build-up adds it by its registered name";
  Camera* layerCamera = layer->LayerCamera();
  ASSERT_NE(layerCamera, nullptr);

  SceneObject* object = layerCamera->SceneObject();
  EXPECT_EQ(object->Name(), "GraphicsLayerCamera");
  EXPECT_EQ(object->Tag(), "Untagged");
  // Being a child of the window camera with no offset and unit scale, the layer camera moves with
  // it and needs no copying of its position.
  EXPECT_EQ(object->Transform()->Parent(), camera->Transform());
  EXPECT_EQ(object->Transform()->ChildCount(), 0);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_TRUE(camera->SceneObject()->ActiveSelf());
  EXPECT_EQ(object->Transform()->LocalPosition(), Vector3::zero);
  EXPECT_EQ(object->Transform()->LocalScale(), Vector3::one);
  // Only the camera, plus the drawing camera and its own caches made for it.
  for (const Component* component : object->GetComponents())
    EXPECT_TRUE(component == object->Transform() || dynamic_cast<const Camera*>(component) ||
                dynamic_cast<const QvECamera*>(component) || dynamic_cast<const MeshesCache*>(component) ||
                dynamic_cast<const RenderersCache*>(component))
        << "unexpected component left on the layer camera";
  // The loop above accepts a QvECamera however often it occurs, so the count is checked apart: a
  // second one would draw the graphics twice.
  EXPECT_EQ(object->GetComponents<QvECamera>().size(), 1u);

  // One step deeper than the window camera means rendered after it. The empty culling mask keeps
  // scene objects out, leaving what the drawing camera adds through its command buffer, and a
  // depth-only clear keeps the window camera's colours while its depth no longer hides the
  // graphics.
  EXPECT_EQ(layerCamera->Depth(), camera->Depth() + 1);
  EXPECT_EQ(layerCamera->CullingMask(), 0);
  EXPECT_FALSE(layerCamera->AllowHDR());
  EXPECT_EQ(layerCamera->ClearFlags(), CameraClearFlags::Depth);
  EXPECT_EQ(layerCamera->ProjectionMatrix(), camera->ProjectionMatrix());

  IQvECamera* drawing = layer->Camera();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->Camera(), layerCamera);
  EXPECT_EQ(drawing->Event(), CameraEvent::BeforeImageEffects);
  EXPECT_NE(drawing->MeshesCache(), nullptr);
  EXPECT_NE(drawing->RenderersCache(), nullptr);
  // The window hands out the layer's drawing camera, so code that asks the window for its graphics
  // camera draws on the layer and not on the window camera.
  EXPECT_EQ(sceneCameraWindow->GetGraphicsCamera(), drawing);
}

TEST_F(QvEGraphicsLayerTest, FollowsTheWindowCameraEachLateFrameAndOnResize) {
  Window window = MakeWindow(RenderTextureUsage::Off);
  // The window camera's own editor cameras and children stay behind when it is copied.
  IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>();
  // Registration has to come first: GetOrCreateCamera returns null for a camera the service does
  // not know, and there would be nothing on the window camera for the copy to leave behind.
  graphics->RegisterCamera(window.camera);
  graphics->GetOrCreateCamera(window.camera, CameraEvent::AfterImageEffects);
  SceneObject::Create("Child")->Transform()->SetParent(window.camera->Transform(), false);
  AddLayer(window);
  Camera* layerCamera = LayerCameraOf(window);
  EXPECT_EQ(layerCamera->SceneObject()->GetComponents<QvECamera>().size(), 1u);
  EXPECT_EQ(layerCamera->Transform()->ChildCount(), 0);
  // The two children are the one made above and the layer camera itself, which is parented to the
  // window camera.
  EXPECT_EQ(window.camera->Transform()->ChildCount(), 2);
  // A copied registry camera would show up here as a buffer at its own event. Only the layer's own
  // drawing camera may be attached, once, at BeforeImageEffects.
  EXPECT_TRUE(layerCamera->GetCommandBuffers(CameraEvent::AfterImageEffects).empty());
  EXPECT_EQ(layerCamera->GetCommandBuffers(CameraEvent::BeforeImageEffects).size(), 1u);
  EXPECT_EQ(layerCamera->ProjectionMatrix(), window.camera->ProjectionMatrix()) << "copied when made";
  // These values differ from those the layer copied when it was made, so they can reach it only by
  // being followed. Depth keeps its offset of one: 7 on the window camera becomes 8 on the layer.
  window.camera->SetDepth(7);
  window.camera->SetFieldOfView(35);
  window.camera->SetOrthographic(true);
  window.camera->SetOrthographicSize(3);
  window.camera->SetRect({0.25f, 0, 0.5f, 1});
  Tick();
  EXPECT_EQ(layerCamera->Depth(), 8);
  EXPECT_EQ(layerCamera->FieldOfView(), 35);
  EXPECT_TRUE(layerCamera->Orthographic());
  EXPECT_EQ(layerCamera->OrthographicSize(), 3);
  EXPECT_EQ(layerCamera->Rect(), window.camera->Rect());
  EXPECT_EQ(layerCamera->ProjectionMatrix(), window.camera->ProjectionMatrix());

  // The window's resize reaches the layer at once, not a frame later.
  window.camera->SetOrthographicSize(9);
  window.camera->SetEnabled(false);
  // No frame runs between the two changes and this event, so the checks below can pass only if the
  // handler itself copies the camera's state, the enabled flag included.
  window.window->CameraResized.Raise();
  EXPECT_EQ(layerCamera->OrthographicSize(), 9);
  EXPECT_FALSE(layerCamera->Enabled());
  EXPECT_EQ(layerCamera->ProjectionMatrix(), window.camera->ProjectionMatrix());
}

TEST_F(QvEGraphicsLayerTest, RenderTextureBranches) {
  const Shader* overlay = Shader::Find("Arbelt/QvCommon/RenderTextureOverlay");
  // The usage decides first, and the pipeline's answer counts only under UsePipelineSettings: Off
  // with a pipeline that wants textures still gives none. The last row has the component on the
  // window camera already, so the layer's copy brings it along.
  struct Case {
    const char* name;
    RenderTextureUsage usage;
    bool pipelineUsesTextures;
    bool onWindowCamera;
    bool expectTexture;
  };
  const Case cases[] = {
      {"on, made for the layer", RenderTextureUsage::On, false, false, true},
      {"from the pipeline settings", RenderTextureUsage::UsePipelineSettings, true, false, true},
      {"off wins over the pipeline", RenderTextureUsage::Off, true, false, false},
      {"pipeline says no", RenderTextureUsage::UsePipelineSettings, false, false, false},
      {"cloned from the window camera and kept", RenderTextureUsage::On, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the layer is added, since the layer has to know on creation whether it draws
    // through a texture.
    RenderPipelineInfo::ForceUseRenderTextures = c.pipelineUsesTextures;
    Window window = MakeWindow(c.usage, c.onWindowCamera);
    AddLayer(window);
    Camera* layerCamera = LayerCameraOf(window);
    auto* renderTextureCamera = layerCamera->SceneObject()->GetComponent<RenderTextureCamera>();
    ASSERT_EQ(renderTextureCamera != nullptr, c.expectTexture);
    if (c.expectTexture) {
      // A layer with its own texture starts from transparent black, so that laying it over the
      // window leaves the pixels without graphics as they were. Without a texture the layer draws
      // straight over the window camera's picture and clears depth alone.
      EXPECT_EQ(layerCamera->ClearFlags(), CameraClearFlags::SolidColor);
      EXPECT_EQ(layerCamera->BackgroundColor(), (Color{0, 0, 0, 0}));
      ASSERT_NE(renderTextureCamera->OverlayMaterial(), nullptr);
      EXPECT_EQ(renderTextureCamera->OverlayMaterial()->Shader(), overlay);
      EXPECT_NE(renderTextureCamera->Texture(), nullptr);
    } else {
      EXPECT_EQ(layerCamera->ClearFlags(), CameraClearFlags::Depth);
    }
    // Removed at once rather than at the end of a frame, so that the next row does not run beside
    // this row's window.
    Object::DestroyImmediate(window.window->SceneObject());
  }
}

TEST_F(QvEGraphicsLayerTest, OnAScriptablePipelineTheLayerDrawsAfterOpaqueEffectsStackedOnTheWindowCamera) {
  auto* asset = DataAsset::Create<RenderPipelineAsset>();
  // The pipeline is told apart by this type name, so the asset is named and installed before
  // Initialize looks at it.
  asset->SetName(RenderPipelineInfo::ScalableAssetTypeName);
  GraphicsSettings::SetRenderPipelineAsset(asset);
  RenderPipelineInfo::Initialize();
  // Stands in for the pipeline's camera utility and records the pairs it is asked to stack. It has
  // to exist before the first layer is added, as stacking happens while the layer is set up.
  FakeRenderPipelineCameraUtility utility;

  Window stacked = MakeWindow(RenderTextureUsage::Off);
  AddLayer(stacked);
  EXPECT_EQ(stacked.layer->Camera()->Event(), CameraEvent::AfterImageEffectsOpaque);
  // The window camera comes first in the pair as the base, the layer camera second as the one
  // stacked on it.
  EXPECT_EQ(utility.stacked, (std::vector<std::pair<Camera*, Camera*>>{{stacked.camera, LayerCameraOf(stacked)}}));

  Window textured = MakeWindow(RenderTextureUsage::On);
  AddLayer(textured);
  EXPECT_NE(LayerCameraOf(textured)->SceneObject()->GetComponent<RenderTextureCamera>(), nullptr);
  // The one entry is still that of the first window; the textured layer added none.
  EXPECT_EQ(utility.stacked.size(), 1u) << "a layer drawn through a render texture is not stacked";
}

TEST_F(QvEGraphicsLayerTest, DestroyingTheLayerTakesItsCameraAndGivesTheWindowBackToTheService) {
  Window window = MakeWindow(RenderTextureUsage::On);
  AddLayer(window);
  // Taken while the layer still exists, because afterwards there is no layer to ask for its
  // camera. The reference tests false once the object is destroyed, which a plain pointer could
  // not show.
  Ref<SceneObject> layerObject = LayerCameraOf(window)->SceneObject();
  IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>();
  // Registering the window camera gives the service something to fall back on. As long as the
  // layer lives, its camera still wins, as the next check shows.
  graphics->RegisterCamera(window.camera);
  EXPECT_EQ(window.window->GetGraphicsCamera(), window.layer->Camera());

  Object::Destroy(window.layer);
  // Destroy takes effect at the end of the frame, so the layer camera and the window's graphics
  // camera are looked at only after one has run.
  Tick();
  EXPECT_FALSE(layerObject) << "the layer camera goes with the layer";
  IQvECamera* fallback = window.window->GetGraphicsCamera();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Camera(), window.camera);
  // The event tells the fallback from the layer's camera too: on the built-in pipeline the layer
  // draws at BeforeImageEffects.
  EXPECT_EQ(fallback->Event(), CameraEvent::AfterImageEffectsOpaque);
}

TEST_F(QvEGraphicsLayerTest, GraphicsLayersStayInTheReservedRun) {
  const CameraLayerSettings defaults;
  CameraLayerSettings high;
  // The run is first layer plus index, held to the reserved layers and to 31, the last layer a
  // 32-bit mask can hold. From 21, index 3 gives 24, and indices 4 and 11 stay at 24; from 29,
  // index 1 gives 30, while index 3 would give 32 and is held at 31.
  high.RuntimeGraphicsLayer = 29;
  struct Case {
    const CameraLayerSettings& settings;
    int index;
    int expected;
  };
  const Case cases[] = {
      {defaults, 0, 21}, {defaults, 3, 24}, {defaults, 4, 24}, {defaults, 11, 24}, {high, 1, 30}, {high, 3, 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.settings.GraphicsLayerFor(c.index), c.expected) << "index " << c.index;
}

TEST_F(QvEGraphicsLayerTest, WindowPastTheReservedLayersLogsAndStillGetsItsLayer) {
  const int maxLayers = editor->CameraLayerSettings().MaxGraphicsLayers;
  // Windows are added until one has an index equal to the limit, the first value past the reserved
  // run. A fixed number of windows would depend on how many the fixture has already opened.
  Window window = MakeWindow(RenderTextureUsage::Off);
  while (window.window->Index() < maxLayers) window = MakeWindow(RenderTextureUsage::Off);
  AddLayer(window);
  ExpectLog(LogType::Error, "m_editorWindow.Index >= m_editorWindow.Editor.CameraLayerSettings.MaxGraphicsLayers");
  EXPECT_NE(LayerCameraOf(window), nullptr);
  const CameraLayerSettings settings = editor->CameraLayerSettings();
  // The window shares the last reserved layer: with four layers from 21 that is 21 + 4 - 1 = 24,
  // the same cap as in the test above.
  EXPECT_EQ(window.layer->GraphicsLayer(), settings.RuntimeGraphicsLayer + maxLayers - 1);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
