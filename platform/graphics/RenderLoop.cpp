/*
 * Draws the enabled cameras once per frame, lowest depth first, and can also render a single
 * camera on demand, optionally with a replacement shader. A camera render runs the pre-render
 * callbacks, picks its target, gathers draws from renderers, listeners and the mesh queue into one
 * item list, and splits that list into sorted opaque and transparent passes. Command buffers,
 * canvas drawing, image effects and post-render callbacks run at fixed points around those passes.
 * Engine-wide events, the queue and the visibility set live in one state object, while what a
 * single render has bound lives in a pass record on a stack, so renders can nest. Later steps rely
 * on that record matching the device, so targets are changed through the binding helper.
 */
#include "platform/graphics/RenderLoop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraRenderInfo.h"
#include "platform/graphics/CollectedDraw.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/DirectionalShadows.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/ICameraRenderCallbacks.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/PostProcessPasses.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {

namespace {

// The last queue value that still counts as opaque: 2500 goes to the opaque pass, 2501 to the
// transparent one.
constexpr int kLastOpaqueQueue = 2500;

struct QueuedDraw {
  Ref<Mesh> mesh;
  Matrix4x4 matrix;
  Ref<Material> material;
  int layer = 0;
  // Kept apart from the camera reference so that a null reference is not taken for "every camera":
  // with this set and no camera left, the mesh matches no camera and is not drawn.
  bool forOneCamera = false;
  Ref<Camera> camera;
  int submesh = 0;
  // Holds its own copy of the caller's block; empty when the draw was queued without one.
  std::optional<MaterialPropertyBlock> block;
};

// The running engine's part of the loop, held by the engine so a new engine starts with empty slots and queue.
class RenderLoopState : public DataAsset {
 public:
  Event<Camera&> cameraCanvasSlot;
  Event<> overlaySlot;
  Event<Renderer&, Camera&> rendererWillRender;
  Event<Camera&, std::vector<CollectedDraw>&> collectingDraws;
  std::vector<QueuedDraw> queued;
  std::set<std::pair<int, std::uint64_t>> warnedMeshes;  // (instance id, version) already reported undrawable
  // Renderers submitted since the frame began, by the loop or by a command buffer. RenderFrame
  // turns the set into visibility flags and then empties it, so these raw pointers are not carried
  // into the next frame.
  std::set<const Renderer*> drawnThisFrame;
  // True while RenderFrame goes through its cameras; queued meshes are drawn only then.
  bool inLoopFrame = false;
  // Kept at 1 or more by its setter, because RenderFrame divides by it.
  int renderFrameInterval = 1;
};

// Makes the state on first use and again whenever the reference is found empty, so callers should
// ask for it each time and not hold on to the result.
RenderLoopState& State() {
  static Ref<RenderLoopState> state;
  if (!state) {
    auto* made = DataAsset::Create<RenderLoopState>();
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    state = made;
  }
  return *state;
}

// What one camera render is doing; camera renders nest when a callback renders another camera.
struct CameraPass {
  Camera* camera = nullptr;
  // What a command buffer means by the camera's target. It is the intermediate picture while
  // post-processing is pending and the real target once that has run.
  RenderTexture* cameraTarget = nullptr;
  // The colour and depth targets bound now, which command buffers may have moved away from the
  // camera's target. They are recorded so that an outer render can be bound again after a nested
  // one.
  RenderTexture* colour = nullptr;
  RenderTexture* depth = nullptr;
  Rect viewport;
  // Whether anything listens for the renderers this camera draws: asked once, not per renderer.
  bool willRenderHooked = false;
  // Targets that command buffers asked for, by name id. They last across the buffers of this
  // render, and those still here at its end are released.
  std::map<int, Ref<RenderTexture>> temporaries;
  // Set only while a command buffer is being replayed; Submit and Blit use it to tag draws with
  // the event and buffer name.
  std::optional<CameraEvent> event;
  std::string bufferName;
};

// Tells listeners that a renderer is about to be considered for this camera. An exception thrown
// by a listener is logged and does not stop the render. A listener that subscribes midway may not
// be heard until the next camera render, since the hook flag is read once at the start.
void RaiseWillRender(Renderer& renderer, const CameraPass& pass) {
  if (!pass.willRenderHooked) return;
  State().rendererWillRender.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); }, renderer,
                                           *pass.camera);
}

// The renders in progress, outermost first; the last entry is the one drawing now. The entries
// point at locals of RenderCameraNow.
std::vector<CameraPass*>& PassStack() {
  static std::vector<CameraPass*> stack;
  return stack;
}

Rect WholeTarget(const RenderTexture& target) {
  return {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
}

// Changes the device and the pass record together. Setting a target on the device alone would
// leave the record stale, and both "current active" lookups and the return from a nested render
// would then use the wrong target.
void Bind(CameraPass& pass, RenderTexture& colour, RenderTexture& depth, const Rect& viewport) {
  pass.colour = &colour;
  pass.depth = &depth;
  pass.viewport = viewport;
  IGraphicsDevice& device = GraphicsDevices::Current();
  device.SetRenderTarget(colour, depth);
  device.SetViewport(viewport);
}

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

// False, with one warning per mesh version, for a mesh whose indices point past its vertices.
bool Drawable(Mesh& mesh) {
  if (mesh.CanDraw()) return true;
  // The insert succeeds only the first time a pair is seen, which limits the warning to one per
  // version; a mesh that is changed and still broken has a new version and is reported again.
  if (State().warnedMeshes.insert({mesh.InstanceId(), mesh.Version()}).second) {
    Debug::LogWarning("The mesh '" + mesh.Name() + "' is skipped: its indices point past its " +
                      std::to_string(mesh.VertexCount()) + " vertices.");
  }
  return false;
}

bool SubmeshExists(const Mesh& mesh, int submesh) { return submesh >= 0 && submesh < mesh.SubMeshCount(); }

// The shader and sub-shader a draw uses under a replacement; false when the material is not drawn by it.
bool ApplyReplacement(DrawCommand& command, const Material& material, Shader* replacement, std::string_view tag) {
  // Without a replacement the command keeps the shader and sub-shader it was made with.
  if (!replacement) return true;
  command.shader = replacement;
  command.subShader = 0;
  // An empty tag means every material is drawn with the replacement's first sub-shader, whatever
  // its own tags say.
  if (tag.empty()) return true;
  std::string value = material.GetTag(tag);
  if (value.empty()) return false;
  if (const Shader::SubShader* found = replacement->FindSubShader(tag, value)) {
    // The lookup returns a pointer into the sub-shader array, so subtracting the array's start
    // gives the index: a match on the third entry gives 2.
    command.subShader = static_cast<int>(found - replacement->SubShaders().data());
  }
  return true;
}

// The way mesh, renderer and sky draws reach the device. Draws made during a command buffer replay
// get that buffer's event and name first; the loop's own draws go out untagged.
void Submit(DrawCommand& command, const CameraPass& pass) {
  if (pass.event) {
    command.event = pass.event;
    command.bufferName = pass.bufferName;
  }
  GraphicsDevices::Current().Draw(command);
}

// ---- Renderers and queued meshes ----

struct DrawItem {
  DrawSource source = DrawSource::Renderer;
  // One of renderer, queued and collected is set, and it tells DrawItems where the matrix, layer
  // and property block come from.
  Renderer* renderer = nullptr;
  const QueuedDraw* queued = nullptr;
  const CollectedDraw* collected = nullptr;
  Mesh* mesh = nullptr;
  int submesh = 0;
  int slot = 0;
  Material* material = nullptr;
  int queue = 2000;
  float distance = 0;      // squared, from the camera to the box centre
  std::uint64_t order = 0; // creation order, then slot
};

// Tests what the camera loop needs besides the renderer's own enabled switch and its shadow mode,
// which the caller checks. A renderer without a scene object is not drawn.
bool RendererDrawable(const Renderer& renderer, int mask) {
  const SceneObject* object = renderer.SceneObject();
  return !renderer.ForceRenderingOff() && object && object->ActiveInHierarchy() && InMask(mask, object->Layer());
}

// Adds one item per usable material slot. With 3 materials on a mesh of 2 submeshes, slots 0, 1
// and 2 draw submeshes 0, 1 and 1.
void CollectRenderer(Renderer& renderer, const Vector3& eye, std::vector<DrawItem>& items) {
  Mesh* mesh = renderer.DrawnMesh();
  if (!mesh || mesh->SubMeshCount() == 0 || !Drawable(*mesh)) return;
  std::vector<Material*> materials = renderer.SharedMaterials();
  Vector3 centre = renderer.Bounds().center;
  for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
    Material* material = materials[slot];
    // A slot without a material or shader is passed over but still counts, so later slots keep
    // their own submesh and property block.
    if (!material || !material->Shader()) continue;
    DrawItem item;
    item.renderer = &renderer;
    item.mesh = mesh;
    // Extra materials redraw the last submesh.
    item.submesh = std::min(slot, mesh->SubMeshCount() - 1);
    item.slot = slot;
    item.material = material;
    item.queue = material->EffectiveRenderQueue();
    item.distance = (centre - eye).SqrMagnitude();
    // The slots of one renderer share this value. They are pushed in slot order and the sorts are
    // stable, so they stay in that order when nothing else separates them.
    item.order = renderer.CreationOrder();
    items.push_back(item);
  }
}

// A draw of a mesh not held by a renderer; null when the mesh, material or submesh cannot draw.
std::optional<DrawItem> MeshItem(DrawSource source, Mesh* mesh, int submesh, Material* material) {
  // Drawable comes last because it needs a mesh and may log a warning; a draw already ruled out
  // for another reason stays silent.
  if (!mesh || !material || !material->Shader() || !SubmeshExists(*mesh, submesh) || !Drawable(*mesh)) {
    return std::nullopt;
  }
  DrawItem item;
  item.source = source;
  item.mesh = mesh;
  item.submesh = submesh;
  item.material = material;
  item.queue = material->EffectiveRenderQueue();
  return item;
}

// The argument must be an element of the state's queue and not a copy, because its position is
// worked out from its address. These draws are not tested against the view frustum.
void CollectQueued(const QueuedDraw& queued, const Camera& camera, const Vector3& eye, std::vector<DrawItem>& items) {
  std::optional<DrawItem> item =
      MeshItem(DrawSource::DrawMesh, queued.mesh.Get(), queued.submesh, queued.material.Get());
  if (!item) return;
  // A mesh queued for one camera is matched by identity and ignores that camera's culling mask;
  // otherwise its layer must be in the mask.
  if (queued.forOneCamera ? queued.camera != &camera : !InMask(camera.CullingMask(), queued.layer)) return;
  item->queued = &queued;
  item->distance = (queued.matrix.MultiplyPoint(item->mesh->Bounds().center) - eye).SqrMagnitude();
  // After every renderer, in the order queued.
  item->order = UINT64_MAX / 2 + static_cast<std::uint64_t>(&queued - State().queued.data());
  items.push_back(*item);
}

void CollectCollected(const CollectedDraw& collected, const Camera& camera, const std::array<Plane, 6>& planes,
                      const Vector3& eye, std::vector<DrawItem>& items) {
  // Culled here by the box the listener supplied, so a box that is too small makes the draw vanish
  // while it is still in view.
  if (!InMask(camera.CullingMask(), collected.layer) || !Matrix4x4::PlanesIntersectBox(planes, collected.bounds)) {
    return;
  }
  std::optional<DrawItem> item =
      MeshItem(DrawSource::Collected, collected.mesh.Get(), collected.submesh, collected.material.Get());
  if (!item) return;
  item->collected = &collected;
  item->distance = (collected.bounds.center - eye).SqrMagnitude();
  // After every renderer and before the queued meshes, in the order added.
  item->order = UINT64_MAX / 4 + static_cast<std::uint64_t>(items.size());
  // Each item accepted here grows the list, which gives the next one a larger order: with 7 items
  // present this one gets the base plus 7, and the next accepted gets the base plus 8.
  items.push_back(*item);
}

// Submits the items in the order given, so the list must already be sorted. Matrices and property
// blocks of renderers are read now, not when the item was collected.
void DrawItems(const std::vector<DrawItem>& items, const CameraPass& pass, Shader* replacement,
               std::string_view tag) {
  for (const DrawItem& item : items) {
    const MaterialPropertyBlock* block = nullptr;
    Matrix4x4 matrix;
    int layer = 0;
    if (item.renderer) {
      block = item.renderer->PropertyBlockFor(item.slot);
      matrix = item.renderer->Transform()->LocalToWorldMatrix();
      layer = item.renderer->SceneObject()->Layer();
    } else if (item.collected) {
      matrix = item.collected->matrix;
      layer = item.collected->layer;
    } else {
      block = item.queued->block ? &*item.queued->block : nullptr;
      matrix = item.queued->matrix;
      layer = item.queued->layer;
    }
    DrawCommand command = MakeDrawCommand(item.source, item.mesh, item.submesh, matrix, *item.material, block, -1);
    // Under a replacement, a material that lacks the tag is left out, and its renderer is not
    // marked as drawn by this item.
    if (!ApplyReplacement(command, *item.material, replacement, tag)) continue;
    if (item.collected) command.instanceMatrices = item.collected->instanceMatrices;
    command.renderer = item.renderer;
    command.layer = layer;
    command.receiveShadows = item.renderer && item.renderer->ReceiveShadows();
    Submit(command, pass);
    // Marked only after the submit, so a renderer that was culled or left out by the replacement
    // does not count as visible through this path.
    if (item.renderer) State().drawnThisFrame.insert(item.renderer);
  }
}

// ---- Command buffers ----

RenderTexture* ResolveTarget(const RenderTargetIdentifier& id, const CameraPass& pass) {
  // Built-in names are answered from the pass. Otherwise a name id is looked up among this
  // render's temporaries before the shader globals, and an identifier without a name uses its own
  // texture. The result is null when the texture found is not a render texture, and callers must
  // check for that.
  switch (id.builtin) {
    case BuiltinRenderTextureType::CurrentActive: return pass.colour;
    case BuiltinRenderTextureType::CameraTarget:
    case BuiltinRenderTextureType::Depth: return pass.cameraTarget;
    case BuiltinRenderTextureType::None: break;
  }
  if (id.nameID >= 0) {
    auto found = pass.temporaries.find(id.nameID);
    if (found != pass.temporaries.end()) return found->second.Get();
    return dynamic_cast<RenderTexture*>(Shader::GetGlobalTexture(id.nameID));
  }
  return dynamic_cast<RenderTexture*>(id.texture.Get());
}

// A blit may read from an ordinary texture, which ResolveTarget turns into null, so the same name
// or reference is tried again as a plain texture.
Texture* ResolveSource(const RenderTargetIdentifier& id, const CameraPass& pass) {
  if (RenderTexture* target = ResolveTarget(id, pass)) return target;
  if (id.nameID >= 0) return Shader::GetGlobalTexture(id.nameID);
  return id.texture.Get();
}

// Does nothing for a name this pass does not hold, so it can be called before a name is taken
// again.
void ReleaseTemporary(CameraPass& pass, int nameID) {
  auto found = pass.temporaries.find(nameID);
  if (found == pass.temporaries.end()) return;
  RenderTexture::ReleaseTemporary(found->second.Get());
  // The global is cleared only if it still points at this target; a texture set under the same
  // name since then is left alone.
  if (Shader::GetGlobalTexture(nameID) == found->second.Get()) Shader::SetGlobalTexture(nameID, nullptr);
  pass.temporaries.erase(found);
}

void Blit(Texture& source, RenderTexture& destination, Material* material, int pass, const CameraPass* camera) {
  IGraphicsDevice& device = GraphicsDevices::Current();
  // Without a usable material this is a plain copy.
  if (!material || !material->Shader()) {
    device.Blit(source, destination, nullptr);
    return;
  }
  // The source goes in through a property block made for this one blit, so the shared material's
  // own texture is left unchanged.
  MaterialPropertyBlock block;
  block.SetTexture("_MainTex", &source);
  DrawCommand command = MakeDrawCommand(DrawSource::Blit, nullptr, 0, Matrix4x4::identity, *material, &block, pass);
  // Callers outside a command buffer replay, such as the depth copy and BlitNow, pass no camera
  // pass, and their blits carry no event.
  if (camera && camera->event) {
    command.event = camera->event;
    command.bufferName = camera->bufferName;
  }
  device.Blit(source, destination, &command);
}

// Replays one command at a time through std::visit, which needs an overload for every command type
// in the variant. The operators are const but change the pass through its reference, so a target
// set by one command is seen by the next.
struct CommandRunner {
  CameraPass& pass;

  void operator()(const CommandBuffer::ClearRenderTargetCommand& clear) const {
    GraphicsDevices::Current().Clear(clear.clearDepth, clear.clearColor, clear.backgroundColor);
  }
  void operator()(const CommandBuffer::DrawMeshCommand& draw) const {
    Mesh* mesh = draw.mesh.Get();
    Material* material = draw.material.Get();
    if (!mesh || !material || !SubmeshExists(*mesh, draw.submesh) || !Drawable(*mesh)) return;
    const MaterialPropertyBlock* block = draw.block ? &*draw.block : nullptr;
    DrawCommand command =
        MakeDrawCommand(DrawSource::Buffer, mesh, draw.submesh, draw.matrix, *material, block, draw.pass);
    Submit(command, pass);
  }
  void operator()(const CommandBuffer::DrawMeshInstancedCommand& draw) const {
    Mesh* mesh = draw.mesh.Get();
    Material* material = draw.material.Get();
    // An empty matrix list means no instances, so nothing is submitted.
    if (draw.matrices.empty() || !mesh || !material || !SubmeshExists(*mesh, draw.submesh) || !Drawable(*mesh)) {
      return;
    }
    const MaterialPropertyBlock* block = draw.block ? &*draw.block : nullptr;
    DrawCommand command =
        MakeDrawCommand(DrawSource::Buffer, mesh, draw.submesh, Matrix4x4::identity, *material, block, draw.pass);
    command.instanceMatrices = draw.matrices;
    Submit(command, pass);
  }
  void operator()(const CommandBuffer::DrawRendererCommand& draw) const {
    Renderer* renderer = draw.renderer.Get();
    Material* material = draw.material.Get();
    // Buffers draw renderers the loop skips: neither the renderer's own switch, its object's active state nor the
    // camera's culling mask matters (editor cameras draw their caches with a mask of 0); only forcing it off does.
    if (!renderer || !material || renderer->ForceRenderingOff() || !renderer->SceneObject()) return;
    // Raised before the mesh is fetched, so a listener that changes the renderer's mesh affects
    // this very draw.
    RaiseWillRender(*renderer, pass);
    Mesh* mesh = renderer->DrawnMesh();
    if (!mesh || !SubmeshExists(*mesh, draw.submesh) || !Drawable(*mesh)) return;
    DrawCommand command = MakeDrawCommand(DrawSource::Buffer, mesh, draw.submesh,
                                          renderer->Transform()->LocalToWorldMatrix(), *material,
                                          renderer->PropertyBlockFor(draw.submesh), draw.pass);
    command.renderer = renderer;
    command.layer = renderer->SceneObject()->Layer();
    Submit(command, pass);
    // A renderer drawn by a buffer counts as visible this frame even if the loop itself skipped
    // it.
    State().drawnThisFrame.insert(renderer);
  }
  void operator()(const CommandBuffer::GetTemporaryRTCommand& get) const {
    // Taking a name that is already held gives the old target back first; otherwise the map entry
    // would be overwritten and the old target never released.
    ReleaseTemporary(pass, get.nameID);
    RenderTexture* target = RenderTexture::GetTemporary(get.width, get.height, get.depthBuffer, get.format,
                                                        get.readWrite, get.antiAliasing);
    target->SetFilterMode(get.filter);
    pass.temporaries[get.nameID] = target;
    // Published under the same id so that shaders drawn later can sample it by name.
    Shader::SetGlobalTexture(get.nameID, target);
  }
  void operator()(const CommandBuffer::ReleaseTemporaryRTCommand& release) const {
    ReleaseTemporary(pass, release.nameID);
  }
  void operator()(const CommandBuffer::SetRenderTargetCommand& set) const {
    RenderTexture* colour = ResolveTarget(set.color, pass);
    // Without a separate depth target, the colour target's own depth is used.
    RenderTexture* depth = set.depth ? ResolveTarget(*set.depth, pass) : colour;
    // The earlier binding stays in place after this warning, so the commands that follow still
    // draw into the previous target.
    if (!colour || !depth) {
      Debug::LogWarning("The command buffer '" + pass.bufferName + "' sets a render target that does not exist.");
      return;
    }
    Bind(pass, *colour, *depth, WholeTarget(*colour));
  }
  void operator()(const CommandBuffer::SetViewportCommand& set) const {
    // Recorded as well as set, because a nested camera render puts back the viewport stored in the
    // pass.
    pass.viewport = set.pixels;
    GraphicsDevices::Current().SetViewport(set.pixels);
  }
  void operator()(const CommandBuffer::BlitCommand& blit) const {
    Texture* source = ResolveSource(blit.source, pass);
    RenderTexture* destination = ResolveTarget(blit.destination, pass);
    if (!source || !destination) {
      Debug::LogWarning("The command buffer '" + pass.bufferName + "' blits from or to a target that does not exist.");
      return;
    }
    VornEngine::Blit(*source, *destination, blit.material.Get(), blit.pass, &pass);
    // After a blit the destination is the active target with a viewport covering all of it, so
    // later draws in the buffer land there until another target is set.
    Bind(pass, *destination, *destination, WholeTarget(*destination));
  }
  void operator()(const CommandBuffer::SetGlobalFloatCommand& set) const {
    Shader::SetGlobalFloat(set.nameID, set.value);
  }
  void operator()(const CommandBuffer::SetGlobalVectorCommand& set) const {
    Shader::SetGlobalVector(set.nameID, set.value);
  }
};

// Replays the camera's buffers for one event in list order. The event and name are set before each
// replay so that draws and warnings can be traced to their buffer.
void RunBuffers(CameraPass& pass, CameraEvent event, RenderStage stage) {
  GraphicsDevices::Current().BeginStage(stage);
  for (const std::shared_ptr<CommandBuffer>& buffer : pass.camera->GetCommandBuffers(event)) {
    pass.event = event;
    pass.bufferName = buffer->Name();
    CommandRunner runner{pass};
    // A copy: a command may make the buffer change (a callback clearing it) without breaking this replay.
    std::vector<CommandBuffer::Command> commands = buffer->Commands();
    for (const CommandBuffer::Command& command : commands) {
      // Caught per command, so a failing command is logged and the rest of the buffer still runs.
      try {
        std::visit(runner, command);
      } catch (const std::exception& error) {
        Debug::LogError("The command buffer '" + buffer->Name() + "' failed: " + error.what());
      }
    }
  }
  // Cleared so that the loop's next draws are not tagged as coming from a buffer.
  pass.event.reset();
  pass.bufferName.clear();
}

// ---- Callbacks ----

template <class F>
void ForEachCallback(Camera& camera, F call) {
  SceneObject* object = camera.SceneObject();
  if (!object) return;
  // Iterates over a copy, because a callback may add or remove components on the same object while
  // the loop is running.
  std::vector<Ref<Component>> components(object->GetComponents().begin(), object->GetComponents().end());
  for (const Ref<Component>& component : components) {
    auto* callbacks = dynamic_cast<ICameraRenderCallbacks*>(component.Get());
    if (!callbacks) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
    // A component that is not a behaviour has no enabled state to ask about, so it is called
    // regardless.
    if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
    // Caught per component, so one failing callback does not keep the others from running.
    try {
      call(*callbacks);
    } catch (const std::exception& error) {
      Debug::LogException(error);
    }
  }
}

// Takes a snapshot of the camera for the device. Picture and ambient are left for the caller,
// which knows whether post-processing applies.
CameraRenderInfo InfoFor(Camera& camera, RenderTexture& target) {
  CameraRenderInfo info;
  info.camera = &camera;
  info.view = camera.WorldToCameraMatrix();
  info.projection = camera.ProjectionMatrix();
  info.target = &target;
  info.toScreen = camera.TargetTexture() == nullptr;
  info.viewport = camera.PixelRect();
  info.scissor = camera.ScissorRect();
  info.clearFlags = camera.ClearFlags();
  // Skybox and solid colour clear both colour and depth; other modes except Nothing clear depth
  // alone and keep the colour already in the target.
  info.clearColour = info.clearFlags == CameraClearFlags::Skybox || info.clearFlags == CameraClearFlags::SolidColor;
  info.clearDepth = info.clearFlags != CameraClearFlags::Nothing;
  info.backgroundColor = camera.BackgroundColor();
  return info;
}

// Submits a draw without a mesh. With no usable sky material it does nothing, and the background
// colour from the clear stays visible.
void DrawSky(const CameraPass& pass) {
  Material* sky = RenderSettings::Skybox();
  if (!sky || !sky->Shader()) return;
  DrawCommand command = MakeDrawCommand(DrawSource::Sky, nullptr, 0, Matrix4x4::identity, *sky, nullptr, -1);
  Submit(command, pass);
}

// The running engine's hidden material that copies a camera's depth, made on first use.
Material& CopyDepthMaterial() {
  static Ref<Material> material;
  if (!material) {
    Material* made = Material::Create(Shader::Find("Hidden/Tavrin/CopyDepth"));
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    material = made;
  }
  return *material.Get();
}

// A camera that asks for its depth texture gets the depth its opaque draws left copied into a target of its own,
// the global "_CameraDepthTexture" until its render ends: what draws after them (the terrain brush's decal) reads
// the surface under each pixel from the copy, never from the depth buffer it is drawn against.
class CameraDepthTexture {
 public:
  // A replacement render is a data render and gets none.
  CameraDepthTexture(const Camera& camera, const Shader* replacement)
      : m_wanted(!replacement && HasFlag(camera.DepthTextureMode(), DepthTextureMode::Depth)) {}
  // The object owns a temporary target, and a copy would release it a second time.
  CameraDepthTexture(const CameraDepthTexture&) = delete;
  CameraDepthTexture& operator=(const CameraDepthTexture&) = delete;
  // Puts back the texture that was global before, so a nested render returns the outer camera's
  // depth copy to it. Nothing is touched if no copy was made.
  ~CameraDepthTexture() {
    if (!m_copy) return;
    Shader::SetGlobalTexture(kName, m_previous.Get());
    RenderTexture::ReleaseTemporary(m_copy);
  }

  // Must run after the opaque draws and before anything that samples the copy. Call it at most
  // once per object, since a second call would replace the held target without releasing it. A
  // target without depth bits has nothing to copy.
  void CopyFrom(RenderTexture& drawn) {
    if (!m_wanted || drawn.DepthBits() == 0) return;
    m_copy = RenderTexture::GetTemporary(drawn.Width(), drawn.Height(), 24);
    Material& material = CopyDepthMaterial();
    material.SetTexture(kName, &drawn);
    Blit(drawn, *m_copy, &material, -1, nullptr);
    // Read just before it is replaced, so the destructor can restore it.
    m_previous = Shader::GetGlobalTexture(kName);
    Shader::SetGlobalTexture(kName, m_copy);
  }

 private:
  static constexpr std::string_view kName = "_CameraDepthTexture";
  bool m_wanted = false;
  RenderTexture* m_copy = nullptr;
  Ref<Texture> m_previous;
};

// Renders one camera from start to finish. The order matters: callbacks may change the camera,
// targets must exist before the device begins, and temporaries are given back only after the last
// step that may read them.
void RenderCameraNow(Camera& camera, Shader* replacement, std::string_view tag) {
  IGraphicsDevice& device = GraphicsDevices::Current();
  ForEachCallback(camera, [](ICameraRenderCallbacks& callbacks) { callbacks.OnPreRender(); });

  // Read after the pre-render callbacks, so a target, clear mode or matrix they set applies to
  // this render.
  RenderTexture& target = camera.TargetTexture() ? *camera.TargetTexture() : RenderTexture::ScreenTarget();
  CameraRenderInfo info = InfoFor(camera, target);
  // With post-processing the camera draws its linear picture into a half-float intermediate with depth, and the
  // image passes write it to the target; a replacement render is a data render and gets none.
  PostProcessProfile* postProcess = replacement ? nullptr : PostProcessPasses::ProfileFor(camera);
  RenderTexture* picture =
      postProcess ? RenderTexture::GetTemporary(target.Width(), target.Height(), 24, RenderTextureFormat::ARGBHalf)
                  : nullptr;
  // Made only when the profile's occlusion affects ambient light alone; it is a second colour
  // target with no depth of its own.
  RenderTexture* ambient = postProcess && PostProcessPasses::OccludesAmbientOnly(*postProcess)
                               ? RenderTexture::GetTemporary(target.Width(), target.Height(), 0,
                                                             RenderTextureFormat::ARGBHalf)
                               : nullptr;
  info.picture = picture;
  info.ambient = ambient;
  // Everything up to the image effects draws here: the intermediate picture when there is one,
  // otherwise the target itself.
  RenderTexture& drawn = picture ? *picture : target;
  CameraPass pass;
  pass.camera = &camera;
  pass.cameraTarget = &drawn;
  pass.willRenderHooked = State().rendererWillRender.HasSubscribers();
  std::vector<CameraPass*>& stack = PassStack();
  stack.push_back(&pass);

  device.BeginCamera(info);
  // Shadows are planned and drawn before the camera's target is bound. A replacement render skips
  // them.
  if (!replacement) {
    if (std::optional<ShadowPass> shadows = DirectionalShadows::Plan(camera)) device.RenderShadows(*shadows);
  }
  Bind(pass, drawn, drawn, info.viewport);
  // Colour is cleared for the skybox mode too, so the sky draws over the background colour.
  if (info.clearColour || info.clearDepth) device.Clear(info.clearDepth, info.clearColour, info.backgroundColor);
  if (info.clearFlags == CameraClearFlags::Skybox) DrawSky(pass);

  // Culling and sorting.
  int mask = camera.CullingMask();
  Vector3 eye = camera.Transform()->Position();
  std::array<Plane, 6> planes = camera.CalculateFrustumPlanes();
  std::vector<DrawItem> items;
  for (Renderer* renderer : Renderer::AllRenderers()) {
    // Shadows-only renderers cast into the shadow map and are never drawn.
    if (!renderer->Enabled() || !RendererDrawable(*renderer, mask) ||
        renderer->ShadowCastingMode() == ShadowCastingMode::ShadowsOnly) {
      continue;
    }
    // Raised before the bounds test so that a listener can move or resize the renderer in time.
    // Listeners therefore also hear of renderers that turn out to be outside the view.
    RaiseWillRender(*renderer, pass);
    if (!Matrix4x4::PlanesIntersectBox(planes, renderer->Bounds())) continue;
    CollectRenderer(*renderer, eye, items);
  }
  // Kept to the end of the render: the items point into it.
  std::vector<CollectedDraw> collected;
  // Listeners add their own draws for this camera to the list; they are culled and sorted together
  // with the renderers below.
  State().collectingDraws.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); }, camera,
                                        collected);
  for (const CollectedDraw& draw : collected) CollectCollected(draw, camera, planes, eye, items);
  // A camera rendered outside RenderFrame does not draw the queue; one rendered from a callback
  // during the frame does.
  if (State().inLoopFrame) {
    for (const QueuedDraw& queued : State().queued) CollectQueued(queued, camera, eye, items);
  }
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  for (const DrawItem& item : items) (item.queue <= kLastOpaqueQueue ? opaque : transparent).push_back(item);
  // Opaque items go by queue, then by creation order; distance plays no part.
  std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.queue != b.queue ? a.queue < b.queue : a.order < b.order;
  });
  // Transparent items blend over what is behind them, so within a queue the farthest comes first:
  // squared distance 9 is drawn before 4. Equal distances fall back to creation order.
  std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.order < b.order;
  });

  device.BeginStage(RenderStage::Opaque);
  DrawItems(opaque, pass, replacement, tag);
  // Lives until the function returns, so the transparent draws, the canvas, later buffers and the
  // post-render callbacks can all read the depth copy.
  CameraDepthTexture depthTexture(camera, replacement);
  depthTexture.CopyFrom(drawn);
  device.BeginStage(RenderStage::OpaqueEffects);
  RunBuffers(pass, CameraEvent::AfterImageEffectsOpaque, RenderStage::AfterImageEffectsOpaque);
  device.BeginStage(RenderStage::Transparent);
  DrawItems(transparent, pass, replacement, tag);
  device.BeginStage(RenderStage::CameraCanvas);
  State().cameraCanvasSlot.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); }, camera);
  RunBuffers(pass, CameraEvent::AfterForwardAlpha, RenderStage::AfterForwardAlpha);
  RunBuffers(pass, CameraEvent::BeforeImageEffects, RenderStage::BeforeImageEffects);
  device.BeginStage(RenderStage::ImageEffects);
  if (picture) {
    // Reads the intermediate picture and writes the finished image to the real target.
    PostProcessPasses::Run(*postProcess, camera, *picture, ambient, target);
    // From here on, buffers that name the camera's target must reach the real one, since the
    // intermediate picture has already been used up.
    pass.cameraTarget = &target;
    Bind(pass, target, target, info.viewport);
  }
  RunBuffers(pass, CameraEvent::AfterImageEffects, RenderStage::AfterImageEffects);
  device.BeginStage(RenderStage::PostRender);
  // The callbacks run between this pair of calls, with the camera's final target bound unless a
  // buffer has changed it.
  ImmediateDraw::BeginPostRender();
  ForEachCallback(camera, [](ICameraRenderCallbacks& callbacks) { callbacks.OnPostRender(); });
  ImmediateDraw::EndPostRender();

  while (!pass.temporaries.empty()) ReleaseTemporary(pass, pass.temporaries.begin()->first);
  // Released after the callbacks and the last buffers, because either may still refer to these
  // targets.
  RenderTexture::ReleaseTemporary(picture);
  RenderTexture::ReleaseTemporary(ambient);
  device.EndCamera();
  stack.pop_back();
  // A camera rendered from another's callback hands the device back to the outer render as it was.
  if (!stack.empty()) {
    CameraPass& outer = *stack.back();
    Bind(outer, *outer.colour, *outer.depth, outer.viewport);
  }
}

}  // namespace

// ---- Frames ----

void RenderLoop::RenderFrame() {
  RenderLoopState& state = State();
  // A skipped frame keeps the last picture on screen and the renderers' visibility as it was.
  if (Time::FrameCount() % state.renderFrameInterval != 0) return;
  IGraphicsDevice& device = GraphicsDevices::Current();
  device.BeginFrame();
  ImmediateDraw::NewFrame();
  state.drawnThisFrame.clear();
  // Held by reference and tested again before each render, since a callback may destroy a camera
  // that has not had its turn.
  std::vector<Ref<Camera>> cameras;
  for (Camera* camera : Camera::AllCameras()) {
    if (camera->IsActiveAndEnabled()) cameras.emplace_back(camera);
  }
  // Lower depth renders first, so later cameras draw over it; equal depths go by creation order.
  // Cameras created as A, B, C with depths 0, -1, 0 render as B, A, C.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->CreationOrder() < b->CreationOrder();
  });
  state.inLoopFrame = true;
  for (const Ref<Camera>& camera : cameras) {
    if (camera) RenderCamera(*camera);
  }
  state.inLoopFrame = false;
  // Emptied only after the last camera, so every camera of the frame has had the chance to draw
  // the queued meshes.
  state.queued.clear();
  // Raised after the cameras and before Present, so the overlay lies on top of their pictures and
  // is shown in the same frame.
  state.overlaySlot.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); });
  device.Present();
  // Every renderer is updated, including those not drawn, so a flag left from an earlier frame is
  // turned off.
  for (Renderer* renderer : Renderer::AllRenderers()) {
    renderer->SetVisibleThisFrame(state.drawnThisFrame.contains(renderer));
  }
  state.drawnThisFrame.clear();
  RenderTexture::CollectUnusedTemporaries();
  device.EndFrame();
}

// Logs a failure and returns, so one camera that throws does not stop RenderFrame from going on to
// the next.
void RenderLoop::RenderCamera(Camera& camera, Shader* replacement, std::string_view replacementTag) {
  try {
    RenderCameraNow(camera, replacement, replacementTag);
  } catch (const std::exception& error) {
    Debug::LogException(error);
  }
}

int RenderLoop::RenderFrameInterval() { return State().renderFrameInterval; }

// Values below 1 become 1, which keeps the remainder in RenderFrame from dividing by zero. An
// interval of 3 renders frames 0, 3, 6 and so on.
void RenderLoop::SetRenderFrameInterval(int interval) { State().renderFrameInterval = std::max(1, interval); }

// The innermost render in progress, or null between renders.
Camera* RenderLoop::CurrentCamera() {
  const std::vector<CameraPass*>& stack = PassStack();
  return stack.empty() ? nullptr : stack.back()->camera;
}

// ---- UI slots ----

Event<Camera&>& RenderLoop::CameraCanvasSlot() { return State().cameraCanvasSlot; }
Event<>& RenderLoop::OverlaySlot() { return State().overlaySlot; }
Event<Renderer&, Camera&>& RenderLoop::RendererWillRender() { return State().rendererWillRender; }
Event<Camera&, std::vector<CollectedDraw>&>& RenderLoop::CollectingDraws() { return State().collectingDraws; }

// ---- For Graphics ----

void RenderLoop::QueueDrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer, Camera* camera,
                               int submesh, const MaterialPropertyBlock* block) {
  // A draw without a mesh or material is dropped here; the submesh index and the mesh's own data
  // are checked only when a camera collects the queue.
  if (!mesh || !material) return;
  // The block is copied, so the caller may change or reuse its own right after the call. Passing a
  // camera limits the draw to that camera.
  State().queued.push_back({mesh, matrix, material, layer, camera != nullptr, camera, submesh,
                            block ? std::optional<MaterialPropertyBlock>(*block) : std::nullopt});
}

// Runs at once, outside any command buffer, and does not update the binding recorded for a render
// in progress.
void RenderLoop::BlitNow(Texture& source, RenderTexture& destination, Material* material, int pass) {
  Blit(source, destination, material, pass, nullptr);
}

// ---- Start-up ----

void RegisterRenderLoopTypes() {
  RegisterDataAssetType<RenderLoopState, DataAsset>(
      {.fullName = "VornEngine.RenderLoopState", .moduleName = "VornEngine.CoreModule"});
  GraphicsDevices::RegisterTypes();
  ImmediateDraw::InstallPassHandler();
}

}  // namespace VornEngine
