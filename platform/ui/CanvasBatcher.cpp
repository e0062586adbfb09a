/*
 * Caches triangle batches per draw root and replays them as draw commands. Drawing asks BatchesFor
 * for each root, which first brings the graphics' geometry up to date, makes a key for each one
 * and compares the keys with those of the last build; when they differ, Build refills the meshes.
 * The caches, the rebuild count and the scratch buffers live in one state object that belongs to
 * the running engine and also holds the render loop subscriptions. The scratch buffers are shared
 * by all roots, so builds must run one after another, not nested or on several threads.
 */
#include "platform/ui/CanvasBatcher.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/engine/Connection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/MaterialSnapshot.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {

// Everything about one graphic that its part of the buffers depends on.
struct GraphicKey {
  int id = 0;
  std::uint64_t version = 0;
  // Relative to the draw root, so moving the whole canvas cancels out, apart from rounding, and
  // needs no new buffers.
  Matrix4x4 toSpace;
  Color tint;
  float alpha = 1;
  std::optional<Rect> clip;
  bool shown = true;
  int material = 0;
  int texture = 0;
  bool operator==(const GraphicKey&) const = default;
};

struct RootState {
  Ref<Canvas> canvas;
  std::vector<GraphicKey> keys;
  std::vector<UIDrawBatch> batches;
  std::vector<Ref<Mesh>> meshes;  // kept across rebuilds, one per batch slot
};

struct Scratch {
  std::vector<Vector3> positions;
  std::vector<Color32> colors;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  std::vector<UIVertex> clipped;
  std::vector<GraphicKey> keys;
};

struct State {
  ScopedConnection alive;
  ScopedConnection overlaySlot;
  ScopedConnection cameraSlot;
  std::unordered_map<int, RootState> roots;
  std::uint64_t rebuilds = 0;
  Scratch scratch;
};

State& Current() {
  static std::unique_ptr<State> state;
  // The empty subscription on the engine's hook serves only as a sign of life. Once it is no
  // longer connected, a fresh state replaces the old one, dropping its caches and count, and joins
  // the render loop's slots again.
  if (!state || !state->alive.IsConnected()) {
    state = std::make_unique<State>();
    state->alive = Engine::Current().CanvasHook().Subscribe([] {});
    state->overlaySlot = RenderLoop::OverlaySlot().Subscribe(
        [] { CanvasBatcher::RenderOverlaysInto(GraphicsDevices::Current(), RenderTexture::ScreenTarget()); });
    state->cameraSlot = RenderLoop::CameraCanvasSlot().Subscribe(
        [](Camera& camera) { CanvasBatcher::DrawCameraCanvases(GraphicsDevices::Current(), camera); });
  }
  return *state;
}

int IdOf(const Object* object) { return object ? object->InstanceId() : 0; }

bool HiddenByMask(const Graphic& graphic) {
  const Mask* mask = graphic.SceneObject()->GetComponent<Mask>();
  return mask && mask->MaskEnabled() && !mask->ShowMaskGraphic();
}

// Ranges must be in ascending order of first vertex for the binary search. With ranges starting at
// 4 and 12, vertex 3 gets the main texture, 4 to 11 the first range's and 12 onwards the second's;
// a range whose texture is gone falls back to the main one.
Texture* TextureOfVertex(const Graphic& graphic, int vertex) {
  const std::vector<TextureRange>& ranges = graphic.TextureRanges();
  if (ranges.empty() || vertex < ranges.front().firstVertex) return graphic.MainTexture();
  auto it = std::upper_bound(ranges.begin(), ranges.end(), vertex,
                             [](int v, const TextureRange& r) { return v < r.firstVertex; });
  Texture* texture = std::prev(it)->texture.Get();
  return texture ? texture : graphic.MainTexture();
}

GraphicKey KeyOf(Graphic& graphic, const Matrix4x4& spaceFromWorld) {
  GraphicKey key;
  key.id = graphic.InstanceId();
  key.version = graphic.Version();
  key.toSpace = spaceFromWorld * graphic.Transform()->LocalToWorldMatrix();
  key.tint = graphic.CurrentTint();
  key.alpha = CanvasGroup::GroupAlpha(*graphic.SceneObject());
  if (auto* maskable = dynamic_cast<MaskableGraphic*>(&graphic)) key.clip = maskable->ClipRect();
  key.shown = !HiddenByMask(graphic);
  key.material = IdOf(graphic.Material());
  key.texture = IdOf(graphic.MainTexture());
  return key;
}

// Makes the mesh for a slot on first use, and again if it was destroyed. Meshes in slots beyond
// the current batch count are kept for a later build.
Mesh& MeshAt(RootState& root, std::size_t slot) {
  while (root.meshes.size() <= slot) root.meshes.emplace_back();
  if (!root.meshes[slot]) {
    Mesh* mesh = Mesh::Create();
    mesh->SetName("UI Batch");
    mesh->SetHideFlags(HideFlags::HiddenAndNotSaved);
    mesh->MarkDynamic();
    root.meshes[slot] = mesh;
  }
  return *root.meshes[slot].Get();
}

// The slot is the number of batches so far, so batch i uses mesh i. A batch whose triangles were
// all clipped away adds nothing and leaves its slot to the next. 65536 vertices still fit 16-bit
// indices, the highest being 65535.
void Flush(RootState& root, Scratch& s, UIDrawBatch& batch) {
  if (s.indices.empty()) return;
  Mesh& mesh = MeshAt(root, root.batches.size());
  mesh.Clear();
  // A canvas of many graphics can outgrow 16-bit indices.
  if (s.positions.size() > 65536) mesh.SetIndexFormat(IndexFormat::UInt32);
  mesh.SetVertices(s.positions);
  mesh.SetColors32(s.colors);
  mesh.SetUVs(0, s.uvs);
  mesh.SetTriangles(s.indices);
  batch.vertexCount = static_cast<int>(s.positions.size());
  batch.mesh = &mesh;
  root.batches.push_back(batch);
  s.positions.clear();
  s.colors.clear();
  s.uvs.clear();
  s.indices.clear();
}

// Vertices are not shared between triangles: each gets the next index, so callers have to add them
// in threes.
void AddVertex(Scratch& s, const UIVertex& v) {
  s.indices.push_back(static_cast<int>(s.positions.size()));
  s.positions.push_back(v.position);
  s.colors.push_back(v.color);
  s.uvs.push_back(v.uv0);
}

void Build(RootState& root, Scratch& s, const std::vector<Ref<Graphic>>& list) {
  ++Current().rebuilds;
  root.batches.clear();
  s.positions.clear();
  s.colors.clear();
  s.uvs.clear();
  s.indices.clear();
  UIDrawBatch current;
  bool open = false;
  // Entry g of the list and key g describe the same graphic, so the new keys must be swapped in
  // before the build.
  for (std::size_t g = 0; g < list.size(); ++g) {
    Graphic* graphic = list[g].Get();
    const GraphicKey& key = root.keys[g];
    // A skipped graphic does not close the open batch, so its neighbours on both sides can still
    // be joined.
    if (!graphic || !key.shown || (key.clip && (key.clip->width <= 0 || key.clip->height <= 0))) continue;
    const std::vector<UIVertex>& vertices = graphic->Vertices();
    const std::vector<int>& indices = graphic->Indices();
    // Group alpha touches only the alpha channel: tint alpha 0.5 under a group alpha of 0.5 draws
    // an opaque vertex at 0.25.
    const Color multiply(key.tint.r, key.tint.g, key.tint.b, key.tint.a * key.alpha);
    Material* material = graphic->Material();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      Texture* texture = TextureOfVertex(*graphic, indices[t]);
      // Only neighbours join, which keeps the drawing order: textures A, B, A with the same
      // material and clip make three batches.
      if (!open || current.material.Get() != material || current.texture.Get() != texture || current.clip != key.clip) {
        if (open) Flush(root, s, current);
        current = UIDrawBatch{Ref<Material>(material), Ref<Texture>(texture), key.clip, 0, {}};
        open = true;
      }
      UIVertex corners[3];
      for (int c = 0; c < 3; ++c) {
        UIVertex v = vertices[indices[t + c]];
        v.position = key.toSpace.MultiplyPoint3x4(v.position);
        const Color color = v.color;
        v.color = Color(color.r * multiply.r, color.g * multiply.g, color.b * multiply.b, color.a * multiply.a);
        corners[c] = v;
      }
      // Cut after the move into the draw root's space, since the clip rectangle is given there.
      if (key.clip) {
        s.clipped.clear();
        Clipping::ClipTriangle(corners[0], corners[1], corners[2], *key.clip, s.clipped);
        for (const UIVertex& v : s.clipped) AddVertex(s, v);
      } else {
        for (const UIVertex& v : corners) AddVertex(s, v);
      }
    }
  }
  if (open) Flush(root, s, current);
}

RectTransform* SpaceOf(const Canvas& canvas) { return dynamic_cast<RectTransform*>(canvas.Transform()); }

// The camera a screen-space-camera root stands in front of; null when it is drawn as an overlay or in the world.
const Camera* CameraOf(const Canvas& drawRoot) {
  // A nested draw root goes by the mode and camera of its top canvas, not its own.
  const Canvas& root = *drawRoot.RootCanvas();
  return root.GetRenderMode() == RenderMode::ScreenSpaceCamera ? root.WorldCamera() : nullptr;
}

bool IsOverlay(const Canvas& drawRoot) {
  return drawRoot.RootCanvas()->GetRenderMode() != RenderMode::WorldSpace && !CameraOf(drawRoot);
}

void DrawRoot(IGraphicsDevice& device, Canvas& root, const Matrix4x4& projection) {
  const RectTransform* space = SpaceOf(root);
  if (!space) return;
  // Vertices are stored in the draw root's space; this takes them to world space and then through
  // the projection, which is the identity for camera canvases.
  const Matrix4x4 matrix = projection * space->LocalToWorldMatrix();
  for (const UIDrawBatch& batch : CanvasBatcher::BatchesFor(root)) {
    Material* material = batch.material.Get();
    Mesh* mesh = batch.mesh.Get();
    if (!material || !mesh) continue;
    DrawCommand command;
    command.source = DrawSource::Canvas;
    command.canvas = &root;
    command.mesh = mesh;
    command.meshVersion = mesh->Version();
    command.matrix = matrix;
    command.material = material;
    command.shader = material->Shader();
    if (Texture* texture = batch.texture.Get()) command.block.SetTexture("_MainTex", texture);
    if (batch.clip) {
      const Rect& c = *batch.clip;
      command.block.SetVector("_ClipRect", Vector4{c.XMin(), c.YMin(), c.XMax(), c.YMax()});
      command.block.SetFloat("_UseClipRect", 1);
    }
    // Taken after the block is filled, as the texture and clip values are passed in through it.
    command.values = MaterialSnapshot::Take(*material, &command.block);
    command.layer = root.SceneObject()->Layer();
    device.Draw(command);
  }
}

// Overlays are drawn outside any camera, so their matrix carries the screen's projection itself.
Matrix4x4 PixelProjection(int width, int height) {
  // Sizes are raised to at least 1, as a zero width or height would divide by zero in the
  // projection. The wide depth range leaves room for graphics moved along z.
  return Matrix4x4::Ortho(0, static_cast<float>(std::max(width, 1)), 0, static_cast<float>(std::max(height, 1)),
                          -10000, 10000);
}

}  // namespace

const std::vector<UIDrawBatch>& CanvasBatcher::BatchesFor(Canvas& drawRoot) {
  State& state = Current();
  RootState& root = state.roots[drawRoot.InstanceId()];
  root.canvas = &drawRoot;
  const std::vector<Ref<Graphic>>& list = GraphicRegistry::DrawListFor(drawRoot);
  const RectTransform* space = SpaceOf(drawRoot);
  if (!space) {
    root.batches.clear();
    return root.batches;
  }
  const Matrix4x4 spaceFromWorld = space->WorldToLocalMatrix();
  Scratch& s = state.scratch;
  s.keys.clear();
  for (const Ref<Graphic>& ref : list) {
    Graphic* graphic = ref.Get();
    if (!graphic) {
      // A destroyed graphic still gets an empty key, so that key and list positions stay in step
      // for Build.
      s.keys.emplace_back();
      continue;
    }
    if (graphic->IsGeometryStale()) graphic->SetVerticesDirty();
    // The rebuild has to come before the key is made, since the key records the version of the
    // geometry that Build will read.
    graphic->RebuildNow();
    s.keys.push_back(KeyOf(*graphic, spaceFromWorld));
  }
  if (s.keys != root.keys || root.batches.empty() != list.empty()) {
    root.keys.swap(s.keys);
    Build(root, s, list);
  }
  return root.batches;
}

void CanvasBatcher::Attach() { Current(); }

std::uint64_t CanvasBatcher::RebuildCount() { return Current().rebuilds; }

std::vector<Canvas*> CanvasBatcher::OverlayOrder() {
  std::vector<Canvas*> overlays;
  for (const Ref<Canvas>& ref : GraphicRegistry::DrawRoots()) {
    Canvas* canvas = ref.Get();
    if (canvas && canvas->IsActiveAndEnabled() && IsOverlay(*canvas)) {
      overlays.push_back(canvas);
    }
  }
  // Hierarchy order first (the root's place, then depth-first inside it), then sorting layer and order.
  auto hierarchyPath = [](const Canvas* c) {
    // Paths compare number by number: root {1}, its nested canvas at child 2 {1, 2} and the next
    // root {2} sort in that order, so a parent draws before what is nested in it. The top
    // transform's sibling index is left out because the root's render order takes its place.
    std::vector<int> path;
    for (const VornEngine::Transform* t = c->Transform(); t->Parent(); t = t->Parent()) path.push_back(t->GetSiblingIndex());
    path.push_back(c->RootCanvas()->RenderOrder());
    std::reverse(path.begin(), path.end());
    return path;
  };
  std::sort(overlays.begin(), overlays.end(), [&](const Canvas* a, const Canvas* b) {
    if (a->SortingLayerValue() != b->SortingLayerValue()) return a->SortingLayerValue() < b->SortingLayerValue();
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return hierarchyPath(a) < hierarchyPath(b);
  });
  return overlays;
}

void CanvasBatcher::DrawOverlayCanvases(IGraphicsDevice& device, int targetWidth, int targetHeight) {
  const Matrix4x4 projection = PixelProjection(targetWidth, targetHeight);
  for (Canvas* canvas : OverlayOrder()) DrawRoot(device, *canvas, projection);
}

void CanvasBatcher::DrawCameraCanvases(IGraphicsDevice& device, const Camera& camera) {
  for (const Ref<Canvas>& ref : GraphicRegistry::DrawRoots()) {
    Canvas* canvas = ref.Get();
    if (!canvas || !canvas->IsActiveAndEnabled() || IsOverlay(*canvas)) continue;
    const Camera* placing = CameraOf(*canvas);
    // A canvas with a camera is drawn by that one alone, whatever its layer; a world canvas on
    // layer 5 needs bit 32 in the culling mask.
    const bool seen = placing ? placing == &camera : (camera.CullingMask() & (1 << canvas->SceneObject()->Layer())) != 0;
    if (seen) DrawRoot(device, *canvas, Matrix4x4::identity);
  }
}

void CanvasBatcher::RenderOverlaysInto(IGraphicsDevice& device, RenderTexture& target) {
  device.SetRenderTarget(target, target);
  device.SetViewport(Rect(0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())));
  DrawOverlayCanvases(device, target.Width(), target.Height());
}

}  // namespace VornEngine::UI
