// The render loop on the recording back end: camera order, clears, culling, sorting, buffers at their events,
// queued meshes, temporaries, visibility and immediate drawing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CollectedDraw.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/ICameraRenderCallbacks.h"
#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

// Runs the test's function from OnPostRender (or OnPreRender).
class CallbackProbe : public ScriptBehaviour, public ICameraRenderCallbacks {
 public:
  // Returns a reference to a function-local static, so a test can assign the callback although the
  // engine creates the component itself. The one callback is shared by all probes, so it has to be
  // reset between tests.
  static std::function<void()>& PreRender() {
    static std::function<void()> call;
    return call;
  }
  static std::function<void()>& PostRender() {
    static std::function<void()> call;
    return call;
  }
  void OnPreRender() override {
    // Calling an empty std::function throws, so a probe with no callback set does nothing.
    if (PreRender()) PreRender()();
  }
  void OnPostRender() override {
    if (PostRender()) PostRender()();
  }
};

class RenderLoopTest : public Tavrin::Testing::EngineTest {
 protected:
  // The base class goes first because registering the type and creating the mesh need the running
  // engine. The callbacks are static and outlive a test, so each test starts with both empty.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<CallbackProbe, ScriptBehaviour>({.fullName = "Tavrin.Testing.CallbackProbe"});
    CallbackProbe::PreRender() = nullptr;
    CallbackProbe::PostRender() = nullptr;
    m_mesh = TwoPartQuad();
  }
  // The tests' lambdas capture locals by reference, so a callback left set would point at
  // variables that no longer exist. Inverted culling is global as well and would flip the draws of
  // later tests.
  void TearDown() override {
    CallbackProbe::PreRender() = nullptr;
    CallbackProbe::PostRender() = nullptr;
    ImmediateDraw::SetInvertCulling(false);
    EngineTest::TearDown();
  }

  // At (0, 0, -10) looking along +Z at the origin.
  static Camera* MakeCamera(const std::string& name, float depth = 0) {
    // An object at the origin is 10 units in front of this camera, while one at z = -50 is behind
    // it. The culling and sorting tests depend on these distances.
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->SetDepth(depth);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    return camera;
  }

  // A unit quad with two triangle submeshes (one triangle each).
  static Mesh* TwoPartQuad() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    // The count is raised first so that submesh 1 exists when its triangles are set. Both
    // triangles share the diagonal from vertex 0 to vertex 2.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    return mesh;
  }

  // With the default of -1 the material draws in the opaque step in these tests. A queue such as
  // 3000 moves it to the transparent step.
  Material* MakeMaterial(int queue = -1) {
    Material* material = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
    material->SetRenderQueue(queue);
    return material;
  }

  // Material i belongs to submesh i. Without a mesh argument the object uses the fixture's
  // two-part quad, so a single material draws only submesh 0 and gives one recorded draw per
  // camera.
  MeshRenderer* MakeRenderer(const std::string& name, const Vector3& position, std::vector<Material*> materials,
                             Mesh* mesh = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh ? mesh : m_mesh.Get());
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    return renderer;
  }

  // Returns the latest loop frame, so it has to be called again after each Tick. With no frame it
  // fails the test and returns an empty one instead of dereferencing null.
  const RecordedFrame& Frame() {
    const RecordedFrame* frame = Recording().LastFrame();
    EXPECT_NE(frame, nullptr);
    static const RecordedFrame empty;
    return frame ? *frame : empty;
  }

  // A draw made from a renderer is named after its object, and any other draw after its command
  // buffer. Tests can so compare the order of both kinds in one list.
  static std::vector<std::string> DrawnNames(const RecordedCameraRender& render) {
    std::vector<std::string> names;
    for (const RecordedDraw& draw : render.draws) {
      names.push_back(draw.command.renderer ? draw.command.renderer->SceneObject()->Name() : draw.command.bufferName);
    }
    return names;
  }

  Ref<Mesh> m_mesh;
};

TEST_F(RenderLoopTest, CamerasRenderByDepthWithTiesInCreationOrder) {
  // The cameras are created out of depth order on purpose, so creation order alone would give a
  // wrong result.
  Camera* late = MakeCamera("late", 1);
  Camera* first = MakeCamera("first", 0);
  Camera* second = MakeCamera("second", 0);
  Camera* early = MakeCamera("early", -2);
  // At depth -5 this camera and the inactive one would come before all others, so they would be
  // noticed at once if the loop did not skip them.
  MakeCamera("disabled", -5)->SetEnabled(false);
  MakeCamera("inactive", -5)->SceneObject()->SetActive(false);
  Tick();

  std::vector<Camera*> order;
  for (const RecordedCameraRender& render : Frame().cameras) order.push_back(render.info.camera.Get());
  // Sorted by depth -2, 0, 0, 1. "first" and "second" tie at 0 and keep the order in which they
  // were created.
  EXPECT_EQ(order, (std::vector<Camera*>{early, first, second, late}));
  EXPECT_TRUE(Frame().presented);
}

TEST_F(RenderLoopTest, EachClearFlagClearsWhatItNames) {
  struct Case {
    CameraClearFlags flags;
    bool colour;
    bool depth;
  };
  for (Case c : {Case{CameraClearFlags::Skybox, true, true}, Case{CameraClearFlags::SolidColor, true, true},
                 Case{CameraClearFlags::Depth, false, true}, Case{CameraClearFlags::Nothing, false, false}}) {
    // Names the flag in a failure message, as all four cases run through the same checks.
    SCOPED_TRACE(static_cast<int>(c.flags));
    RenderTexture* target = RenderTexture::Create(4, 4, 24);
    // The target starts with a colour and a depth that no clear here produces, so a pixel that was
    // left alone can be told from a cleared one: depth 0.25 stays or becomes 1.
    target->Pixels().Fill({9, 9, 9, 9}, 0.25f);
    Camera* camera = MakeCamera("camera");
    camera->SetClearFlags(c.flags);
    camera->SetBackgroundColor({1, 0, 0, 1});
    camera->SetTargetTexture(target);
    Tick();

    const RecordedCameraRender& render = Frame().cameras.at(0);
    EXPECT_EQ(render.info.target.Get(), target);
    EXPECT_EQ(render.info.viewport, (Rect{0, 0, 4, 4}));
    // Colour and depth are cleared together by one recorded clear, not two, and
    // CameraClearFlags::Nothing records none.
    EXPECT_EQ(render.clears.size(), c.colour || c.depth ? 1u : 0u);
    Color32 expected = c.colour ? Color32{255, 0, 0, 255} : Color32{9, 9, 9, 9};
    EXPECT_EQ(target->Pixels().Colors[5], expected);
    EXPECT_EQ(target->Pixels().Depth[5], c.depth ? 1.0f : 0.25f);
    // Without this the camera would render again in the next round, and cameras.at(0) would be the
    // old one.
    Object::DestroyImmediate(camera->SceneObject());
  }
}

TEST_F(RenderLoopTest, CullingSkipsWhatMustNotDrawAndMaskZeroStillRunsBuffers) {
  Material* material = MakeMaterial();
  // Each renderer after this one breaks a single condition for drawing and otherwise matches it,
  // so a wrong name in the result points at the check that failed.
  MakeRenderer("drawn", {0, 0, 0}, {material});
  MakeRenderer("disabled", {0, 0, 0}, {material})->SetEnabled(false);
  MakeRenderer("forcedOff", {0, 0, 0}, {material})->SetForceRenderingOff(true);
  MakeRenderer("inactive", {0, 0, 0}, {material})->SceneObject()->SetActive(false);
  // The camera stands at z = -10 and looks along +Z, so this object lies behind it and outside its
  // view.
  MakeRenderer("behind", {0, 0, -50}, {material});
  MakeRenderer("otherLayer", {0, 0, 0}, {material})->SceneObject()->SetLayer(5);
  Camera* camera = MakeCamera("camera");
  // All layers except 5. "otherLayer" is dropped, while the objects on the other layers stay
  // visible.
  camera->SetCullingMask(~(1 << 5));
  Tick();
  EXPECT_EQ(DrawnNames(Frame().cameras.at(0)), (std::vector<std::string>{"drawn"}));

  auto buffer = std::make_shared<CommandBuffer>();
  buffer->SetName("layer");
  buffer->DrawMesh(m_mesh.Get(), Matrix4x4::identity, material);
  camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, buffer);
  // A mask of 0 now hides "drawn" too. The camera still renders, and its buffer runs because
  // buffered draws are not filtered by the mask.
  camera->SetCullingMask(0);
  Tick();
  EXPECT_EQ(DrawnNames(Frame().cameras.at(0)), (std::vector<std::string>{"layer"}));
}

TEST_F(RenderLoopTest, DrawRendererIgnoresTheSwitchTheMaskAndAnInactiveObjectButNotForcedOff) {
  // Editor cameras draw their caches with a culling mask of 0, and some cached renderers sit on inactive objects so
  // that only the buffer shows them.
  Material* material = MakeMaterial();
  Material* other = MakeMaterial();
  MeshRenderer* disabled = MakeRenderer("disabled", {0, 0, 0}, {material});
  disabled->SetEnabled(false);
  MeshRenderer* forced = MakeRenderer("forced", {0, 0, 0}, {material});
  forced->SetForceRenderingOff(true);
  MeshRenderer* masked = MakeRenderer("masked", {0, 0, 0}, {material});
  masked->SceneObject()->SetLayer(3);
  MeshRenderer* inactive = MakeRenderer("inactive", {0, 0, 0}, {material});
  inactive->SceneObject()->SetActive(false);
  auto buffer = std::make_shared<CommandBuffer>();
  // The casts give all entries of the braced list one type, which the loop needs to deduce the
  // element type from it.
  for (Renderer* renderer : {static_cast<Renderer*>(disabled), static_cast<Renderer*>(forced),
                             static_cast<Renderer*>(masked), static_cast<Renderer*>(inactive)}) {
    // The draw uses the given material in place of the renderer's own, and only submesh 1. Both
    // are checked on the recorded command.
    buffer->DrawRenderer(renderer, other, 1);
  }
  Camera* camera = MakeCamera("camera");
  camera->SetCullingMask(0);
  camera->AddCommandBuffer(CameraEvent::AfterImageEffectsOpaque, buffer);
  Tick();

  const auto& draws = Frame().cameras.at(0).draws;
  // Four renderers were queued and three drawn. Only the one with rendering forced off is missing,
  // and the rest keep the order in which they were added.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].command.renderer.Get(), disabled);
  EXPECT_EQ(draws[1].command.renderer.Get(), masked);
  EXPECT_EQ(draws[2].command.renderer.Get(), inactive);
  EXPECT_EQ(draws[0].command.material.Get(), other);
  EXPECT_EQ(draws[0].command.submesh, 1);
  EXPECT_EQ(draws[0].command.source, DrawSource::Buffer);
  // A draw from a buffer counts as being visible, even when the renderer itself is disabled.
  EXPECT_TRUE(disabled->IsVisible());
  EXPECT_FALSE(forced->IsVisible());
}

TEST_F(RenderLoopTest, BuffersRunAtTheirEventsInOrderBetweenTheDrawSteps) {
  Material* opaque = MakeMaterial();
  // Queue 3000 puts this draw in the transparent step, so the opaque effects buffer has a step on
  // either side of it.
  Material* transparent = MakeMaterial(3000);
  MakeRenderer("opaque", {0, 0, 0}, {opaque});
  MakeRenderer("transparent", {0, 0, 0}, {transparent});
  Camera* camera = MakeCamera("camera");
  // Added out of event order, two at one event.
  for (auto [event, name] : {std::pair{CameraEvent::AfterImageEffects, "afterEffects"},
                             {CameraEvent::AfterForwardAlpha, "alpha1"},
                             {CameraEvent::BeforeImageEffects, "beforeEffects"},
                             {CameraEvent::AfterForwardAlpha, "alpha2"},
                             {CameraEvent::AfterImageEffectsOpaque, "opaqueEffects"}}) {
    auto buffer = std::make_shared<CommandBuffer>();
    buffer->SetName(name);
    buffer->DrawMesh(m_mesh.Get(), Matrix4x4::identity, opaque);
    camera->AddCommandBuffer(event, buffer);
  }
  Tick();
  Tick();  // buffers replay every frame

  const RecordedCameraRender& render = Frame().cameras.at(0);
  // The buffers follow the order of their events and not the order of adding. alpha1 comes before
  // alpha2 because they share an event and alpha1 was added first.
  EXPECT_EQ(DrawnNames(render), (std::vector<std::string>{"opaque", "opaqueEffects", "transparent", "alpha1",
                                                          "alpha2", "beforeEffects", "afterEffects"}));
  // Index 3 is alpha1, after opaque, opaqueEffects and transparent.
  EXPECT_EQ(render.draws[3].command.event, CameraEvent::AfterForwardAlpha);
  EXPECT_EQ(render.draws[3].stage, RenderStage::AfterForwardAlpha);
  // Steps are listed even when nothing was drawn in them, such as CameraCanvas and PostRender
  // here. The list therefore fixes the whole sequence of a camera's render.
  EXPECT_EQ(render.stages,
            (std::vector<RenderStage>{RenderStage::Opaque, RenderStage::OpaqueEffects,
                                      RenderStage::AfterImageEffectsOpaque, RenderStage::Transparent,
                                      RenderStage::CameraCanvas, RenderStage::AfterForwardAlpha,
                                      RenderStage::BeforeImageEffects, RenderStage::ImageEffects,
                                      RenderStage::AfterImageEffects, RenderStage::PostRender}));
}

TEST_F(RenderLoopTest, OpaqueByQueueThenCreationTransparentByQueueThenFarthestFirst) {
  MakeRenderer("geometryA", {0, 0, 0}, {MakeMaterial(2000)});
  MakeRenderer("background", {0, 0, 0}, {MakeMaterial(1000)});
  MakeRenderer("geometryB", {0, 0, 0}, {MakeMaterial(2000)});
  // This is 8 units from the camera and "far" is 15. Transparent objects of the same queue draw
  // from back to front, so "far" goes first although it was created later.
  MakeRenderer("near", {0, 0, -2}, {MakeMaterial(3000)});
  MakeRenderer("far", {0, 0, 5}, {MakeMaterial(3000)});
  // As far away as "far" but in queue 4000, so it draws after "near": the queue is compared before
  // the distance.
  MakeRenderer("overlay", {0, 0, 5}, {MakeMaterial(4000)});
  // Created last, but 2450 still belongs to the opaque part. It comes after the 2000s and before
  // the transparent objects.
  MakeRenderer("alphaTest", {0, 0, 0}, {MakeMaterial(2450)});
  MakeCamera("camera");
  Tick();
  EXPECT_EQ(DrawnNames(Frame().cameras.at(0)), (std::vector<std::string>{"background", "geometryA", "geometryB",
                                                                         "alphaTest", "far", "near", "overlay"}));
}

TEST_F(RenderLoopTest, EmptySlotsDrawNothingAndExtraMaterialsRedrawTheLastSubmesh) {
  Material* a = MakeMaterial();
  Material* b = MakeMaterial();
  Material* c = MakeMaterial();
  Material* destroyed = MakeMaterial();
  // Five slots on a mesh with two submeshes. Slot 0 draws submesh 0, and slot 1 is empty, so it
  // draws nothing. Slots 2 and 4 lie past the last submesh and draw submesh 1 again, and slot 3
  // becomes empty once its material is destroyed.
  MakeRenderer("object", {0, 0, 0}, {a, nullptr, b, destroyed, c});
  Object::DestroyImmediate(destroyed);
  MakeCamera("camera");
  Tick();

  std::vector<std::pair<Material*, int>> drawn;
  for (const RecordedDraw& draw : Frame().cameras.at(0).draws) {
    drawn.emplace_back(draw.command.material.Get(), draw.command.submesh);
  }
  EXPECT_EQ(drawn, (std::vector<std::pair<Material*, int>>{{a, 0}, {b, 1}, {c, 1}}));
}

TEST_F(RenderLoopTest, DrawCommandsCarryTheValuesAndStateAtDrawTime) {
  Material* material = MakeMaterial();
  material->SetColor({0, 1, 0, 1});
  MeshRenderer* renderer = MakeRenderer("mirrored", {1, 2, 3}, {material});
  // A negative scale on one axis mirrors the mesh and reverses its winding, so the command must
  // ask for flipped culling.
  renderer->Transform()->SetLocalScale({-1, 1, 1});
  renderer->SceneObject()->SetLayer(4);
  MaterialPropertyBlock block;
  // The block says blue where the material says green. The recorded _Color is blue, so the block's
  // value wins over the material's.
  block.SetColor("_Color", {0, 0, 1, 1});
  renderer->SetPropertyBlock(&block);
  MakeCamera("camera");
  Tick();
  // Changed after the frame was drawn. The recorded command holds its own values and does not
  // follow the material.
  material->SetColor({1, 1, 1, 1});

  const DrawCommand& command = Frame().cameras.at(0).draws.at(0).command;
  EXPECT_EQ(command.mesh.Get(), m_mesh.Get());
  EXPECT_EQ(command.meshVersion, m_mesh->Version());
  EXPECT_EQ(command.topology, MeshTopology::Triangles);
  EXPECT_EQ(command.matrix, renderer->Transform()->LocalToWorldMatrix());
  EXPECT_EQ(command.values.shaderName, "Hidden/QvCommon/UnlitColor");
  EXPECT_EQ(command.values.vectors.at("_Color"), (Vector4{0, 0, 1, 1}));
  EXPECT_EQ(command.block.GetColor("_Color"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(command.layer, 4);
  EXPECT_TRUE(command.flipCulling);
  // A draw from a renderer names no single pass and records -1, while an immediate draw records
  // the pass given to SetPass.
  EXPECT_EQ(command.pass, -1);
}

TEST_F(RenderLoopTest, GraphicsDrawMeshIsDrawnByTheNextLoopFrameOnly) {
  Material* material = MakeMaterial();
  Camera* seesAll = MakeCamera("all");
  Camera* noLayer6 = MakeCamera("noLayer6", 1);
  noLayer6->SetCullingMask(~(1 << 6));
  // Queued without a camera, so every camera may draw it if its mask allows. "all" sees layer 6
  // and draws it, and "noLayer6" does not.
  Graphics::DrawMesh(m_mesh.Get(), Matrix4x4::identity, material, 6);
  // Queued for one camera only, with submesh 1. "all" must not draw it, which leaves each camera
  // with exactly one draw.
  Graphics::DrawMesh(m_mesh.Get(), Matrix4x4::identity, material, 0, noLayer6, 1);
  seesAll->Render();  // not a loop render: the queue waits
  Tick();

  const RecordedFrame& frame = Frame();
  ASSERT_EQ(frame.cameras.size(), 2u);
  ASSERT_EQ(frame.cameras[0].draws.size(), 1u);
  EXPECT_EQ(frame.cameras[0].draws[0].command.source, DrawSource::DrawMesh);
  EXPECT_EQ(frame.cameras[0].draws[0].command.layer, 6);
  ASSERT_EQ(frame.cameras[1].draws.size(), 1u);
  EXPECT_EQ(frame.cameras[1].draws[0].command.submesh, 1);
  // The queue was used up by the previous loop frame, so a mesh that should stay on screen has to
  // be queued again each frame.
  Tick();
  EXPECT_TRUE(Frame().AllDraws().empty());
}

TEST_F(RenderLoopTest, CollectedDrawsAreCulledByBoxAndMaskAndSortedAfterTheRenderersOfTheirQueue) {
  Material* material = MakeMaterial();
  Camera* camera = MakeCamera("camera");
  camera->SetCullingMask(~(1 << 6));
  MakeRenderer("renderer", {0, 0, 0}, {material});
  const Matrix4x4 placed = Matrix4x4::Translate({1, 2, 3});
  const std::vector<Matrix4x4> instances{Matrix4x4::Translate({0, 1, 0}), Matrix4x4::Translate({0, 2, 0})};
  int raised = 0;
  // The handler captures locals by reference while the event is static, so the connection must not
  // outlive this scope.
  ScopedConnection collecting(
      RenderLoop::CollectingDraws().Subscribe([&](Camera& rendering, std::vector<CollectedDraw>& draws) {
        ++raised;
        EXPECT_EQ(&rendering, camera);
        const Bounds inView({0, 0, 0}, {1, 1, 1});
        // Four draws are offered. This one and the instanced one pass, the third is on layer 6,
        // which the mask hides, and the fourth has its box behind the camera.
        draws.push_back({.mesh = m_mesh, .submesh = 1, .material = material, .matrix = placed, .bounds = inView});
        draws.push_back({.mesh = m_mesh, .material = material, .instanceMatrices = instances, .bounds = inView});
        draws.push_back({.mesh = m_mesh, .material = material, .bounds = inView, .layer = 6});
        draws.push_back({.mesh = m_mesh, .material = material, .bounds = Bounds({0, 0, -50}, {1, 1, 1})});
      }));
  Tick();

  EXPECT_EQ(raised, 1);
  const std::vector<RecordedDraw>& draws = Frame().cameras.at(0).draws;
  // The renderer comes first because collected draws of the same queue are placed after it. The
  // two that passed follow in the order they were added.
  ASSERT_EQ(draws.size(), 3u) << "the renderer and the two collected draws in view on a seen layer";
  EXPECT_EQ(draws[0].command.source, DrawSource::Renderer);
  EXPECT_EQ(draws[1].command.source, DrawSource::Collected);
  EXPECT_EQ(draws[1].command.submesh, 1);
  EXPECT_EQ(draws[1].command.matrix, placed);
  EXPECT_TRUE(draws[1].command.instanceMatrices.empty());
  EXPECT_EQ(draws[2].command.instanceMatrices, instances);

  // The event is raised for each camera render, whoever starts it. A subscriber has to expect more
  // than one call per frame.
  camera->Render();  // outside the loop's frame too
  EXPECT_EQ(raised, 2);
}

TEST_F(RenderLoopTest, BufferTemporariesAreFreedAtTheEndOfTheCameraFrame) {
  int id = Shader::PropertyToID("_idRT");
  auto buffer = std::make_shared<CommandBuffer>();
  // The property id names both the temporary texture and the global shader texture, which is how
  // the callback below finds it.
  buffer->GetTemporaryRT(id, 8, 8, 0);
  buffer->SetRenderTarget(id);
  buffer->ClearRenderTarget(false, true, {0, 1, 0, 1});
  Ref<RenderTexture> seen;
  Camera* camera = MakeCamera("camera");
  camera->AddCommandBuffer(CameraEvent::AfterImageEffects, buffer);
  // OnPostRender runs after the last buffer event but before the temporaries are freed, so the
  // global texture can still be read here. The cast is needed because globals are returned as a
  // general texture.
  CallbackProbe::PostRender() = [&] { seen = dynamic_cast<RenderTexture*>(Shader::GetGlobalTexture(id)); };
  // The probe has to sit on the camera's own object to get that camera's callbacks.
  camera->SceneObject()->AddComponent<CallbackProbe>();
  Tick();

  // The reference is still set after the frame: the texture went back to the pool and was not
  // destroyed, so its green pixels can still be checked.
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Pixels().Colors[0], (Color32{0, 255, 0, 255}));
  EXPECT_EQ(Shader::GetGlobalTexture(id), nullptr);
  // Released to the pool: the same description hands it out again, cleared.
  RenderTexture* again = RenderTexture::GetTemporary(8, 8, 0);
  EXPECT_EQ(again, seen.Get());
  EXPECT_EQ(again->Pixels().Colors[0], (Color32{0, 0, 0, 0}));
  RenderTexture::ReleaseTemporary(again);
}

TEST_F(RenderLoopTest, ImmediateDrawingWorksOnlyInOnPostRender) {
  Material* material = MakeMaterial();
  ImmediateDraw::Begin(MeshTopology::Lines);
  // Drawing at the wrong time is reported as an error in the log and not as an exception. The test
  // has to claim each such message.
  ExpectLog(LogType::Error, "only allowed in OnPostRender");
  material->SetName("gizmo");
  EXPECT_FALSE(material->SetPass(0));
  ExpectLog(LogType::Error, "'gizmo' cannot set pass 0");

  Camera* camera = MakeCamera("camera");
  camera->SceneObject()->AddComponent<CallbackProbe>();
  CallbackProbe::PostRender() = [&] {
    // The pass has to be set before drawing, as it supplies the material and pass number of the
    // immediate draws that follow.
    ASSERT_TRUE(material->SetPass(0));
    ImmediateDraw::PushMatrix();
    // The offset ends up as the matrix of the recorded command, while the vertices stay as they
    // were given.
    ImmediateDraw::MultMatrix(Matrix4x4::Translate({0, 1, 0}));
    ImmediateDraw::Begin(MeshTopology::Lines);
    ImmediateDraw::Color({1, 0, 0, 1});
    ImmediateDraw::Vertex3(0, 0, 0);
    ImmediateDraw::Vertex3(1, 0, 0);
    ImmediateDraw::Vertex3(2, 0, 0);  // an unfinished line is dropped
    ImmediateDraw::End();
    ImmediateDraw::PopMatrix();
  };
  Tick();

  const auto& draws = Frame().cameras.at(0).draws;
  ASSERT_EQ(draws.size(), 1u);
  const DrawCommand& command = draws[0].command;
  EXPECT_EQ(command.source, DrawSource::Immediate);
  EXPECT_EQ(draws[0].stage, RenderStage::PostRender);
  EXPECT_EQ(command.pass, 0);
  EXPECT_EQ(command.topology, MeshTopology::Lines);
  EXPECT_EQ(command.matrix, Matrix4x4::Translate({0, 1, 0}));
  ASSERT_TRUE(command.mesh);
  // Lines take vertices in pairs, so of the three given the first two make a line and the third is
  // left out.
  EXPECT_EQ(command.mesh->VertexCount(), 2);
  // The colour was set once before the vertices and applies to each one that follows, so the
  // second vertex has it too.
  EXPECT_EQ(command.mesh->Colors().at(1), (Color{1, 0, 0, 1}));
}

TEST_F(RenderLoopTest, APrimitiveDrawnAgainKeepsItsMeshAndWritesOnlyWhatChanged) {
  Material* material = MakeMaterial();
  Camera* camera = MakeCamera("camera");
  camera->SceneObject()->AddComponent<CallbackProbe>();
  std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  Color colour{1, 0, 0, 1};
  // The callback reads line and colour by reference, so changing these locals between ticks
  // changes what the next frame draws.
  CallbackProbe::PostRender() = [&] {
    ASSERT_TRUE(material->SetPass(0));
    ImmediateDraw::Begin(MeshTopology::Lines);
    ImmediateDraw::Color(colour);
    for (const Vector3& p : line) ImmediateDraw::Vertex(p);
    ImmediateDraw::End();
  };
  Tick();
  const Mesh* mesh = Frame().cameras.at(0).draws.at(0).command.mesh.Get();
  // The mesh keeps a separate version for positions, attributes and indices. These values are the
  // baseline for telling which part a later frame rewrote.
  const std::uint64_t positions = mesh->PositionsVersion(), attributes = mesh->AttributesVersion(),
                      indices = mesh->IndicesVersion();

  line[3] = {2, 2, 0};
  Tick();
  // The primitive has the same topology and number of vertices as before, so the same mesh is used
  // again and updated in place.
  ASSERT_EQ(Frame().cameras.at(0).draws.at(0).command.mesh.Get(), mesh);
  std::vector<std::pair<int, int>> rewritten;
  ASSERT_TRUE(mesh->RewrittenSince(Mesh::Part::Positions, positions, rewritten));
  // A half-open range: only vertex 3 moved, so it starts at 3 and ends before 4. Vertices 0 to 2
  // are not written again.
  EXPECT_EQ(rewritten, (std::vector<std::pair<int, int>>{{3, 4}}));
  EXPECT_EQ(mesh->Vertices(), line);
  EXPECT_EQ(mesh->AttributesVersion(), attributes);
  EXPECT_EQ(mesh->IndicesVersion(), indices);

  colour = {0, 0, 1, 1};
  Tick();
  // Colours are part of the attributes, so changing only the colour raises that version.
  EXPECT_NE(mesh->AttributesVersion(), attributes);
  EXPECT_EQ(mesh->Colors().at(0), colour);

  // Another count is a new primitive: drawn whole.
  line.resize(2);
  Tick();
  const Mesh* shorter = Frame().cameras.at(0).draws.at(0).command.mesh.Get();
  EXPECT_EQ(shorter->Vertices(), line);
  // The indices must shrink along with the vertices. Those left from the four-vertex primitive
  // would point past the two that remain.
  EXPECT_EQ(shorter->GetIndices(0), (std::vector<int>{0, 1}));
}

TEST_F(RenderLoopTest, AKeptMeshsSubmeshIsDrawnWithTheCurrentPassAndMatrix) {
  Material* material = MakeMaterial();
  Mesh* kept = TwoPartQuad();
  Camera* camera = MakeCamera("camera");
  camera->SceneObject()->AddComponent<CallbackProbe>();
  CallbackProbe::PostRender() = [&] {
    // No pass has been set in this callback yet, so the call logs an error and draws nothing.
    ImmediateDraw::DrawMesh(*kept, 0);
    ExpectLog(LogType::Error, "needs a pass");
    ASSERT_TRUE(material->SetPass(0));
    // The mesh has submeshes 0 and 1, so 2 is the first index that does not exist. It is refused
    // with an error before anything is recorded.
    ImmediateDraw::DrawMesh(*kept, 2);
    ExpectLog(LogType::Error, "has no submesh 2");
    ImmediateDraw::PushMatrix();
    ImmediateDraw::MultMatrix(Matrix4x4::Scale({-1, 1, 1}));
    ImmediateDraw::DrawMesh(*kept, 1);
    ImmediateDraw::PopMatrix();
  };
  Tick();
  const auto& draws = Frame().cameras.at(0).draws;
  // Of the three calls only the last was valid, and the refused ones left no trace among the
  // draws.
  ASSERT_EQ(draws.size(), 1u);
  const DrawCommand& command = draws[0].command;
  // The command refers to the caller's mesh itself, not to a copy built for immediate drawing.
  EXPECT_EQ(command.mesh.Get(), kept);
  EXPECT_EQ(command.source, DrawSource::Immediate);
  EXPECT_EQ(command.submesh, 1);
  EXPECT_EQ(command.matrix, Matrix4x4::Scale({-1, 1, 1}));
  EXPECT_TRUE(command.flipCulling) << "a mirroring matrix";
}

TEST_F(RenderLoopTest, InvertCullingFlipsFrontFacesOfEveryDraw) {
  MakeRenderer("object", {0, 0, 0}, {MakeMaterial()});
  MakeCamera("camera");
  // The object is not mirrored, so only this global switch can set flipCulling. It reaches
  // ordinary renderers and not just immediate draws.
  ImmediateDraw::SetInvertCulling(true);
  Tick();
  EXPECT_TRUE(Frame().cameras.at(0).draws.at(0).command.flipCulling);
}

TEST_F(RenderLoopTest, AMeshThatCannotDrawIsSkippedWithOneWarning) {
  Mesh* broken = TwoPartQuad();
  // One vertex is left while the triangles still refer to vertices up to 3.
  broken->SetVertices({{0, 0, 0}});  // indices now point past the vertices
  // Takes away the warnings logged so far, so that the count at the end covers only those from
  // drawing.
  TakeAllLogs(LogType::Warning);
  MakeRenderer("broken", {0, 0, 0}, {MakeMaterial()}, broken);
  MakeCamera("camera");
  // Three frames meet the same broken mesh, and the expected count of 1 shows that the warning is
  // not repeated each frame.
  Tick(3, 1.0f / 30);
  EXPECT_TRUE(Frame().cameras.at(0).draws.empty());
  EXPECT_EQ(TakeAllLogs(LogType::Warning), 1);
}

TEST_F(RenderLoopTest, IsVisibleFollowsTheLastFrame) {
  MeshRenderer* renderer = MakeRenderer("object", {0, 0, 0}, {MakeMaterial()});
  MakeCamera("camera");
  Tick();
  EXPECT_TRUE(renderer->IsVisible());
  // Visibility is worked out again each frame: one frame without a draw is enough to turn it off.
  renderer->SetEnabled(false);
  Tick();
  EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(RenderLoopTest, AFrameIntervalDrawsEveryNthFrameOnly) {
  MakeCamera("camera");
  EXPECT_EQ(RenderLoop::RenderFrameInterval(), 1);
  Tick();
  // Earlier frames are already recorded, so the checks below count from here.
  const std::size_t before = Recording().Frames().size();
  RenderLoop::SetRenderFrameInterval(3);
  // Six ticks at an interval of 3 draw two frames.
  Tick(6, 1.0f / 30);
  EXPECT_EQ(Recording().Frames().size(), before + 2);
  // An interval below 1 makes no sense, so 0 is stored as 1. The next two ticks then both draw,
  // and the total rises from 2 to 4.
  RenderLoop::SetRenderFrameInterval(0);
  EXPECT_EQ(RenderLoop::RenderFrameInterval(), 1);
  Tick(2, 1.0f / 30);
  EXPECT_EQ(Recording().Frames().size(), before + 4);
}

TEST_F(RenderLoopTest, ReplacementDrawsOnlyTaggedMaterialsWithTheMatchingSubShader) {
  Shader::Definition definition;
  definition.name = "Tests/Replacement";
  // Two subshaders with one pass each: index 0 answers to the tag value "A" and index 1 to "B".
  definition.subShaders = {{{{"TestKind", "A"}}, {ShaderPass{}}}, {{{"TestKind", "B"}}, {ShaderPass{}}}};
  Shader::Register(definition);
  Material* tagged = MakeMaterial();
  // The tag is set on this material alone. The other one uses the same shader but has no TestKind,
  // so it is left out of the tagged render.
  tagged->SetOverrideTag("TestKind", "B");
  MakeRenderer("tagged", {0, 0, 0}, {tagged});
  MakeRenderer("untagged", {0, 0, 0}, {MakeMaterial()});
  Camera* camera = MakeCamera("camera");
  camera->SetEnabled(false);  // rendered by hand only
  Shader* replacement = Shader::Find("Tests/Replacement");

  camera->RenderWithReplacement(replacement, "TestKind");
  const RecordedCameraRender& render = Recording().Frames().back().cameras.back();
  ASSERT_EQ(DrawnNames(render), (std::vector<std::string>{"tagged"}));
  EXPECT_EQ(render.draws[0].command.shader.Get(), replacement);
  // The material's "B" matches the second subshader, so the draw uses index 1 and not simply the
  // first one.
  EXPECT_EQ(render.draws[0].command.subShader, 1);
  // Only the shader is replaced. The command still names the object's own material.
  EXPECT_EQ(render.draws[0].command.material.Get(), tagged);

  camera->RenderWithReplacement(replacement, "");
  EXPECT_EQ(DrawnNames(Recording().Frames().back().cameras.back()),
            (std::vector<std::string>{"tagged", "untagged"}));
}

TEST_F(RenderLoopTest, UiSlotsRunPerCameraAndOnceAfterAllCameras) {
  std::vector<std::string> calls;
  // Both handlers write to the local list, so the connections are scoped to end together with the
  // test.
  ScopedConnection canvas(RenderLoop::CameraCanvasSlot().Subscribe(
      [&](Camera& camera) { calls.push_back("canvas " + camera.SceneObject()->Name()); }));
  ScopedConnection overlay(RenderLoop::OverlaySlot().Subscribe([&] { calls.push_back("overlay"); }));
  MakeCamera("a");
  // Depth 1 puts this camera after "a", so the canvas calls come in rendering order, and the
  // overlay call follows once both cameras are done.
  MakeCamera("b", 1);
  Tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"canvas a", "canvas b", "overlay"}));
}

}  // namespace
