/*
 * Picks renderers by drawing them off screen in id colours and reading the pixels back. A pick
 * takes the window's camera and canvas, turns screen bounds into a rectangle of camera pixels,
 * renders the candidates and decodes the colours inside that rectangle. An id is just a position
 * in the candidate list, so rendering and decoding must use the same list in the same order. The
 * split calls run these same steps separately, with the pixels and their size held by the caller
 * in between. Shader and texture format are shared by all pickers and looked up on demand.
 */
#include "scene_view/SelectionPicker.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "core/Pointer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"
#include "scene_view/base/IRenderersCache.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

using VornEngine::Bounds;
using VornEngine::Camera;
using VornEngine::Color32;
using VornEngine::Rect;
using VornEngine::Renderer;
using VornEngine::RenderTexture;
using VornEngine::RenderTextureFormat;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr const char* kSelectionShaderName = "Arbelt/QvHandles/BoxSelectionShader";
constexpr const char* kSelectionColor = "_SelectionColor";
constexpr const char* kLayerCameraName = "BoxSelectionCamera";

// With the default floating-point rounding mode, ties go to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

RenderTextureFormat SelectionPicker::s_renderTextureFormat = RenderTextureFormat::ARGB32;
bool SelectionPicker::s_initialized = false;
const std::vector<RenderTextureFormat> SelectionPicker::s_preferredFormats{RenderTextureFormat::ARGB32,
                                                                           RenderTextureFormat::ARGBFloat};
VornEngine::Ref<VornEngine::Shader> SelectionPicker::s_objectSelectionShader;

SelectionPicker::SelectionPicker(RuntimeWindow* window, FilterCallback filterCallback)
    : m_window(window), m_filterCallback(std::move(filterCallback)) {}

// Runs at the start of each Render and returns at once while the shader is alive. If the shader
// was not found, the next render searches again.
void SelectionPicker::Init() {
  // Shaders are engine objects: a new engine makes the one found earlier dead, so it is looked up again.
  if (s_initialized && s_objectSelectionShader) return;
  s_initialized = true;
  s_objectSelectionShader = VornEngine::Shader::Find(kSelectionShaderName);
  s_renderTextureFormat = RenderTextureFormat::ARGB32;
  // The first supported format in list order wins; ARGB32 stays when none is reported as
  // supported.
  for (RenderTextureFormat format : s_preferredFormats) {
    if (VornEngine::SystemInfo::SupportsRenderTextureFormat(format)) {
      s_renderTextureFormat = format;
      break;
    }
  }
}

// ---- Candidates ----

SelectionPicker::Renderers SelectionPicker::GetRenderers() const {
  Renderers result;
  for (Renderer* renderer : Renderer::AllRenderers()) {
    if (renderer->HideFlags() == VornEngine::HideFlags::None && renderer->IsVisible()) result.push_back(renderer);
  }
  return result;
}

// The order of the input is kept. Duplicates are dropped even without a callback.
SelectionPicker::Renderers SelectionPicker::FilterObjects(FilteringArgs& args, const Renderers& renderers) const {
  Renderers kept;
  std::unordered_set<const Renderer*> seen;
  for (Renderer* renderer : renderers) {
    if (!seen.insert(renderer).second) continue;
    if (m_filterCallback) {
      args.SetObject(renderer->SceneObject());
      m_filterCallback(args);
      // The answer is read before Reset, because the same args object serves the next renderer.
      const bool cancelled = args.Cancel();
      args.Reset();
      if (cancelled) {
        // A cancelled renderer is forgotten again, so a later duplicate of it is put to the
        // callback once more.
        seen.erase(renderer);
        continue;
      }
    }
    kept.push_back(renderer);
  }
  return kept;
}

// ---- Picking ----

SelectionPicker::Renderers SelectionPicker::Pick(const Renderers* renderers, bool filterObjects) const {
  return Pick(renderers, PointerBounds(), filterObjects);
}

SelectionPicker::Renderers SelectionPicker::Pick(const Renderers* renderers, const Bounds& screenBounds,
                                                 bool filterObjects) const {
  const Renderers candidates = renderers ? *renderers : GetRenderers();
  // The filter runs on the hits, not on the candidates: the callback sees only renderers found in
  // the pixels, and a cancelled object still hides whatever it covers.
  return Filtered(PixelPerfectDepthTest(candidates, screenBounds), filterObjects);
}

SelectionPicker::Renderers SelectionPicker::PixelPerfectDepthTest(const Renderers& renderers,
                                                                  const Bounds& screenBounds) const {
  VornEngine::UI::Canvas* canvas = nullptr;
  VornEngine::UI::RectTransform* sceneOutput = nullptr;
  TextureSize canvasSize;
  if (renderers.empty() || !WindowParts(canvas, sceneOutput, canvasSize)) return {};
  // WindowParts has to succeed first, since it is what checks that the window and its camera
  // exist.
  Camera& camera = *m_window->Camera();
  const Rect selectionRect = SelectionBoundsToSelectionRect(camera, screenBounds, *canvas, *sceneOutput);
  return PickRenderersInRect(camera, selectionRect, renderers, canvasSize.width, canvasSize.height);
}

SelectionPicker::Pixels SelectionPicker::BeginPick(TextureSize& textureSize, const Renderers* renderers) const {
  VornEngine::UI::Canvas* canvas = nullptr;
  VornEngine::UI::RectTransform* sceneOutput = nullptr;
  TextureSize canvasSize;
  // Cleared up front, so after a failed start the size is 0 by 0 and a later EndPick returns
  // nothing.
  textureSize = {};
  if (!WindowParts(canvas, sceneOutput, canvasSize)) return {};
  const Renderers candidates = renderers ? *renderers : GetRenderers();
  return Render(*m_window->Camera(), candidates, canvasSize, textureSize);
}

SelectionPicker::Renderers SelectionPicker::EndPick(const Pixels& pixels, const TextureSize& textureSize,
                                                    const Renderers* renderers) const {
  return EndPick(pixels, textureSize, renderers, PointerBounds());
}

SelectionPicker::Renderers SelectionPicker::EndPick(const Pixels& pixels, const TextureSize& textureSize,
                                                    const Renderers* renderers, const Bounds& screenBounds) const {
  // With null the candidates are queried anew here, so ids match only if the list equals the one
  // BeginPick rendered. Passing the same explicit list to both calls guarantees that.
  const Renderers candidates = renderers ? *renderers : GetRenderers();
  return Decode(pixels, textureSize, candidates, screenBounds);
}

// ---- Class-wide ----

SelectionPicker::Renderers SelectionPicker::PickRenderersInRect(Camera& camera, const Rect& selectionRect,
                                                                const Renderers& renderers, int textureWidth,
                                                                int textureHeight) {
  TextureSize textureSize;
  // Decoding uses the size Render reports, not the one requested, because a negative request is
  // replaced by the camera's size.
  const Pixels pixels = Render(camera, renderers, {textureWidth, textureHeight}, textureSize);
  return PickRenderersInRect(camera, selectionRect, renderers, pixels, textureSize);
}

SelectionPicker::Renderers SelectionPicker::PickRenderersInRect(const Camera& camera, const Rect& selectionRect,
                                                                const Renderers& renderers, const Pixels& pixels,
                                                                const TextureSize& textureSize) {
  const int W = textureSize.width;
  const int T = textureSize.height;
  // A buffer shorter than its stated size is refused, so the index computed in the scan stays
  // within it.
  if (renderers.empty() || W <= 0 || T <= 0 || pixels.size() < static_cast<std::size_t>(W) * T) return {};
  const Rect V = camera.Rect();
  const Rect P = camera.PixelRect();
  // The picking camera fills the whole texture whatever part of the screen the scene camera
  // covers, so offsets and sizes are divided by the viewport fraction. With a viewport half as
  // wide, starting at pixel 100, a selection at x 150 that is 40 wide becomes column 100 and 80
  // columns.
  const float width = selectionRect.width / V.width;
  const float height = selectionRect.height / V.height;
  const float x = (selectionRect.x - P.x) / V.width;
  const float y = (selectionRect.y - (static_cast<float>(T) - (P.y + P.height))) / V.height;

  const int firstColumn = std::max(0, static_cast<int>(std::floor(x)));
  // The rectangle's y runs down from the top while pixel rows run up from the bottom. For a full
  // viewport with T 100, y 10 and height 20, the first row is 70 and the scan ends before row 90.
  const int firstRow = std::max(0, static_cast<int>(std::floor(static_cast<float>(T) - y - height)));
  const int endColumn = std::min(firstColumn + static_cast<int>(std::floor(width)), W);
  const int endRow = std::min(firstRow + static_cast<int>(std::floor(height)), T);

  Renderers found;
  std::vector<bool> seen(renderers.size(), false);
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const std::uint32_t id = DecodeRGBA(pixels[static_cast<std::size_t>(row) * W + column]);
      // White (the background) and black decode outside the candidates, as does any stray colour.
      const std::int64_t index = static_cast<std::int64_t>(id) - 1;
      // The signed 64-bit index turns id 0 into -1 instead of a huge unsigned number, so the range
      // check rejects it.
      if (index < 0 || index >= static_cast<std::int64_t>(renderers.size()) || seen[index]) continue;
      seen[index] = true;
      found.push_back(renderers[index]);
      if (found.size() == renderers.size()) return found;
    }
  }
  return found;
}

SelectionPicker::Pixels SelectionPicker::Render(Camera& camera, const Renderers& renderers,
                                                TextureSize requestedSize, TextureSize& textureSize) {
  Init();
  VornEngine::MaterialPropertyBlock block;
  for (std::size_t k = 0; k < renderers.size(); ++k) {
    Renderer* renderer = renderers[k];
    // Skipped candidates still use up their position, so the ids of those after them do not shift.
    // RenderWith skips the same ones.
    if (!renderer || renderer->IsPartOfStaticBatch()) continue;
    const VornEngine::Color color = EncodeRGBA(static_cast<std::uint32_t>(k + 1));
    for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
      // The slot's current block is read first, so writing it back changes the selection colour
      // and keeps the slot's other values.
      renderer->GetPropertyBlock(block, slot);
      block.SetColor(kSelectionColor, color);
      renderer->SetPropertyBlock(&block, slot);
    }
  }
  // One negative side is enough to replace both. A zero size passes through and makes RenderWith
  // return no pixels.
  if (requestedSize.width < 0 || requestedSize.height < 0) requestedSize = {camera.PixelWidth(), camera.PixelHeight()};
  textureSize = requestedSize;
  return RenderWith(camera, s_objectSelectionShader.Get(), renderers, requestedSize.width, requestedSize.height);
}

// Only the low 24 bits survive. Id 70000 becomes red 1, green 17, blue 112, and DecodeRGBA gives
// 65536 + 4352 + 112 = 70000 again.
Color32 SelectionPicker::EncodeRGBA(std::uint32_t id) {
  return {static_cast<std::uint8_t>((id >> 16) & 0xFF), static_cast<std::uint8_t>((id >> 8) & 0xFF),
          static_cast<std::uint8_t>(id & 0xFF), 255};
}

// Alpha is ignored, so it cannot change an id.
std::uint32_t SelectionPicker::DecodeRGBA(const Color32& color) {
  return static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
}

// ---- Helpers ----

Rect SelectionPicker::SelectionBoundsToSelectionRect(const Camera& sceneCamera, const Bounds& screenBounds,
                                                     const VornEngine::UI::Canvas& canvas,
                                                     const VornEngine::UI::RectTransform& sceneOutput) {
  // An overlay canvas is laid out directly in screen pixels, so its points are converted without a
  // camera.
  const Camera* canvasCamera =
      canvas.GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay ? nullptr : canvas.WorldCamera();
  const Rect outputRect = sceneOutput.Rect();
  // Measured from the output rectangle's bottom-left corner, whatever its pivot, then flipped to run from its top.
  auto toOutput = [&](const Vector3& screen) {
    Vector2 local;
    VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(sceneOutput, {screen.x, screen.y},
                                                                             canvasCamera, local);
    // For an output rectangle 100 high with a centred pivot, its y is -50; a point at local y 30
    // lies 80 above the bottom and comes out as 20 from the top.
    return Vector2{local.x - outputRect.x, outputRect.height - (local.y - outputRect.y)};
  };
  Vector2 min = toOutput(screenBounds.Min());
  Vector2 max = toOutput(screenBounds.Max());
  // Local coordinates are in canvas units; the scale factor turns them into pixels, so 40 units at
  // a factor of 1.5 become 60.
  if (const auto* scaler = canvas.SceneObject()->GetComponent<VornEngine::UI::CanvasScaler>()) {
    min = min * scaler->ScaleFactor();
    max = max * scaler->ScaleFactor();
  }
  // The flip makes the lower corner's y the larger one, so the corners are sorted again. The
  // minimum of one pixel lets a pointer's zero-sized bounds still cover something.
  Rect rect{std::min(min.x, max.x), std::min(min.y, max.y), std::max(std::abs(max.x - min.x), 1.0f),
            std::max(std::abs(max.y - min.y), 1.0f)};
  const Rect pixelRect = sceneCamera.PixelRect();
  rect.x += pixelRect.x;
  // Adds the gap between the canvas top and the camera's top edge: a 600 high canvas with a camera
  // at y 100 and height 400 gives 100. PickRenderersInRect subtracts the same gap when the texture
  // has the canvas height.
  rect.y += canvas.PixelRect().height - (pixelRect.y + pixelRect.height);
  return rect;
}

SelectionPicker::Pixels SelectionPicker::RenderWith(Camera& camera, VornEngine::Shader* shader,
                                                    const Renderers& renderers, int width, int height) {
  if (width < 1 || height < 1) return {};
  VornEngine::SceneObject* pickingObject = VornEngine::SceneObject::Create(kLayerCameraName);
  auto* pickingCamera = pickingObject->AddComponent<Camera>();
  // Copying comes first, because it would overwrite the settings made below.
  pickingCamera->CopyFrom(camera);
  pickingCamera->SetRenderingPath(VornEngine::RenderingPath::Forward);
  // Disabled, so it draws only through the explicit Render calls below.
  pickingCamera->SetEnabled(false);
  pickingCamera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  pickingCamera->SetBackgroundColor(VornEngine::Color::white);
  if (auto* utility = IOC::Resolve<IRenderPipelineCameraUtility>()) {
    // The pipeline keeps its own camera state: its post-processing would tint the ids.
    utility->ResetCullingMask(pickingCamera);
    utility->EnablePostProcessing(pickingCamera, false);
    utility->SetBackgroundColor(pickingCamera, VornEngine::Color::white);
  } else {
    // The camera draws nothing of its own: only its command buffer's id draws reach the target.
    pickingCamera->SetCullingMask(0);
  }
  pickingCamera->SetAllowHDR(false);
  // Multisampling would average colours at edges: a blend of ids 2 and 4 reads as id 3, a
  // different renderer.
  pickingCamera->SetAllowMSAA(false);
  pickingCamera->SetForceIntoRenderTexture(true);
  const float aspect = camera.Aspect();
  // The full viewport is set before the aspect, which is the scene camera's own. The view is
  // thereby stretched over the whole texture, and the decoder's division by the viewport size
  // accounts for it.
  pickingCamera->SetRect({0, 0, 1, 1});
  pickingCamera->SetAspect(aspect);

  // Linear: ids are exact 8-bit colours that no colour-space conversion may touch.
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture* target = RenderTexture::GetTemporary(width, height, 16, s_renderTextureFormat,
                                                      VornEngine::RenderTextureReadWrite::Linear, 1);
  pickingCamera->SetTargetTexture(target);
  RenderTexture::SetActive(target);

  // Without a shader there is no material, and no id draws are recorded.
  VornEngine::Material* material = shader ? VornEngine::Material::Create(shader) : nullptr;
  if (auto* graphics = IOC::Resolve<IQvEGraphics>(); graphics && material) {
    IQvECamera* layerCamera = graphics->CreateCamera(pickingCamera, VornEngine::CameraEvent::AfterForwardAlpha,
                                                     false, true);
    IRenderersCache* cache = layerCamera->RenderersCache();
    cache->SetMaterialOverride(material);
    for (Renderer* renderer : renderers) {
      if (!renderer || renderer->IsPartOfStaticBatch()) continue;
      // Empty slots add nothing, so a renderer without any material never enters the cache.
      for (VornEngine::Material* slotMaterial : renderer->SharedMaterials())
        if (slotMaterial) cache->Add(renderer, true, false);
    }
    // The command buffer is rebuilt only after the override material and all renderers are in
    // place.
    layerCamera->RefreshCommandBuffer();
  }

  if (RenderPipelineInfo::Type() == RPType::Standard) {
    pickingCamera->Render();
  } else {
    // Scriptable pipelines read back upside down: the flipped projection and culling put the image upright.
    const bool invertCulling = VornEngine::ImmediateDraw::InvertCulling();
    // Mirroring y reverses the winding of every triangle, so culling has to be inverted along with
    // it. The former state is put back right after the render.
    VornEngine::ImmediateDraw::SetInvertCulling(!invertCulling);
    pickingCamera->SetProjectionMatrix(pickingCamera->ProjectionMatrix() *
                                       VornEngine::Matrix4x4::Scale({1, -1, 1}));
    pickingCamera->Render();
    VornEngine::ImmediateDraw::SetInvertCulling(invertCulling);
  }

  auto* readBack = VornEngine::Texture2D::Create(width, height, VornEngine::TextureFormat::ARGB32, false);
  // ReadPixels copies from the active render texture, so the target must stay active until this is
  // done.
  readBack->ReadPixels(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
  readBack->Apply();
  Pixels pixels = readBack->GetPixels32();

  // The former active texture is restored and the camera detached before the target goes back to
  // the pool, so neither still refers to it.
  RenderTexture::SetActive(previous);
  pickingCamera->SetTargetTexture(nullptr);
  RenderTexture::ReleaseTemporary(target);
  VornEngine::Object::DestroyImmediate(readBack);
  VornEngine::Object::DestroyImmediate(pickingObject);
  if (material) VornEngine::Object::DestroyImmediate(material);
  return pixels;
}

// The outputs count only when this returns true; the canvas may already be set when the transform
// check fails.
bool SelectionPicker::WindowParts(VornEngine::UI::Canvas*& canvas, VornEngine::UI::RectTransform*& sceneOutput,
                                  TextureSize& canvasSize) const {
  if (!m_window || !m_window->Camera() || !m_window->Canvas()) return false;
  canvas = m_window->Canvas();
  auto* windowRect = dynamic_cast<VornEngine::UI::RectTransform*>(m_window->Transform());
  if (!windowRect) return false;
  sceneOutput = windowRect;
  // The first child is taken as the output area if it has a rectangle transform; otherwise the
  // window's own rectangle serves.
  if (windowRect->ChildCount() > 0) {
    if (auto* first = dynamic_cast<VornEngine::UI::RectTransform*>(windowRect->GetChild(0))) sceneOutput = first;
  }
  const Rect pixelRect = canvas->PixelRect();
  canvasSize = {RoundHalfToEven(pixelRect.width), RoundHalfToEven(pixelRect.height)};
  return true;
}

Bounds SelectionPicker::PointerBounds() const {
  Vector2 point;
  if (m_window && m_window->Pointer()) point = m_window->Pointer()->ScreenPoint();
  return Bounds(Vector3{point.x, point.y, 0}, Vector3::zero);
}

// The rectangle is worked out from the window's layout and camera as they are now, so both should
// be unchanged since the pixels were rendered.
SelectionPicker::Renderers SelectionPicker::Decode(const Pixels& pixels, const TextureSize& textureSize,
                                                   const Renderers& renderers, const Bounds& screenBounds) const {
  VornEngine::UI::Canvas* canvas = nullptr;
  VornEngine::UI::RectTransform* sceneOutput = nullptr;
  TextureSize canvasSize;
  if (!WindowParts(canvas, sceneOutput, canvasSize)) return {};
  const Camera& camera = *m_window->Camera();
  const Rect selectionRect = SelectionBoundsToSelectionRect(camera, screenBounds, *canvas, *sceneOutput);
  return PickRenderersInRect(camera, selectionRect, renderers, pixels, textureSize);
}

SelectionPicker::Renderers SelectionPicker::Filtered(const Renderers& renderers, bool filterObjects) const {
  if (!filterObjects) return renderers;
  FilteringArgs args;
  return FilterObjects(args, renderers);
}

}  // namespace Arbelt::QvCommon
