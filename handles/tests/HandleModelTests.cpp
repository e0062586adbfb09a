// The handles' 3D models: the copy each handle makes of its template, the reserved layer and the layer camera's
// renderers cache, the variant of the move model, hit tests through colliders, colouring and the scale model's
// stretch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/LockAxes.h"
#include "handles/BillboardFacingCamera.h"
#include "handles/PositionHandle.h"
#include "handles/PositionHandleModel.h"
#include "handles/QvHColors.h"
#include "handles/RotationHandle.h"
#include "handles/RotationHandleModel.h"
#include "handles/ScaleHandle.h"
#include "handles/ScaleHandleModel.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/IRenderersCache.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Color32;
using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// Gives handles a 3D model and checks the copy they draw, what the pointer hits, and how colours
// and shapes follow. SetUp builds a layer camera with a renderers cache and registers it in the
// window's container before a test makes a handle; MakeModelHandle then gives an inactive handle
// its template and activates it. Pointer helpers take world points, which the tests write as
// handle units times the screen scale at the cube. Results are read from the handle's selected
// axis, the model's materials, its drawn meshes and the renderers cache.
class LayerCamera : public QvCommon::IQvEGraphicsLayer {
 public:
  explicit LayerCamera(QvCommon::IQvECamera* camera) : m_camera(camera) {}
  QvCommon::IQvECamera* Camera() const override { return m_camera; }

 private:
  QvCommon::IQvECamera* m_camera;
};

// A window whose index lies past the editor's reserved graphics layers.
class FarModelWindow : public QvCommon::RuntimeWindow {
 public:
  int Index() const override { return 40; }
};

class HandleModelTest : public HandleDragTest {
 protected:
  void SetUp() override {
    HandleDragTest::SetUp();
    SceneObject* object = SceneObject::Create("Layer Camera");
    // The object stays inactive while its components, camera event and cache are set, so the layer
    // camera starts with them in place.
    object->SetActive(false);
    object->AddComponent<VornEngine::Camera>();
    layerCamera = object->AddComponent<QvCommon::QvECamera>();
    layerCamera->SetEvent(VornEngine::CameraEvent::AfterImageEffectsOpaque);
    layerCamera->CreateRenderersCache();
    object->SetActive(true);
    layer = std::make_unique<LayerCamera>(layerCamera);
    window->IOCContainer().Register<QvCommon::IQvEGraphicsLayer>(layer.get());
    // Off every axis, so that no 2D view locks the axis facing the viewer.
    LookFrom({3, 3, -10});
  }
  void TearDown() override {
    // The container was given a bare pointer to layer, so it is taken out while both layer and the
    // window still exist.
    window->IOCContainer().Unregister<QvCommon::IQvEGraphicsLayer>(layer.get());
    HandleDragTest::TearDown();
  }

  // A handle given a model template before its creation step, as a scene does, targeting the cube.
  template <class H>
  H* MakeModelHandle(BaseHandleModel* modelTemplate, QvCommon::RuntimeWindow* on = nullptr) {
    SceneObject* object = SceneObject::Create("Handle");
    // Activating the object starts the handle's creation step, which puts a copy of the template
    // into Model. The window and the template must be set before that, and callers have to read
    // handle->Model afterwards, since modelTemplate is not the object drawn.
    object->SetActive(false);
    auto* handle = object->AddComponent<H>();
    if (on) handle->SetWindow(on);
    handle->Model = modelTemplate;
    object->SetActive(true);
    handle->SetTargets({Ref<VornEngine::Transform>(cube)});
    Tick();
    Tick();
    return handle;
  }
  void LookFrom(const Vector3& at) {
    camera->Transform()->SetPosition(at);
    camera->Transform()->LookAt(Vector3::zero);
  }
  // The hit tester ranks the handles once the pointer has moved: the part shows a frame later.
  void Hover(const Vector3& world) {
    HoverAt(world);
    Tick();
  }
  std::vector<VornEngine::Renderer*> Cached() const {
    std::vector<VornEngine::Renderer*> renderers;
    for (const Ref<VornEngine::Renderer>& r : layerCamera->RenderersCache()->Renderers()) renderers.push_back(r.Get());
    return renderers;
  }
  static Color32 ColourOf(VornEngine::Renderer* renderer, int index) {
    return static_cast<Color32>(renderer->SharedMaterials()[static_cast<std::size_t>(index)]->Color());
  }
  // Visits t first and then its children without asking whether they are active, so hidden
  // variants are covered too.
  static void ForEachObject(VornEngine::Transform* t, const std::function<void(VornEngine::SceneObject*)>& f) {
    f(t->SceneObject());
    for (int i = 0; i < t->ChildCount(); ++i) ForEachObject(t->GetChild(i), f);
  }
  float ScreenScaleAtCube() const { return HandrelComponent::GetScreenScale(cube->Position(), *camera); }

  QvCommon::QvECamera* layerCamera = nullptr;
  std::unique_ptr<LayerCamera> layer;
  QvHColors colors;
};

TEST_F(HandleModelTest, AHandleDrawsItsOwnCopyOfTheTemplateFromTheReservedLayerWhileEnabled) {
  PositionHandleModel* modelTemplate = PositionHandleModel::CreateTemplate();
  cube->SetPosition({1, 0.5f, 0});
  auto* handle = MakeModelHandle<PositionHandle>(modelTemplate);
  auto* model = dynamic_cast<PositionHandleModel*>(handle->Model.Get());
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model, modelTemplate);
  EXPECT_FALSE(model->SceneObject()->IsTemplate());
  EXPECT_TRUE(modelTemplate->SceneObject()->IsTemplate());
  EXPECT_EQ(model->SceneObject()->Name(), "PositionHandleModel");

  const int reserved = editor->CameraLayerSettings().RuntimeGraphicsLayer + window->Index();
  ForEachObject(model->Transform(), [&](SceneObject* o) { EXPECT_EQ(o->Layer(), reserved) << o->Name(); });
  // Only the variant shown is drawn, by the layer camera alone.
  VornEngine::Renderer* shown = model->GetVariant(model->VariantIndex()).renderer.Get();
  EXPECT_EQ(Cached(), std::vector<VornEngine::Renderer*>{shown});
  // The model sits on the handle at a constant size in pixels; the template's own colours are untouched.
  EXPECT_EQ(model->Transform()->Position(), cube->Position());
  EXPECT_FLOAT_EQ(model->Transform()->LocalScale().x, ScreenScaleAtCube());
  EXPECT_EQ(ColourOf(shown, PositionHandleModel::kXMaterial), colors.XColor);
  // White on the template shows that the handle coloured materials of its own copy; writing to
  // shared ones would tint other handles made from the same template.
  EXPECT_EQ(ColourOf(modelTemplate->GetVariant(0).renderer.Get(), 0), (Color32{255, 255, 255, 255}));

  // A new handle scale reaches the model at the next frame and resizes its colliders.
  const float thin = model->AxisCollider(0)->Size().y;
  handle->Appearance->SetHandleScale(2);
  Tick();
  EXPECT_EQ(model->ModelScale(), 2);
  EXPECT_FLOAT_EQ(model->AxisCollider(0)->Size().y, 2 * thin);

  handle->SetEnabled(false);
  EXPECT_FALSE(model->SceneObject()->ActiveSelf());
  EXPECT_TRUE(Cached().empty());
  handle->SetEnabled(true);
  Tick();
  EXPECT_EQ(Cached().size(), 1u);

  // Taken before the handle goes: a Ref reads as false once its object is destroyed, which has
  // happened by the next frame.
  const Ref<PositionHandleModel> copy(model);
  VornEngine::Object::Destroy(handle->SceneObject());
  Tick();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(modelTemplate->SceneObject()->IsAlive());
}

TEST_F(HandleModelTest, AModelSetAtRunTimeTakesOverTheHandlesOwnDrawingAndGivesItBack) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  const auto handleDraws = [&] {
    int draws = 0;
    for (const auto& command : layerCamera->CommandBuffer()->Commands()) {
      draws += std::holds_alternative<VornEngine::CommandBuffer::DrawMeshCommand>(command) ? 1 : 0;
    }
    return draws;
  };
  EXPECT_GT(handleDraws(), 0);
  // SetModel uses the very object it is given, unlike the creation step, which copies. The test
  // therefore makes the copy itself and leaves the template alone.
  VornEngine::SceneObject* copy =
      VornEngine::Object::Instantiate(PositionHandleModel::CreateTemplate()->SceneObject());
  auto* model = copy->GetComponent<PositionHandleModel>();
  handle->SetModel(model);
  Tick();
  EXPECT_EQ(handle->Model.Get(), model);
  EXPECT_EQ(handleDraws(), 0);
  EXPECT_EQ(model->Transform()->Position(), cube->Position());
  EXPECT_FALSE(Cached().empty());
  handle->SetModel(nullptr);
  Tick();
  EXPECT_GT(handleDraws(), 0);
}

// The expected numbers add 1 for a camera at negative X, 2 at negative Y and 4 at negative Z: (3,
// 3, -10) gives 4, (-3, 3, 10) gives 1 and (-3, -3, -10) gives 1 + 2 + 4 = 7. Inverting Z swaps
// the Z side, so (3, 3, -10) becomes 0. With X locked the octant no longer counts and variant 0 is
// shown, even at (-3, -3, -10).
TEST_F(HandleModelTest, TheMoveModelShowsTheVariantOfTheCamerasOctantUnlessAMoveAxisIsLocked) {
  struct Case {
    Vector3 camera;
    bool invertZ;
    bool lockX;
    int variant;
  } cases[] = {
      {{3, 3, -10}, false, false, 4}, {{-3, -3, -10}, false, false, 7}, {{3, 3, 10}, false, false, 0},
      {{-3, 3, 10}, false, false, 1}, {{3, 3, -10}, true, false, 0},    {{-3, -3, -10}, false, true, 0},
  };
  auto* handle = MakeModelHandle<PositionHandle>(PositionHandleModel::CreateTemplate());
  auto* model = dynamic_cast<PositionHandleModel*>(handle->Model.Get());
  auto* locks = cube->SceneObject()->AddComponent<QvCommon::LockAxes>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant));
    locks->PositionX = c.lockX;
    // Set again after the lock changes, so that the handle works with this row's lock.
    handle->SetTargets({Ref<VornEngine::Transform>(cube)});
    handle->Appearance->SetInvertZAxis(c.invertZ);
    LookFrom(c.camera);
    Tick();
    Tick();
    EXPECT_EQ(model->VariantIndex(), c.variant);
    // An inverted Z axis is made by mirroring the model's root, which is why the same camera then
    // needs the variant of the opposite Z side.
    EXPECT_EQ(model->Transform()->LocalScale().z < 0, c.invertZ);
    for (int i = 0; i < PositionHandleModel::kVariantCount; ++i) {
      EXPECT_EQ(model->GetVariant(i).root->SceneObject()->ActiveSelf(), i == c.variant) << i;
    }
  }
}

TEST_F(HandleModelTest, TheMoveModelsArrowsAndSquaresFollowTheirBonesAsTheSizesChange) {
  auto* handle = MakeModelHandle<PositionHandle>(PositionHandleModel::CreateTemplate());
  auto* model = dynamic_cast<PositionHandleModel*>(handle->Model.Get());
  ASSERT_NE(model, nullptr);
  // The farthest drawn point along X of the shown variant's arrows, and of its X square outline.
  const auto farthest = [&](int submesh) {
    VornEngine::Mesh* drawn = model->GetVariant(model->VariantIndex()).renderer->DrawnMesh();
    float most = -VornEngine::Mathf::Infinity;
    for (int index : drawn->IndexData(submesh)) most = std::max(most, std::fabs(drawn->VertexData()[index].x));
    return most;
  };
  const float arrow = farthest(PositionHandleModel::kXArrowMaterial);
  const float square = farthest(PositionHandleModel::kYQuadMaterial);
  model->Length = 1.5f;
  model->QuadLength = 0.4f;
  Tick();
  // Length goes from 1 to 1.5 and the tip moves out by the same 0.5, so the arrowhead is shifted
  // and not stretched. The square's reach scales with its size instead: from 0.2 to 0.4 it
  // doubles.
  EXPECT_NEAR(farthest(PositionHandleModel::kXArrowMaterial), arrow + 0.5f, 1e-4f);
  EXPECT_NEAR(farthest(PositionHandleModel::kYQuadMaterial), 2 * square, 1e-4f);
}

TEST_F(HandleModelTest, TheMoveModelHitsPlanesAndShaftsHighlightsThemAndSkipsLockedParts) {
  auto* handle = MakeModelHandle<PositionHandle>(PositionHandleModel::CreateTemplate());
  auto* model = dynamic_cast<PositionHandleModel*>(handle->Model.Get());
  const float s = ScreenScaleAtCube();
  // Looked up anew at each check: locking X below changes the variant from the camera's octant to
  // 0, and a kept pointer would then name a hidden renderer.
  const auto shown = [&] { return model->GetVariant(model->VariantIndex()).renderer.Get(); };
  using M = PositionHandleModel;

  Hover({0.8f * s, 0, 0});
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
  EXPECT_EQ(ColourOf(shown(), M::kXMaterial), colors.SelectionColor);
  EXPECT_EQ(ColourOf(shown(), M::kXArrowMaterial), colors.SelectionColor);
  EXPECT_EQ(ColourOf(shown(), M::kYMaterial), colors.YColor);

  Hover({0.1f * s, 0.1f * s, 0});
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::XY);
  // A selected square lights the two axes it lies between and its own material, which is named
  // after the axis across it: Z for XY.
  for (int i : {M::kXMaterial, M::kYMaterial, M::kZQuadMaterial}) {
    EXPECT_EQ(ColourOf(shown(), i), colors.SelectionColor) << i;
  }
  EXPECT_EQ(ColourOf(shown(), M::kZMaterial), colors.ZColor);
  EXPECT_EQ(ColourOf(shown(), M::kXQuadMaterial), colors.XColor);

  cube->SceneObject()->AddComponent<QvCommon::LockAxes>()->PositionX = true;
  handle->SetTargets({Ref<VornEngine::Transform>(cube)});
  // The first point lies on the X shaft, the second on the XY square. The check rules out X in the
  // answer but leaves open whether another part takes the pointer.
  for (const Vector3& at : {Vector3{0.8f * s, 0, 0}, Vector3{0.1f * s, 0.1f * s, 0}}) {
    Hover(at);
    EXPECT_FALSE(HasFlag(handle->SelectedAxis(), RuntimeHandleAxis::X)) << at.x;
  }
  EXPECT_EQ(ColourOf(shown(), M::kXMaterial), colors.DisabledColor);
  EXPECT_EQ(ColourOf(shown(), M::kZQuadMaterial), colors.DisabledColor);
  Hover({0, 0.8f * s, 0});
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Y);

  // Snap mode: only the snap sphere answers, and the screen square and snapping arrows replace the variant.
  handle->SetIsInVertexSnappingMode(true);
  Hover({0.05f * s, 0.05f * s, 0});
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Snap);
  EXPECT_TRUE(model->ScreenSquare()->SceneObject()->ActiveSelf());
  EXPECT_FALSE(shown()->SceneObject()->ActiveSelf());
  EXPECT_EQ(ColourOf(model->ScreenSquare(), 0), colors.SelectionColor);
}

TEST_F(HandleModelTest, TheRotateModelNamesTheNearestPartAndKeepsItsCollidersOffOutsideTheTest) {
  // Seen straight along Z, the Z ring is a full circle of one handle unit, so points at z = 0 fall
  // inside, on or outside it as written.
  LookFrom({0, 0, -10});
  auto* handle = MakeModelHandle<RotationHandle>(RotationHandleModel::CreateTemplate());
  auto* model = dynamic_cast<RotationHandleModel*>(handle->Model.Get());
  ASSERT_NE(model, nullptr);
  const float s = ScreenScaleAtCube();
  // Off the seams between the rings' segments.
  const Vector3 onRing{std::cos(0.7f) * s, std::sin(0.7f) * s, 0};
  // The first point is about 0.22 units from the centre, inside the rings, and gives Free. The
  // outer circle answers Screen at 1.11 units, and the last point, about 2.83 units out, is clear
  // of the model.
  struct Case {
    Vector3 at;
    RuntimeHandleAxis axis;
  } cases[] = {
      {{0.2f * s, 0.1f * s, 0}, RuntimeHandleAxis::Free},
      {onRing, RuntimeHandleAxis::Z},
      {onRing * 1.11f, RuntimeHandleAxis::Screen},
      {{2 * s, 2 * s, 0}, RuntimeHandleAxis::None},
  };
  for (const Case& c : cases) {
    Hover(c.at);
    EXPECT_EQ(handle->SelectedAxis(), c.axis) << c.at.x;
    for (int part = 0; part < RotationHandleModel::kPartCount; ++part) {
      // Colliders are on just for the model's own hit test; left on, they could answer other rays
      // cast in the scene.
      EXPECT_FALSE(model->PartCollider(static_cast<RotationHandleModel::Part>(part))->Enabled()) << part;
    }
  }
  // The loop ended off the model, so the pointer returns to the ring. It stays there while the
  // locks are added below, which means the disabled colour has to win over the highlight.
  Hover(onRing);
  EXPECT_EQ(ColourOf(model->PartRenderer(RotationHandleModel::ZRing), 0), colors.SelectionColor);
  EXPECT_EQ(ColourOf(model->PartRenderer(RotationHandleModel::OuterCircle), 0), colors.AltColor);

  auto* locks = cube->SceneObject()->AddComponent<QvCommon::LockAxes>();
  locks->RotationZ = true;
  locks->RotationFree = true;
  handle->SetTargets({Ref<VornEngine::Transform>(cube)});
  Tick();
  EXPECT_EQ(ColourOf(model->PartRenderer(RotationHandleModel::ZRing), 0), colors.DisabledColor);
  // The disabled colour is not transparent, so the locked inner circle stays in view.
  EXPECT_TRUE(model->PartRenderer(RotationHandleModel::InnerCircle)->SceneObject()->ActiveSelf());
  EXPECT_EQ(ColourOf(model->PartRenderer(RotationHandleModel::InnerCircle), 0), colors.DisabledColor);
}

TEST_F(HandleModelTest, TheScaleModelStretchesWithTheDragAndHighlightsEveryPartOfAUniformOne) {
  auto* handle = MakeModelHandle<ScaleHandle>(ScaleHandleModel::CreateTemplate());
  auto* model = dynamic_cast<ScaleHandleModel*>(handle->Model.Get());
  ASSERT_NE(model, nullptr);
  const float s = ScreenScaleAtCube();
  Hover({0.05f * s, 0.05f * s, 0});
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Free) << "the centre comes first";

  handle->SetIsUniform(true);
  EXPECT_TRUE(model->IsUniform());
  Hover({0.9f * s, 0, 0});
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
  // Uniform scaling treats the selected X as the whole handle, so the materials from the first
  // through the centre cube take the selection colour.
  for (int i = 0; i <= ScaleHandleModel::kCenterCubeMaterial; ++i) {
    EXPECT_EQ(ColourOf(model->Renderer(), i), colors.SelectionColor) << i;
  }
  // No frame passes before the next check: turning uniform off recolours the model at once, and Y
  // gets its colour back although the pointer is still on X.
  handle->SetIsUniform(false);
  EXPECT_EQ(ColourOf(model->Renderer(), ScaleHandleModel::kYMaterial), colors.YColor);

  // How far the drawn parts reach along X and Y: the end cubes (0.2 across) follow their bones.
  const auto reach = [&] {
    // Vertices are read in the model's own space, so the screen scale does not enter: an arm of 1
    // plus half of a 0.2 cube gives 1.1.
    Vector3 most;
    for (const Vector3& v : model->Renderer()->DrawnMesh()->VertexData())
      most = {std::max(most.x, v.x), std::max(most.y, v.y), 0};
    return most;
  };
  EXPECT_NEAR(reach().x, 1.1f, 1e-4f);
  Press({0.9f * s, 0, 0});
  DragTo({1.3f * s, 0, 0});
  EXPECT_GT(model->Scale().x, 1.2f);
  EXPECT_FLOAT_EQ(model->Tip(0)->LocalPosition().x, model->Scale().x);
  EXPECT_EQ(model->Tip(1)->LocalPosition().y, 1);
  // The tip bone sits at the drag's scale, and the cube's half width of 0.1 is added to it
  // unchanged: the arm stretches while its cube keeps its size.
  EXPECT_NEAR(reach().x, model->Scale().x + 0.1f, 1e-4f) << "the X arm is drawn stretched";
  EXPECT_NEAR(reach().y, 1.1f, 1e-4f);
  // The stretch lasts as long as the drag; on release the scale, the bone and the drawn mesh go
  // back to their resting size.
  Release();
  EXPECT_EQ(model->Scale(), Vector3::one);
  EXPECT_EQ(model->Tip(0)->LocalPosition().x, 1);
  EXPECT_NEAR(reach().x, 1.1f, 1e-4f);
}

TEST_F(HandleModelTest, AModelOfAWindowPastTheReservedLayersUsesTheLastOneAndSaysSoOnce) {
  VornEngine::RegisterComponentType<FarModelWindow, QvCommon::RuntimeWindow>({.fullName = "Tests.FarModelWindow"});
  auto* far = SceneObject::Create("Far")->AddComponent<FarModelWindow>();
  auto* handle = MakeModelHandle<ScaleHandle>(ScaleHandleModel::CreateTemplate(), far);
  const QvCommon::CameraLayerSettings layers = editor->CameraLayerSettings();
  // The first reserved layer counts towards MaxGraphicsLayers, hence the minus one: three layers
  // starting at 10 would end at 12.
  const int last = layers.RuntimeGraphicsLayer + layers.MaxGraphicsLayers - 1;
  ASSERT_TRUE(handle->Model);
  ForEachObject(handle->Model->Transform(), [&](SceneObject* o) { EXPECT_EQ(o->Layer(), last) << o->Name(); });
  ExpectLog(VornEngine::LogType::Error, "past the reserved graphics layers");
  // ExpectLog accounts for one message; finding no second shows that the fallback was not reported
  // again in the frames that followed.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Error, "past the reserved graphics layers"));
}

TEST_F(HandleModelTest, ABillboardFacesEachCameraThatDrawsItWithTheWorldUp) {
  SceneObject* object = SceneObject::Create("Billboard");
  object->Transform()->SetPosition({3, 0, 0});
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(QvCommon::GraphicsUtility::CreateQuad(1, 1));
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Texture")));
  object->AddComponent<BillboardFacingCamera>();
  // A second viewer above and to the side; both cameras draw the billboard's layer.
  auto* above = SceneObject::Create("Above")->AddComponent<VornEngine::Camera>();
  above->Transform()->SetPosition({0, 8, 4});
  above->Transform()->LookAt({3, 0, 0});
  // The greater depth makes this camera draw after the main one in the same frame, so turning the
  // billboard once per frame would leave it wrong for one of them.
  above->SetDepth(camera->Depth() + 1);
  Tick();

  int faced = 0;
  for (const VornEngine::RecordedCameraRender& render : Recording().Frames().back().cameras) {
    for (const VornEngine::RecordedDraw& draw : render.draws) {
      if (draw.command.renderer.Get() != object->GetComponent<VornEngine::MeshRenderer>()) continue;
      const Vector3 expected = (Vector3{3, 0, 0} - render.info.camera->Transform()->Position()).Normalized();
      const Vector3 forward = draw.command.matrix.MultiplyVector(Vector3::forward).Normalized();
      const Vector3 right = draw.command.matrix.MultiplyVector(Vector3::right);
      EXPECT_NEAR(Vector3::Dot(forward, expected), 1, 1e-5f) << render.info.camera->Name();
      EXPECT_NEAR(right.y, 0, 1e-5f) << "level with the world up";
      // Counted because the checks sit inside the loop and would pass unnoticed if no draw matched
      // the billboard's renderer.
      ++faced;
    }
  }
  EXPECT_EQ(faced, 2) << "drawn once for each camera";
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
