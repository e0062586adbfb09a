/*
 * Checks how an object is turned into a picture: ObjectToTexture places it before a camera,
 * renders it on a layer of its own and returns the texture. No drawn pixels are compared; the
 * tests read the recorded draw commands, their matrices and the camera's position instead. The
 * fixture builds a camera that sees just the image layer and one triangle whose bounds make the
 * framing distance easy to work out. Further tests cover what must not be left behind, such as
 * clones, changed transforms and layers, and how TakeSnapshot runs the same process for a UI image
 * and owns the texture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectToTexture.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "core/TakeSnapshot.h"
#include "platform/engine/Color.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Color;
using VornEngine::SceneObject;
using VornEngine::Vector3;

constexpr int kImageLayer = 8;
const Color kBackground{1.0f, 0.0f, 1.0f, 1.0f};

// Each test gets a fresh camera, snapshot component, material and triangle, because GoogleTest
// builds and sets up a new fixture object per test. The base SetUp runs first, since everything
// after it creates engine objects.
class ObjectToTextureTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCoreRenderingTypes();
    // The journal is reached through a static function, so entries from an earlier test could
    // still be in it and would spoil the check that a copy's script never ran.
    Tavrin::Testing::RecordingBehaviour::Journal().clear();
    SceneObject* cameraObject = SceneObject::Create("Snapshot Camera");
    camera = cameraObject->AddComponent<VornEngine::Camera>();
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
    // The mask has a single bit set, 1 << 8 = 256, so an object left on its own layer would not be
    // drawn at all.
    camera->SetCullingMask(1 << kImageLayer);
    // The component's Camera field is not set here. The tests count on it finding the camera on
    // its own object, which is why the camera is added first.
    snapshot = cameraObject->AddComponent<ObjectToTexture>();
    snapshot->objectImageLayer = kImageLayer;
    material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    triangle = VornEngine::Mesh::Create();
    // Bounds centred at the origin with largest extent 1.
    triangle->SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    triangle->SetTriangles({0, 1, 2});
  }

  // A template with a script; its renderer on the root or, with onInactiveChild, only on an inactive child.
  SceneObject* NewTemplate(const std::string& name, bool onInactiveChild = false) {
    SceneObject* root = SceneObject::CreateTemplate(name);
    root->AddComponent<Tavrin::Testing::RecordingBehaviour>();
    SceneObject* holder = root;
    if (onInactiveChild) {
      holder = SceneObject::CreateTemplate(name + " Child");
      holder->Transform()->SetParent(root->Transform(), false);
      // Switched off after parenting, so the root stays active while its one renderer cannot be
      // seen.
      holder->SetActive(false);
    }
    AddRenderer(*holder);
    return root;
  }
  void AddRenderer(SceneObject& object) {
    object.AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(triangle);
    object.AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
  }
  // Draws of the triangle in the snapshot camera's renders since the recordings were cleared.
  int TriangleDraws() {
    int draws = 0;
    for (const auto& frame : Recording().Frames()) {
      for (const auto& render : frame.cameras) {
        // Draws are matched by mesh pointer, so a copied object still counts as long as it shares
        // the fixture's triangle.
        for (const auto& draw : render.draws) draws += draw.command.mesh == triangle ? 1 : 0;
      }
    }
    return draws;
  }
  // Later frames overwrite earlier matches, so the newest render wins; null means that the camera
  // has not rendered. The pointer leads into the recorded frames, so it must be fetched again
  // after ClearRecordings.
  const VornEngine::RecordedCameraRender* LastSnapshotRender() {
    const VornEngine::RecordedCameraRender* last = nullptr;
    for (const auto& frame : Recording().Frames()) {
      for (const auto& render : frame.cameras) {
        if (render.info.camera == camera) last = &render;
      }
    }
    return last;
  }

  VornEngine::Camera* camera = nullptr;
  ObjectToTexture* snapshot = nullptr;
  VornEngine::Material* material = nullptr;
  VornEngine::Mesh* triangle = nullptr;
};

TEST_F(ObjectToTextureTest, RefusesToRunWithoutACameraOrWithABadLayer) {
  SceneObject* cube = NewTemplate("Cube");
  snapshot->Camera = nullptr;
  try {
    snapshot->TakeObjectSnapshot(cube, nullptr);
    FAIL();
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Object Image Camera must be set");
  }
  snapshot->Camera = camera;
  // The values just outside the valid range 0 to 31. Shifting 1 by either of them would not give a
  // usable mask for a 32-bit int.
  for (int layer : {-1, 32}) {
    snapshot->objectImageLayer = layer;
    try {
      snapshot->TakeObjectSnapshot(cube, nullptr);
      FAIL() << layer;
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Object Image Layer must specify a valid layer between 0 and 31");
    }
  }
}

TEST_F(ObjectToTextureTest, ACopyIsFramedDrawnAloneAndGoneWithoutItsScriptsEverRunning) {
  SceneObject* cube = NewTemplate("Cube");
  EXPECT_FALSE(camera->Enabled()) << "the camera draws only for snapshots";
  Recording().ClearRecordings();

  VornEngine::Texture2D* texture = snapshot->TakeObjectSnapshot(cube, nullptr);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 128);
  EXPECT_EQ(texture->Height(), 128);
  // The middle of the 128 by 128 picture holds the clear colour, so the drawn object is checked
  // through the recorded commands below.
  EXPECT_EQ(texture->GetPixel(64, 64), kBackground) << "read back from the camera's target";
  EXPECT_EQ(TriangleDraws(), 1) << "drawn once, on the image layer";
  const VornEngine::RecordedCameraRender* render = LastSnapshotRender();
  ASSERT_NE(render, nullptr);
  EXPECT_EQ(render->info.target->DepthBits(), 24);
  EXPECT_EQ(render->info.target->Width(), 128);
  ASSERT_EQ(render->draws.size(), 1u);
  // MultiplyVector leaves out the translation, so only the turn is compared and not where the copy
  // was placed.
  const Vector3 drawnForward = render->draws[0].command.matrix.MultiplyVector(Vector3::forward);
  const Vector3 expectedForward = VornEngine::Quaternion::Euler(26, 135, -24) * Vector3::forward;
  EXPECT_NEAR((drawnForward - expectedForward).Magnitude(), 0.0f, 1e-5f) << "the default rotation";

  // Largest extent 1 at 60 degrees: 1 / sin(30 degrees) = 2 back from the centre along forward. The preview scale
  // grows the object after framing.
  Recording().ClearRecordings();
  ASSERT_NE(snapshot->TakeObjectSnapshot(cube, nullptr, Vector3::zero, VornEngine::Quaternion::identity,
                                         Vector3::one, 2.0f, true),
            nullptr);
  // Still 2 back, although the preview scale of 2 doubles the drawn object. Measuring after the
  // scaling would give an extent of 2 and a distance of 4.
  EXPECT_NEAR((camera->Transform()->Position() - Vector3(0, 0, -2)).Magnitude(), 0.0f, 1e-5f);
  EXPECT_EQ(camera->OrthographicSize(), 1.0f);
  ASSERT_NE(LastSnapshotRender(), nullptr);
  EXPECT_EQ(LastSnapshotRender()->draws[0].command.matrix.MultiplyVector(Vector3::right), Vector3(2, 0, 0));

  // The copy must already be gone when the call returns; no Tick runs in between.
  EXPECT_EQ(SceneObject::Find("Cube(Clone)"), nullptr);
  EXPECT_TRUE(Tavrin::Testing::RecordingBehaviour::Journal().empty()) << "the copy's script never ran";
  EXPECT_TRUE(cube->ActiveSelf());
  EXPECT_EQ(cube->Layer(), 0);
}

TEST_F(ObjectToTextureTest, NothingVisibleGivesNoTextureUnlessAFallbackShows) {
  // The root is active but its only renderer sits on an inactive child, so there is nothing to
  // draw. The call must report this with null and must not switch the child on.
  SceneObject* hidden = NewTemplate("Hidden", true);
  EXPECT_EQ(snapshot->TakeObjectSnapshot(hidden, nullptr), nullptr);
  EXPECT_TRUE(hidden->ActiveSelf());
  EXPECT_FALSE(hidden->Transform()->GetChild(0)->SceneObject()->ActiveSelf());

  SceneObject* fallback = SceneObject::CreateTemplate("Fallback");
  AddRenderer(*fallback);
  Recording().ClearRecordings();
  EXPECT_NE(snapshot->TakeObjectSnapshot(hidden, fallback), nullptr);
  // One draw, which can only come from the fallback, as the hidden object still shows nothing.
  EXPECT_EQ(TriangleDraws(), 1);
  EXPECT_EQ(SceneObject::Find("Fallback(Clone)"), nullptr);
}

// Without instantiating, the object itself is drawn: it must come back exactly as it was, children's own layers
// included.
TEST_F(ObjectToTextureTest, TheDrawnTemplateIsRestored) {
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* before = SceneObject::Create("Before");
  before->Transform()->SetParent(parent->Transform(), false);
  SceneObject* model = SceneObject::Create("Model");
  AddRenderer(*model);
  VornEngine::Transform& transform = *model->Transform();
  transform.SetParent(parent->Transform(), false);
  SceneObject::Create("After")->Transform()->SetParent(parent->Transform(), false);
  // Index 1 lies between two siblings. An object that was merely attached to its parent again
  // would end up last, at index 2.
  transform.SetSiblingIndex(1);
  transform.SetLocalPosition({1, 2, 3});
  const VornEngine::Quaternion rotation = VornEngine::Quaternion::Euler(10, 20, 30);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale({2, 2, 2});
  model->SetLayer(3);
  SceneObject* child = SceneObject::Create("Child");
  child->Transform()->SetParent(&transform, false);
  // The child has a layer different from its parent's, so restoring the whole tree to the model's
  // layer 3 would be noticed.
  child->SetLayer(5);
  // Inactive before the call, so it has to be switched on for the render and off again afterwards.
  model->SetActive(false);
  Recording().ClearRecordings();

  VornEngine::Texture2D* texture =
      snapshot->TakeObjectSnapshot(model, nullptr, {10, 0, 0}, VornEngine::Quaternion::identity, {1, 1, 1}, 1.0f,
                                   false);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(TriangleDraws(), 1);
  // Framed where the object was drawn, not twice its position away.
  EXPECT_NEAR((camera->Transform()->Position() - Vector3(10, 0, -2)).Magnitude(), 0.0f, 1e-4f);

  EXPECT_FALSE(model->ActiveSelf());
  EXPECT_EQ(transform.Parent(), parent->Transform());
  EXPECT_EQ(transform.GetSiblingIndex(), 1);
  EXPECT_EQ(transform.LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(transform.LocalRotation(), rotation);
  EXPECT_EQ(transform.LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(model->Layer(), 3);
  EXPECT_EQ(child->Layer(), 5);
}

TEST_F(ObjectToTextureTest, TakeSnapshotShowsTheTextureOnTheImageAndOwnsIt) {
  SceneObject* cameraTemplate = SceneObject::CreateTemplate("Camera Template");
  auto* templateCamera = cameraTemplate->AddComponent<VornEngine::Camera>();
  templateCamera->SetCullingMask(1 << kImageLayer);
  cameraTemplate->AddComponent<ObjectToTexture>()->objectImageLayer = kImageLayer;

  SceneObject* host = SceneObject::Create("Preview");
  auto* image = SceneObject::Create("Image")->AddComponent<VornEngine::UI::Image>();
  // The host stays inactive until the prefabs and the image are assigned, so the component does
  // not start with empty fields.
  host->SetActive(false);
  auto* take = host->AddComponent<TakeSnapshot>();
  take->CameraPrefab = cameraTemplate;
  take->TargetPrefab = NewTemplate("Cube");
  take->TargetImage = image;
  host->SetActive(true);
  Tick();

  VornEngine::Texture2D* texture = take->Texture();
  ASSERT_NE(texture, nullptr) << "taken on the first frame";
  ASSERT_NE(image->Sprite(), nullptr);
  EXPECT_EQ(image->Sprite()->Texture(), texture);
  EXPECT_EQ(image->Sprite()->Rect(), (VornEngine::Rect{0, 0, 128, 128}));
  // The texture already exists after the first Tick; another one is given for the camera copy to
  // disappear.
  Tick();
  EXPECT_EQ(SceneObject::Find("Camera Template(Clone)"), nullptr) << "the camera is made for the one render";

  // A Ref turns false once its object is destroyed, which lets the test watch the old texture
  // without relying on a raw pointer.
  VornEngine::Ref<VornEngine::Texture2D> first = texture;
  take->Run();
  Tick();
  EXPECT_FALSE(first) << "a new run replaces the texture";
  VornEngine::Ref<VornEngine::Texture2D> second = take->Texture();
  // Destroying the host has to take the texture along, since nothing else here releases it. The
  // effect is checked after a Tick.
  VornEngine::Object::Destroy(host);
  Tick();
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Arbelt::QvCommon
