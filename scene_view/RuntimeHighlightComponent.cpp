/*
 * Works out each frame whether the hover highlight has to be picked again, and puts a changed
 * result into a renderers cache that the active scene window's camera draws. Editor events do no
 * picking themselves: they raise m_updateRenderers, which the next step of OnUpdate that is free
 * to pick consumes. m_pickedRenderers holds the last raw pick, before expansion to roots, so an
 * unchanged result leaves the cache alone. BindToWindow links the parts to a window; its setting
 * of m_selectionComponent is what lets OnUpdate run.
 */
#include "scene_view/RuntimeHighlightComponent.h"

#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/Pointer.h"
#include "core/RuntimeSelectionUtil.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/SelectionMode.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::QvCommon {

using VornEngine::Renderer;
using Renderers = std::vector<Renderer*>;

namespace {

// Leaves out renderers destroyed since they were stored, so callers get no null entries.
Renderers Live(const std::vector<VornEngine::Ref<Renderer>>& refs) {
  Renderers renderers;
  for (const VornEngine::Ref<Renderer>& ref : refs)
    if (ref) renderers.push_back(ref.Get());
  return renderers;
}

// Compares in order, so {A, B} and {B, A} count as different; that costs one needless refresh and
// nothing more. A stored renderer that has since been destroyed matches no live one.
bool SameRenderers(const Renderers& renderers, const std::vector<VornEngine::Ref<Renderer>>& refs) {
  if (renderers.size() != refs.size()) return false;
  for (std::size_t i = 0; i < renderers.size(); ++i)
    if (refs[i] != renderers[i]) return false;
  return true;
}

}  // namespace

// ---- Trackers ----

void RuntimeHighlightComponent::PointerMovementTracker::Track() {
  // Without input the previous answer of IsMoving stands.
  IInput* input = m_editor ? m_editor->Input() : nullptr;
  if (!input) return;
  const VornEngine::Vector3 xy = input->GetPointerXY(0);
  const VornEngine::Vector2 pointer{xy.x, xy.y};
  // The limit applies to the squared distance, so it means 0.00001 in pointer units. The stored
  // position advances only on a counted move, so smaller steps add up until they count.
  m_isMoving = (pointer - m_prevPointer).SqrMagnitude() >= 1e-10f;
  if (m_isMoving) m_prevPointer = pointer;
}

void RuntimeHighlightComponent::CameraMovementTracker::SetActiveWindow(RuntimeWindow* window) {
  if (window == m_activeWindow.Get()) return;
  m_activeWindow = window;
  // Taking the new window's ray keeps the switch itself from looking like a camera move. Ray reads
  // m_activeWindow, so that has to be assigned first.
  if (window) m_prevRay = Ray();
}

VornEngine::Ray RuntimeHighlightComponent::CameraMovementTracker::Ray() const {
  VornEngine::Camera* camera = m_activeWindow ? m_activeWindow->Camera() : nullptr;
  if (!camera) return {};
  const VornEngine::Transform* transform = camera->Transform();
  return {transform->Position(), transform->Forward()};
}

void RuntimeHighlightComponent::CameraMovementTracker::Track() {
  if (!m_activeWindow) return;
  const VornEngine::Ray ray = Ray();
  // Position and direction are both compared, since a camera turning on the spot keeps its origin.
  const bool still = (ray.Origin() - m_prevRay.Origin()).SqrMagnitude() < 1e-10f &&
                     (ray.Direction() - m_prevRay.Direction()).SqrMagnitude() < 1e-10f;
  const bool viewing = m_editor && m_editor->Tools() && m_editor->Tools()->IsViewing();
  // Being still is not enough at once: if the last moving frame was at 10.0 s, a still frame at
  // 10.1 s counts as moving and one at 10.2 s or later ends it. The stored ray is left alone here,
  // so tiny drifts add up.
  if (still && !viewing && m_activeWindow->IsPointerOver()) {
    if (VornEngine::Time::SinceStart() >= m_cooldownTime) m_isMoving = false;
    return;
  }
  m_isMoving = true;
  m_prevRay = ray;
  // Each moving frame pushes the end further away, so the cooldown runs from the last of them.
  m_cooldownTime = VornEngine::Time::SinceStart() + kCooldown;
}

// ---- Lifecycle ----

void RuntimeHighlightComponent::OnCreate() { IOC::RegisterFallback<IRuntimeHighlightComponent>(this); }

void RuntimeHighlightComponent::OnFirstFrame() {
  m_cache = SceneObject()->AddComponent<RenderersCache>();
  IOC::Register<IRenderersCache>(kCacheName, static_cast<IRenderersCache*>(m_cache.Get()));
  // Drawn with the object's own vertices after it, the tint passes the depth test exactly where the object shows.
  m_tint = VornEngine::Material::Create(VornEngine::Shader::Find("Hidden/QvCommon/UnlitColor"));
  m_tint->SetName("Hover Highlight");
  m_tint->SetColor("_Color", HighlightColor);
  m_cache->SetMaterialOverride(m_tint.Get());
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  // Without an editor the trackers are not made. That holds together because m_selectionComponent
  // then stays null too, and OnUpdate returns before it reaches them.
  if (!m_editor) return;
  // Both trackers must exist before OnActiveWindowChanged is called or subscribed, because
  // BindToWindow uses the camera tracker without a test.
  m_cameraTracker = std::make_unique<CameraMovementTracker>(m_editor.Get());
  m_pointerMovementTracker = std::make_unique<PointerMovementTracker>(m_editor.Get());
  m_cameraTracker->SetActiveWindow(m_editor->ActiveWindow());
  m_raycastMask = m_editor->CameraLayerSettings().RaycastMask();
  // The first picture is taken at once rather than after the first camera move or scene change.
  OnActiveWindowChanged();
  if (IRuntimeObjects* objects = m_editor->Object()) {
    // The handlers just set a flag, so many objects enabled in one frame cost a single new pick.
    m_connections.emplace_back(objects->Enabled().Subscribe([this](ExposeToEditor*) { ForceUpdate(); }));
    m_connections.emplace_back(objects->Disabled().Subscribe([this](ExposeToEditor*) { ForceUpdate(); }));
    m_connections.emplace_back(
        objects->ComponentAdded().Subscribe([this](ExposeToEditor*, VornEngine::Component*) { ForceUpdate(); }));
  }
  if (IRuntimeSelection* selection = m_editor->Selection())
    m_connections.emplace_back(selection->SelectionChanged().Subscribe([this](const ObjectArray&) { ForceUpdate(); }));
  m_connections.emplace_back(
      m_editor->ActiveWindowChanged().Subscribe([this](RuntimeWindow*) { OnActiveWindowChanged(); }));
  // Sets the starting value to compare with, which depends on the picking mode.
  ForgetPicked();
}

void RuntimeHighlightComponent::OnDestroy() {
  IOC::UnregisterFallback<IRuntimeHighlightComponent>(this);
  // The drawing goes first, while the tint and the cache it draws with still exist.
  DrawIn(nullptr);
  if (m_tint) Destroy(m_tint.Get());
  if (m_cache) IOC::Unregister<IRenderersCache>(kCacheName, static_cast<const IRenderersCache*>(m_cache.Get()));
  // The handlers capture this object, so the connections must not outlive it.
  m_connections.clear();
}

void RuntimeHighlightComponent::OnUpdate() {
  // Set only while a scene window is bound, so this test also stands for "there is a window to
  // pick in".
  if (!m_selectionComponent) return;
  if (m_useColliders)
    RaycastStep();
  else
    ColourIdStep();
}

// ---- IRuntimeHighlightComponent ----

std::vector<Renderer*> RuntimeHighlightComponent::Rendererers() const {
  return m_cache ? Live(m_cache->Renderers()) : Renderers{};
}

// Null is ignored rather than clearing. The remembered pick is not touched, so what is set here
// lasts until a pick with a different result or a clear.
void RuntimeHighlightComponent::Highlight(VornEngine::SceneObject* object) {
  if (!object) return;
  Replace(object->GetComponentsInChildren<Renderer>());
}

// The event is raised even when the cache was already empty. RaycastStep therefore tests for that
// first; otherwise listeners would be called in every frame in which picking is blocked.
void RuntimeHighlightComponent::ClearHighlight() {
  if (m_cache && !m_cache->IsEmpty()) {
    m_cache->Clear();
    m_cache->Refresh();
  }
  m_highlightChanged.Raise();
}

// ---- Picking ----

void RuntimeHighlightComponent::TrackMovement() {
  // Has to run once per step, before that step relies on IsMoving: each Track compares with what
  // earlier ones stored.
  m_cameraTracker->Track();
  m_pointerMovementTracker->Track();
}

void RuntimeHighlightComponent::RaycastStep() {
  TrackMovement();
  // Collected with |= so that a request survives while picking is blocked. After a camera move the
  // flag is still set when the cooldown ends, and one ray is cast although nothing moves any more.
  m_updateRenderers |= m_cameraTracker->IsMoving() || m_pointerMovementTracker->IsMoving();
  if (!IsPickingBlocked()) {
    if (!m_updateRenderers) return;
    m_updateRenderers = false;
    RuntimeWindow* window = m_cameraTracker->ActiveWindow();
    VornEngine::RaycastHit hit;
    // The collider's own object must carry ExposeToEditor. A hit on anything else falls through
    // and clears the highlight, as a miss does.
    if (window && window->Pointer() &&
        VornEngine::Physics::Raycast(window->Pointer()->Ray(), hit, VornEngine::Mathf::Infinity, m_raycastMask) &&
        hit.Collider()->GetComponent<ExposeToEditor>()) {
      // May be null for an object that has a collider but no renderer. It is then remembered as
      // one empty slot, and the highlight is replaced by nothing.
      Renderer* renderer = hit.Collider()->GetComponent<Renderer>();
      if (m_pickedRenderers && m_pickedRenderers->size() == 1 && (*m_pickedRenderers)[0] == renderer) return;
      m_pickedRenderers = RendererRefs{VornEngine::Ref<Renderer>(renderer)};
      Replace(renderer ? ExpandToRoots({renderer}) : Renderers{});
      return;
    }
  }
  // Reached on a miss or while blocked. Forgetting the pick lets the same renderer be highlighted
  // again when the pointer returns to it.
  ForgetPicked();
  if (m_cache && !m_cache->IsEmpty()) ClearHighlight();
}

void RuntimeHighlightComponent::ColourIdStep() {
  // Read before tracking, so that the frame in which the camera comes to rest can be told from
  // later still ones.
  const bool wasMoving = m_cameraTracker->IsMoving();
  TrackMovement();
  // Remembers a pointer move made while the camera was moving or the pointer was over a handle, so
  // it is decoded once picking is free again.
  m_allowPickRenderers |= m_pointerMovementTracker->IsMoving();
  if (!m_cameraTracker->IsMoving()) {
    if (wasMoving || m_updateRenderers) {
      m_updateRenderers = false;
      TakePicture();
    }
    if (!IsPointerOverHandle() && !IsBoxSelectionActiveTool()) {
      // A new picture alone is not decoded; that waits for a pointer move, including one
      // remembered from before. Until then the current highlight stays.
      if (!m_allowPickRenderers) return;
      m_allowPickRenderers = false;
      BoxSelection* boxSelection = GetBoxSelection();
      // A candidate destroyed since the picture keeps its slot so that the ids still line up.
      Renderers candidates;
      for (const VornEngine::Ref<Renderer>& ref : m_allRenderers) candidates.push_back(ref.Get());
      Renderers picked;
      if (boxSelection && !candidates.empty()) {
        for (Renderer* renderer : boxSelection->EndPick(m_texPixels, m_texSize, &candidates))
          if (renderer) picked.push_back(renderer);
      }
      // After ForgetPicked nothing is stored, so this test fails and even an empty result reaches
      // Replace.
      if (m_pickedRenderers && SameRenderers(picked, *m_pickedRenderers)) return;
      m_pickedRenderers = RendererRefs(picked.begin(), picked.end());
      Replace(ExpandToRoots(picked));
      return;
    }
  }
  ForgetPicked();
  ClearHighlight();
}

void RuntimeHighlightComponent::TakePicture() {
  Renderers candidates;
  if (IRuntimeObjects* objects = m_editor->Object()) {
    for (ExposeToEditor* exposed : objects->Get(true, true)) {
      if (!exposed || !exposed->SceneObject()->ActiveSelf()) continue;
      for (Renderer* renderer : exposed->SceneObject()->GetComponentsInChildren<Renderer>())
        candidates.push_back(renderer);
    }
  }
  // The order must stay that of the list given to BeginPick, because ColourIdStep rebuilds the
  // candidates from here and the ids refer to positions in it.
  m_allRenderers.assign(candidates.begin(), candidates.end());
  BoxSelection* boxSelection = GetBoxSelection();
  m_texPixels = boxSelection ? boxSelection->BeginPick(m_texSize, &candidates) : SelectionPicker::Pixels{};
  // With the pixels emptied as well, nothing of an earlier picture is left to decode.
  if (!boxSelection) m_texSize = {};
  ForgetPicked();
}

bool RuntimeHighlightComponent::IsPickingBlocked() const {
  return m_cameraTracker->IsMoving() || IsPointerOverHandle() || IsBoxSelectionActiveTool();
}

bool RuntimeHighlightComponent::IsPointerOverHandle() const {
  IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  RuntimeTools* tools = m_editor ? m_editor->Tools() : nullptr;
  if (!component || !tools) return false;
  // Just the current tool's handle is asked. Tools without one, or a handle that is not there,
  // leave this null and picking free.
  QvHandles::BaseHandle* handle = nullptr;
  switch (tools->Current()) {
    case RuntimeTool::Move: handle = component->PositionHandle(); break;
    case RuntimeTool::Rotate: handle = component->RotationHandle(); break;
    case RuntimeTool::Scale: handle = component->ScaleHandle(); break;
    case RuntimeTool::Rect: handle = component->RectTool(); break;
    case RuntimeTool::Custom: handle = component->CustomHandle(); break;
    default: break;
  }
  return handle && handle->SelectedAxis() != QvHandles::RuntimeHandleAxis::None;
}

bool RuntimeHighlightComponent::IsBoxSelectionActiveTool() const {
  BoxSelection* boxSelection = GetBoxSelection();
  RuntimeTools* tools = m_editor ? m_editor->Tools() : nullptr;
  // The null test on boxSelection matters: without it, no box selection and no active tool would
  // compare equal and block picking.
  return boxSelection && tools && tools->ActiveTool() == boxSelection;
}

BoxSelection* RuntimeHighlightComponent::GetBoxSelection() const {
  IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  return component ? component->BoxSelection() : nullptr;
}

// Outside Root mode the list comes back as it is. In Root mode two picked wheels of one car give
// the car's renderers once, because the second finds its root already in the set. Entries must not
// be null; both callers see to that.
Renderers RuntimeHighlightComponent::ExpandToRoots(const Renderers& renderers) const {
  RuntimeTools* tools = m_editor ? m_editor->Tools() : nullptr;
  if (!tools || tools->SelectionMode() != SelectionMode::Root) return renderers;
  Renderers expanded;
  std::unordered_set<const VornEngine::SceneObject*> roots;
  for (Renderer* renderer : renderers) {
    auto* root = static_cast<VornEngine::SceneObject*>(RuntimeSelectionUtil::GetRoot(renderer->SceneObject()));
    if (!roots.insert(root).second) continue;
    for (Renderer* child : root->GetComponentsInChildren<Renderer>()) expanded.push_back(child);
  }
  return expanded;
}

void RuntimeHighlightComponent::ForgetPicked() {
  // Ray casts compare against one empty slot. Colour ids forget rather than empty, so that a highlight from before
  // a new picture is replaced at the next decode even when that finds nothing.
  if (m_useColliders)
    m_pickedRenderers = RendererRefs(1);
  else
    m_pickedRenderers.reset();
}

// Swaps the whole content with one refresh and one event; an empty list leaves nothing
// highlighted. Does nothing until the first frame has made the cache.
void RuntimeHighlightComponent::Replace(const Renderers& renderers) {
  if (!m_cache) return;
  m_cache->Clear();
  m_cache->Add(renderers, true, true);
  m_cache->Refresh();
  m_highlightChanged.Raise();
}

// ---- Drawing ----

// After the transparent pass and before the selection outline, which draws over the tint.
void RuntimeHighlightComponent::DrawIn(RuntimeWindow* window) {
  VornEngine::Camera* camera = window ? window->Camera() : nullptr;
  // An existing drawing is kept if the window has the same camera, so binding the same window
  // again does not rebuild it.
  if (m_drawingCamera && (!camera || m_drawingCamera->Camera() != camera)) {
    m_drawingCamera->Destroy();
    m_drawingCamera = nullptr;
  }
  IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>();
  if (m_drawingCamera || !camera || !graphics || !m_cache) return;
  auto* drawing = dynamic_cast<QvECamera*>(
      graphics->CreateCamera(camera, VornEngine::CameraEvent::AfterForwardAlpha, false, false));
  if (!drawing) return;
  // The cache is handed over before the command buffer is refreshed, so that the refresh can take
  // it into account.
  drawing->SetRenderersCache(m_cache.Get());
  drawing->RefreshCommandBuffer();
  m_drawingCamera = InterfaceRef<IQvECamera>(drawing);
}

// ---- Notifications ----

void RuntimeHighlightComponent::OnActiveWindowChanged() {
  RuntimeWindow* window = m_editor ? m_editor->ActiveWindow() : nullptr;
  // Any window that is not a scene window is treated like having none, which ends picking and
  // removes the tint.
  BindToWindow(window && window->WindowType() == RuntimeWindowType::Scene ? window : nullptr);
}

void RuntimeHighlightComponent::BindToWindow(RuntimeWindow* window) {
  DrawIn(window);
  if (window) {
    // Makes the first step in the new window pick even if neither pointer nor camera moves.
    m_updateRenderers = true;
    m_cameraTracker->SetActiveWindow(window);
    // Resolved from the window's own container, so that handles and box selection belong to this
    // window.
    m_selectionComponent = InterfaceRef<IRuntimeSelectionComponent>(
        window->IOCContainer().Resolve<IRuntimeSelectionComponent>());
    return;
  }
  m_cameraTracker->SetActiveWindow(nullptr);
  m_selectionComponent = nullptr;
  // These candidates belong to the window being left; the next picture fills the list anew.
  m_allRenderers.clear();
  ForgetPicked();
  // A highlight left from the scene window would stay on screen while another window is in use.
  if (m_cache && !m_cache->IsEmpty()) ClearHighlight();
}

}  // namespace Arbelt::QvCommon
