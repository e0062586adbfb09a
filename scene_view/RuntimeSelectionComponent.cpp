/*
 * Turns a tap, a box or a select-all request in a scene window into a change of the selection, and
 * shows the transform handle that fits the selection and the current tool. A tap gathers
 * candidates from UI, renderers or colliders and chooses one object; the SelectionChanging
 * listeners may then edit or veto the proposal before it is written. The selection's own change
 * event leads back here, where objects are told that they were selected or unselected and the
 * handles get new targets. An override selection, when set, replaces the editor's one for picking
 * and for the handles.
 */
#include "scene_view/RuntimeSelectionComponent.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "core/GameObjectExtensions.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "core/RuntimeSelectionUtil.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycasterManager.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"

namespace Arbelt::QvCommon {

using VornEngine::RaycastHit;
using VornEngine::Vector3;

namespace {

// Counts the ancestors: a root gives 0, its grandchild 2, and a null transform 0.
int HierarchyDepth(const VornEngine::Transform* transform) {
  int depth = 0;
  for (const VornEngine::Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent()) ++depth;
  return depth;
}

template <class T, class TransformOf>
void SortByHierarchyDepth(std::vector<T>& items, TransformOf transformOf) {
  // Parents come before their children. The sort is stable, so items at equal depth keep the order
  // in which they were found.
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
    return HierarchyDepth(transformOf(a)) < HierarchyDepth(transformOf(b));
  });
}

bool Contains(const ObjectArray& objects, const VornEngine::Object* object) {
  return std::any_of(objects.begin(), objects.end(),
                     [&](const VornEngine::Ref<VornEngine::Object>& o) { return o.Get() == object; });
}

VornEngine::Transform* ChildAtOrigin(VornEngine::SceneObject* parent, const char* name) {
  auto* object = VornEngine::SceneObject::Create(name);
  object->Transform()->SetParent(parent->Transform(), true);
  return object->Transform();
}

// Looks at the transform itself and then at its ancestors for a component of the editor.
// FindRaycasters uses this to keep the editor's own UI out of picking.
bool IsPartOfEditorRuntime(const VornEngine::Transform* transform) {
  for (; transform; transform = transform->Parent()) {
    for (VornEngine::Component* component : transform->SceneObject()->GetComponents())
      if (dynamic_cast<IQvE*>(component)) return true;
  }
  return false;
}

}  // namespace

// ---- Engine steps ----

void RuntimeSelectionComponent::AwakeOverride() {
  auto& container = Window()->IOCContainer();
  container.RegisterFallback<QvHandles::IScenePivot>(this);
  container.RegisterFallback<IRuntimeSelectionComponent>(this);
  m_selectionPicker =
      std::make_unique<SelectionPicker>(Window(), [this](FilteringArgs& args) { OnObjectFilter(args); });

  // Parts that are already assigned are kept; the children are searched only for missing ones. The
  // same holds for the box, the handles, the grid and the pivots below.
  if (!m_outlineManager) m_outlineManager = SceneObject()->GetComponentInChildren<OutlineManager>(true);
  if (m_outlineManager) m_outlineManager->SetCamera(Window()->Camera());
  if (!m_boxSelection) m_boxSelection = SceneObject()->GetComponentInChildren<QvCommon::BoxSelection>(true);
  if (QvCommon::BoxSelection* box = m_boxSelection.Get()) {
    // A box or grid that already has a window keeps it.
    if (!box->Window()) box->SetWindow(Window());
    m_boxSelectionFiltering = VornEngine::ScopedConnection(box->Filtering().Subscribe(
        std::function<void(IBoxSelection*, FilteringArgs&)>(
            [this](IBoxSelection*, FilteringArgs& args) { OnObjectFilter(args); })));
  }
  // The handles and the grid must be found before the grid settings are applied and the selection
  // is followed further down. Those steps reach them through the members, so a handle found later
  // would miss its cell size, its snapping flag and its first targets.
  FindHandles();
  if (!m_grid) m_grid = SceneObject()->GetComponentInChildren<SceneGrid>(true);
  if (m_grid && !m_grid->Window()) m_grid->SetWindow(Window());

  if (IQvE* editor = Editor()) {
    m_toolChanged = VornEngine::ScopedConnection(editor->Tools()->ToolChanged().Subscribe(
        std::function<void()>([this] { OnRuntimeToolChanged(); })));
  }
  if (!m_pivot) m_pivot = ChildAtOrigin(SceneObject(), "Pivot");
  if (!m_secondaryPivot) m_secondaryPivot = ChildAtOrigin(SceneObject(), "SecondaryPivot");

  ApplyGridSize();
  ApplyGridSnapping();
  if (SceneGrid* grid = m_grid.Get()) {
    // The visibility and depth-test flags can be set before a grid is known, so they are applied
    // once it has been found.
    grid->SceneObject()->SetActive(m_isGridVisible);
    grid->SetZTest(m_gridZTest);
  }
  FollowEditorSelection();
}

// A runtime registered before its own start has no selection yet: the window then follows it from its first frame.
void RuntimeSelectionComponent::FollowEditorSelection() {
  IQvE* editor = Editor();
  IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  // Both AwakeOverride and OnFirstFrame call this. Once a subscription exists the second call does
  // nothing, so the selected objects are not announced twice.
  if (!selection || m_editorSelectionChanged.IsConnected()) return;
  m_editorSelectionChanged = VornEngine::ScopedConnection(selection->SelectionChanged().Subscribe(
      [this](const ObjectArray& previous) { OnEditorSelectionChanged(previous); }));
  // Objects may have been selected before the window began to listen. They are announced now, with
  // nothing reported as unselected.
  HandleRuntimeSelectionChange(*selection, {});
  UpdateHandlesState();
}

void RuntimeSelectionComponent::OnFirstFrame() {
  // A window without a driver of its own still picks by mouse and keyboard.
  if (!SceneObject()->GetComponent<RuntimeSelectionInputBase>()) SceneObject()->AddComponent<RuntimeSelectionInput>();
  FollowEditorSelection();
  QvEComponent::OnFirstFrame();
  // Handles that were never active have not run their own set-up; one activation gives it to them.
  for (const HandleSlot& slot : HandleSlots()) {
    // An active handle has to be skipped, or the pair of calls below would hide the one that
    // following the selection has just shown. The custom handle is left to SetCustomHandle.
    if (!slot.handle || slot.handle == m_customHandle.Get() || slot.handle->SceneObject()->ActiveSelf()) continue;
    slot.handle->SceneObject()->SetActive(true);
    slot.handle->SceneObject()->SetActive(false);
  }
}

void RuntimeSelectionComponent::OnDestroyOverride() {
  if (RuntimeWindow* window = Window()) {
    auto& container = window->IOCContainer();
    container.UnregisterFallback<QvHandles::IScenePivot>(this);
    container.UnregisterFallback<IRuntimeSelectionComponent>(this);
  }
  // The callbacks behind these connections hold a bare pointer to this component, so they are cut
  // here, before it goes away.
  m_editorSelectionChanged.Reset();
  m_toolChanged.Reset();
  m_boxSelectionFiltering.Reset();
  m_handleDragConnections.clear();
  m_customHandleDragConnections.clear();
  m_overrideSelectionChanged.Reset();
  m_selectionOverride = nullptr;
  m_selectionPicker.reset();
}

// ---- IScenePivot ----

Vector3 RuntimeSelectionComponent::Pivot() const { return m_pivot ? m_pivot->Position() : Vector3::zero; }

// The camera keeps its position and turns to face the new pivot. Contrast SetCameraPosition, where
// the pivot stays and the camera moves.
void RuntimeSelectionComponent::SetPivot(const Vector3& value) {
  if (m_pivot) m_pivot->SetPosition(value);
  if (VornEngine::Camera* camera = Window()->Camera()) camera->Transform()->LookAt(value);
}

Vector3 RuntimeSelectionComponent::SecondaryPivot() const {
  return m_secondaryPivot ? m_secondaryPivot->Position() : Vector3::zero;
}

void RuntimeSelectionComponent::SetSecondaryPivot(const Vector3& value) {
  if (m_secondaryPivot) m_secondaryPivot->SetPosition(value);
}

Vector3 RuntimeSelectionComponent::CameraPosition() const {
  VornEngine::Camera* camera = Window()->Camera();
  return camera ? camera->Transform()->Position() : Vector3::zero;
}

void RuntimeSelectionComponent::SetCameraPosition(const Vector3& value) {
  if (VornEngine::Camera* camera = Window()->Camera()) {
    // The move comes first because LookAt works out the direction from where the camera stands at
    // that moment.
    camera->Transform()->SetPosition(value);
    camera->Transform()->LookAt(Pivot());
  }
}

bool RuntimeSelectionComponent::IsOrthographic() const {
  VornEngine::Camera* camera = Window()->Camera();
  return camera && camera->Orthographic();
}

void RuntimeSelectionComponent::SetIsOrthographic(bool value) {
  if (VornEngine::Camera* camera = Window()->Camera()) camera->SetOrthographic(value);
}

float RuntimeSelectionComponent::OrthographicSize() const {
  VornEngine::Camera* camera = Window()->Camera();
  return camera ? camera->OrthographicSize() : 0.0f;
}

void RuntimeSelectionComponent::SetOrthographicSize(float value) {
  if (VornEngine::Camera* camera = Window()->Camera()) camera->SetOrthographicSize(value);
}

// Sets both in one step, so the camera is never aimed at the old pivot in between, as it would be
// by calling SetCameraPosition and then SetPivot. The pivot is stored even when the window has no
// camera.
void RuntimeSelectionComponent::SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) {
  if (VornEngine::Camera* camera = Window()->Camera()) {
    camera->Transform()->SetPosition(position);
    camera->Transform()->LookAt(pivot);
  }
  if (m_pivot) m_pivot->SetPosition(pivot);
}

void RuntimeSelectionComponent::SetIsBoxSelectionEnabled(bool value) {
  m_isBoxSelectionEnabled = value;
  if (QvCommon::BoxSelection* box = m_boxSelection.Get()) box->SetEnabled(value);
}

// ---- Grid ----

float RuntimeSelectionComponent::SizeOfGrid() const { return m_grid ? m_grid->SizeOfGrid() : 0.5f; }

// Without a grid the value is dropped and SizeOfGrid goes on answering 0.5.
void RuntimeSelectionComponent::SetSizeOfGrid(float value) {
  SceneGrid* grid = m_grid.Get();
  if (!grid) return;
  grid->SetSizeOfGrid(value);
  ApplyGridSize();
}

void RuntimeSelectionComponent::ApplyGridSize() {
  // With no grid in the window the handles keep the cell size they already have.
  if (!m_grid) return;
  // The rotate handle turns by angles, not by grid cells.
  const float size = SizeOfGrid();
  // The casts give the list a single element type; the custom handle is held as a BaseHandle
  // already.
  for (QvHandles::BaseHandle* handle :
       {static_cast<QvHandles::BaseHandle*>(m_positionHandle.Get()),
        static_cast<QvHandles::BaseHandle*>(m_scaleHandle.Get()),
        static_cast<QvHandles::BaseHandle*>(m_rectTool.Get()), m_customHandle.Get()})
    if (handle) handle->SetSizeOfGrid(size);
}

// Passes on whether the grid is enabled, not whether it is visible: a hidden grid can still snap.
void RuntimeSelectionComponent::ApplyGridSnapping() {
  for (QvHandles::BaseHandle* handle :
       {static_cast<QvHandles::BaseHandle*>(m_positionHandle.Get()),
        static_cast<QvHandles::BaseHandle*>(m_scaleHandle.Get()), m_customHandle.Get()})
    if (handle) handle->SetSnapToGrid(m_isGridEnabled);
}

void RuntimeSelectionComponent::SetIsGridVisible(bool value) {
  if (m_isGridVisible == value) return;
  m_isGridVisible = value;
  if (SceneGrid* grid = m_grid.Get()) grid->SceneObject()->SetActive(value);
}

void RuntimeSelectionComponent::SetIsGridEnabled(bool value) {
  if (m_isGridEnabled == value) return;
  m_isGridEnabled = value;
  ApplyGridSnapping();
}

void RuntimeSelectionComponent::SetGridZTest(bool value) {
  if (m_gridZTest == value) return;
  m_gridZTest = value;
  if (SceneGrid* grid = m_grid.Get()) grid->SetZTest(value);
}

// ---- Window and selection ----

IRuntimeSelection* RuntimeSelectionComponent::Selection() const {
  // The override wins over the editor's selection. The answer is null when there is neither, so
  // callers have to check it.
  if (m_selectionOverride) return m_selectionOverride;
  IQvE* editor = Editor();
  return editor ? editor->Selection() : nullptr;
}

void RuntimeSelectionComponent::SetSelection(IRuntimeSelection* value) {
  if (value == m_selectionOverride) return;
  // The old override is disconnected first, so its changes no longer reach this window.
  m_overrideSelectionChanged.Reset();
  IQvE* editor = Editor();
  // The editor's own selection is not an override and is stored as null. Otherwise this component
  // would listen to it twice and announce each of its changes twice.
  if (editor && value == editor->Selection()) value = nullptr;
  m_selectionOverride = value;
  if (m_selectionOverride) {
    IRuntimeSelection* editorSelection = editor ? editor->Selection() : nullptr;
    // The window now shows another selection, so what the editor had selected is reported as
    // unselected. An object that is in both ends up selected, because the unselected ones are
    // notified first.
    HandleRuntimeSelectionChange(*m_selectionOverride, editorSelection ? editorSelection->Objects() : ObjectArray{});
    UpdateHandlesState();
    m_overrideSelectionChanged = VornEngine::ScopedConnection(m_selectionOverride->SelectionChanged().Subscribe(
        [this](const ObjectArray& previous) { OnOverrideSelectionChanged(previous); }));
  }
  if (m_outlineManager) m_outlineManager->SetSelection(m_selectionOverride);
}

// The active transform comes first if it may be moved, followed by the other selected objects that
// may be moved. The loop passes over the active one so that it is not listed twice. When the
// active object is locked, the others still become targets.
TransformArray RuntimeSelectionComponent::GetHandleTargets() const {
  TransformArray targets;
  IRuntimeSelection* selection = Selection();
  if (!selection) return targets;
  VornEngine::Transform* active = selection->ActiveTransform();
  if (active && CanTransformObject(active->SceneObject())) targets.push_back(active);
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects()) {
    if (!object || object->Transform() == active || !CanTransformObject(object.Get())) continue;
    targets.push_back(object->Transform());
  }
  return targets;
}

bool RuntimeSelectionComponent::CanSelectObject(const VornEngine::SceneObject* object) const {
  // With the exposed-only rule off everything passes, even null, so a caller has to rule out null
  // itself.
  if (!m_canSelectExposedOnly) return true;
  return object && object->GetComponentInParent<ExposeToEditor>(true);
}

// Looser than CanSelectObject: an object with no ExposeToEditor on itself or above it may be
// moved, and one that has it follows that component's CanTransform flag.
bool RuntimeSelectionComponent::CanTransformObject(const VornEngine::SceneObject* object) const {
  if (!object) return false;
  ExposeToEditor* exposed = object->GetComponentInParent<ExposeToEditor>(true);
  return !exposed || exposed->CanTransform;
}

// ---- Picking ----

void RuntimeSelectionComponent::SelectGO(bool multiselect, bool allowUnselect, bool depthTest) {
  // A box drag past its threshold selects on release, not as a tap.
  if (!m_canSelect || (m_boxSelection && m_boxSelection->IsThresholdPassed()) || Tapwell::touchCount > 1) return;
  // UI is asked first, and a UI hit ends the pick even when nothing in it can be selected. A tap
  // on a panel therefore never reaches the scene objects behind it.
  const auto& uiResults = RaycastUIObjects();
  if (!uiResults.empty()) {
    ChooseAndSelect(
        uiResults, [](const VornEngine::UI::RaycastResult& r) { return r.sceneObject.Get(); }, multiselect,
        allowUnselect);
    return;
  }
  const auto rendererObject = [](VornEngine::Renderer* renderer) { return renderer->SceneObject(); };
  switch (m_selectionMode) {
    case SelectionMode::UseRenderersBeforeColliders: {
      const std::vector<VornEngine::Renderer*> renderers = PickRenderers();
      if (!renderers.empty()) {
        ChooseAndSelect(renderers, rendererObject, multiselect, allowUnselect);
        return;
      }
      // No renderer was hit, so colliders decide. The depth test is forced on, whatever the caller
      // asked for, which limits the candidates to the nearest hit's own line of parents and
      // children.
      depthTest = true;
      break;
    }
    case SelectionMode::UseRenderers:
      ChooseAndSelect(PickRenderers(), rendererObject, multiselect, allowUnselect);
      return;
    case SelectionMode::UseColliders:
      break;
  }
  const std::vector<RaycastHit> hits = FilterHits(Raycast3DObjects(), depthTest);
  // Terrain alone under the pointer: what is drawn over it there (a rock, a plant without a collider of its own)
  // is what the tap means, before the ground itself.
  if (hits.size() == 1 && dynamic_cast<const VornEngine::TerrainCollider*>(hits.front().Collider()) &&
      TrySelectRenderer(multiselect, allowUnselect)) {
    return;
  }
  // This also runs when the terrain was the single hit but nothing drawn over it was selected, so
  // the tap then falls to the terrain itself.
  ChooseAndSelect(
      hits, [](const RaycastHit& hit) { return hit.Collider() ? hit.Collider()->SceneObject() : nullptr; },
      multiselect, allowUnselect);
}

template <class Hit, class ObjectOf>
VornEngine::SceneObject* RuntimeSelectionComponent::Choose(const std::vector<Hit>& candidates, ObjectOf objectOf,
                                                           bool multiselect) {
  // Null means that there is nothing to select: no candidates, no selection to work on, or a
  // chosen object that the exposed-only rule refuses. The current selection is passed in because
  // the cycling may depend on it, and a window without a pointer supplies a default ray.
  IRuntimeSelection* selection = Selection();
  if (candidates.empty() || !selection) return nullptr;
  Pointer* pointer = Window()->Pointer();
  const VornEngine::Ray ray = pointer ? pointer->Ray() : VornEngine::Ray{};
  VornEngine::SceneObject* object = m_pickCycling.GetNextGo(candidates, multiselect, objectOf, *selection, ray);
  return object && CanSelectObject(object) ? object : nullptr;
}

template <class Hit, class ObjectOf>
void RuntimeSelectionComponent::ChooseAndSelect(const std::vector<Hit>& candidates, ObjectOf objectOf,
                                                bool multiselect, bool allowUnselect) {
  // When nothing is chosen the selection stays as it was, so a tap on empty space does not clear
  // it here.
  if (VornEngine::SceneObject* object = Choose(candidates, objectOf, multiselect))
    SelectGO(multiselect, allowUnselect, object);
}

// Goes the same way as ChooseAndSelect but reports whether a selection was written. The caller
// needs that answer to know whether to fall back to the collider hit.
bool RuntimeSelectionComponent::TrySelectRenderer(bool multiselect, bool allowUnselect) {
  VornEngine::SceneObject* object = Choose(
      PickRenderers(), [](VornEngine::Renderer* renderer) { return renderer->SceneObject(); }, multiselect);
  ObjectArray result;
  if (!object || !ProposeSelection(multiselect, allowUnselect, object, result) || result.empty()) return false;
  UpdateSelection(result, multiselect);
  return true;
}

std::vector<VornEngine::UI::BaseRaycaster*> RuntimeSelectionComponent::FindRaycasters() const {
  std::vector<VornEngine::UI::BaseRaycaster*> raycasters;
  for (const auto& raycaster : VornEngine::UI::RaycasterManager::GetRaycasters()) {
    if (raycaster && raycaster->IsActiveAndEnabled() && !IsPartOfEditorRuntime(raycaster->Transform()))
      raycasters.push_back(raycaster.Get());
  }
  return raycasters;
}

// The returned list is a member that the next call clears, so a caller must not hold on to the
// reference across another UI cast.
const std::vector<VornEngine::UI::RaycastResult>& RuntimeSelectionComponent::RaycastUIObjects() {
  using VornEngine::UI::GraphicRaycaster;
  m_uiRaycastResults.clear();
  Pointer* pointer = Window()->Pointer();
  if (!pointer) return m_uiRaycastResults;
  VornEngine::UI::PointerEventData eventData(VornEngine::UI::EventSystem::Current());
  for (VornEngine::UI::BaseRaycaster* raycaster : FindRaycasters()) {
    // A ray caster off any canvas has no camera to swap and is left out.
    auto* canvas = raycaster->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>();
    if (!canvas) continue;
    // The canvas and its ray caster belong to the scene, so the camera and the blocking setting
    // are only borrowed for this one cast and put back right after it. Leaving them changed would
    // alter how the scene's own UI behaves.
    VornEngine::Camera* canvasCamera = canvas->WorldCamera();
    canvas->SetWorldCamera(Window()->Camera());
    eventData.SetPosition(pointer->ScreenPoint());
    auto* graphicRaycaster = dynamic_cast<GraphicRaycaster*>(raycaster);
    const auto blocking =
        graphicRaycaster ? graphicRaycaster->GetBlockingObjects() : GraphicRaycaster::BlockingObjects::None;
    if (graphicRaycaster) graphicRaycaster->SetBlockingObjects(GraphicRaycaster::BlockingObjects::All);
    raycaster->Raycast(eventData, m_uiRaycastResults);
    if (graphicRaycaster) graphicRaycaster->SetBlockingObjects(blocking);
    canvas->SetWorldCamera(canvasCamera);
  }
  // Several ray casters have appended to the same list, so the front-to-back order across canvases
  // is settled only now, once all of them have run.
  std::stable_sort(m_uiRaycastResults.begin(), m_uiRaycastResults.end(),
                   &VornEngine::UI::EventSystem::RaycastComparer);
  return m_uiRaycastResults;
}

const std::vector<VornEngine::SceneObject*>& RuntimeSelectionComponent::BoxcastUIObjects() {
  m_uiBoxcastResults.clear();
  VornEngine::Camera* camera = Window()->Camera();
  if (!m_boxSelection || !camera) return m_uiBoxcastResults;
  const VornEngine::Bounds box = m_boxSelection->SelectionBounds();
  // Edges count as inside, and the depth of the screen point is ignored.
  const auto inside = [&box](const Vector3& screen) {
    return screen.x >= box.Min().x && screen.x <= box.Max().x && screen.y >= box.Min().y && screen.y <= box.Max().y;
  };
  std::array<Vector3, 4> corners;
  for (VornEngine::UI::BaseRaycaster* raycaster : FindRaycasters()) {
    const auto graphics = raycaster->SceneObject()->GetComponentsInChildren<VornEngine::UI::Graphic>();
    for (VornEngine::UI::Graphic* graphic : graphics) {
      if (!graphic->IsActiveAndEnabled() || !graphic->RectTransform()) continue;
      graphic->RectTransform()->GetWorldCorners(corners);
      // One corner inside the box is enough. With a box from 100 to 200 on both axes, a graphic
      // whose corner lies at 150, 150 is taken, while one that spans 0 to 500 has no corner inside
      // and is not.
      if (std::none_of(corners.begin(), corners.end(),
                       [&](const Vector3& corner) { return inside(camera->WorldToScreenPoint(corner)); }))
        continue;
      VornEngine::SceneObject* object = graphic->SceneObject();
      // What gets selected is the exposed object that the graphic belongs to, not the graphic
      // itself. A graphic with no exposed object above it is left out even when the exposed-only
      // rule is off.
      ExposeToEditor* exposed = object->GetComponentInParent<ExposeToEditor>(true);
      if (!exposed || !CanSelectObject(object)) continue;
      // A button and its label can share one exposed parent, which must be listed once.
      if (std::find(m_uiBoxcastResults.begin(), m_uiBoxcastResults.end(), exposed->SceneObject()) ==
          m_uiBoxcastResults.end())
        m_uiBoxcastResults.push_back(exposed->SceneObject());
    }
  }
  return m_uiBoxcastResults;
}

std::vector<RaycastHit> RuntimeSelectionComponent::Raycast3DObjects() const {
  std::vector<RaycastHit> hits;
  Pointer* pointer = Window()->Pointer();
  if (!pointer) return hits;
  for (const RaycastHit& hit : VornEngine::Physics::RaycastAll(pointer->Ray(), VornEngine::Mathf::Infinity)) {
    if (hit.Collider() && CanSelectObject(hit.Collider()->SceneObject())) hits.push_back(hit);
  }
  // FilterHits later sorts by distance with a stable sort, so this order survives between hits at
  // the same distance: there the parent stays ahead of its child.
  SortByHierarchyDepth(hits, [](const RaycastHit& hit) { return hit.Transform(); });
  return hits;
}

std::vector<VornEngine::Renderer*> RuntimeSelectionComponent::PickRenderers() const {
  std::vector<VornEngine::Renderer*> renderers;
  // The picker exists from AwakeOverride until OnDestroyOverride; outside that span nothing is
  // picked.
  if (!m_selectionPicker) return renderers;
  for (VornEngine::Renderer* renderer : m_selectionPicker->Pick(nullptr, true))
    if (CanSelectObject(renderer->SceneObject())) renderers.push_back(renderer);
  // Renderers come without a hit distance, so depth in the hierarchy is the order used for them.
  SortByHierarchyDepth(renderers, [](VornEngine::Renderer* renderer) { return renderer->Transform(); });
  return renderers;
}

std::vector<RaycastHit> RuntimeSelectionComponent::FilterHits(std::vector<RaycastHit> hits, bool depthTest) {
  // Nearest first. Both the listeners and the depth test below rely on the front entry being the
  // closest hit.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.Distance() < b.Distance(); });
  if (m_filtering.HasSubscribers()) {
    // The listeners work on the list itself and may drop or reorder hits. Whatever they leave at
    // the front then counts as the nearest one for the depth test.
    RuntimeSelectionFilteringArgs args(std::move(hits));
    m_filtering.Raise(args);
    hits = std::move(args.Hits());
  }
  // The depth test keeps the hits that are above or below the nearest one in the hierarchy. If a
  // wheel is hit first, then its car and then a wall, the car stays because the wheel is under it
  // and the wall is dropped. A second wheel beside the first is dropped as well, since neither is
  // a child of the other.
  if (!depthTest || hits.empty()) return hits;
  const VornEngine::Transform* nearest = hits.front().Transform();
  std::vector<RaycastHit> line;
  for (const RaycastHit& hit : hits) {
    const VornEngine::Transform* t = hit.Transform();
    if (t && nearest && (t->IsChildOf(nearest) || nearest->IsChildOf(t))) line.push_back(hit);
  }
  return line;
}

// ---- Selecting ----

void RuntimeSelectionComponent::SelectGO(bool multiselect, bool allowUnselect, VornEngine::SceneObject* object) {
  ObjectArray result;
  if (ProposeSelection(multiselect, allowUnselect, object, result)) UpdateSelection(result, multiselect);
}

// Without multiselect the single object, accepted only when the listeners leave something; with it the current
// selection with the object toggled in (or moved to the front), accepted even when the listeners empty it.
bool RuntimeSelectionComponent::ProposeSelection(bool multiselect, bool allowUnselect, VornEngine::SceneObject* object,
                                                 ObjectArray& result) {
  if (!multiselect) {
    result = ObjectArray{VornEngine::Ref<VornEngine::Object>(object)};
    return RaiseSelectionChanging(result) && !result.empty();
  }
  IRuntimeSelection* selection = Selection();
  result = selection ? selection->Objects() : ObjectArray{};
  const auto isObject = [object](const VornEngine::Ref<VornEngine::Object>& o) { return o.Get() == object; };
  const bool wasSelected = std::any_of(result.begin(), result.end(), isObject);
  // The object is taken out first and put back when it should stay. With A, B and C selected, a
  // tap on B gives A, C if unselecting is allowed, and B, A, C if it is not. A tap on a new object
  // D gives D, A, B, C either way.
  result.erase(std::remove_if(result.begin(), result.end(), isObject), result.end());
  if (!wasSelected || !allowUnselect) result.insert(result.begin(), VornEngine::Ref<VornEngine::Object>(object));
  if (!RaiseSelectionChanging(result)) return false;
  // Reducing to roots or a listener may have changed the order. The tapped object goes back to the
  // front because UpdateSelection makes the first entry the active one. If it is no longer in the
  // list the order stays as it is.
  std::stable_partition(result.begin(), result.end(), isObject);
  return true;
}

void RuntimeSelectionComponent::SelectAll() {
  if (!m_canSelect || !m_canSelectAll) return;
  IQvE* editor = Editor();
  if (!editor || !Selection()) return;
  ObjectArray proposal;
  for (ExposeToEditor* exposed : editor->Object()->Get(false, true)) proposal.emplace_back(exposed->SceneObject());
  // A veto leaves the selection untouched, while a proposal that the listeners have emptied is
  // accepted and clears it.
  if (!RaiseSelectionChanging(proposal)) return;
  Selection()->SetObjects(proposal);
  m_selectionChanged.Raise();
}

void RuntimeSelectionComponent::SnapToGrid() {
  IRuntimeSelection* selection = Selection();
  if (!selection) return;
  std::vector<VornEngine::Transform*> transforms;
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
    if (object) transforms.push_back(object->Transform());
  if (transforms.empty()) return;
  // Finer cells than this only gather rounding noise.
  if (SizeOfGrid() < 0.01f) SetSizeOfGrid(0.01f);
  // The offset is worked out for the first object and applied to all, so the group keeps its
  // spacing. If the first object has to move by 0.2 along x, the others move by 0.2 too, even when
  // that leaves them between grid lines.
  const Vector3 offset = QvHandles::BaseHandle::GetGridOffset(SizeOfGrid(), transforms.front()->Position());
  // Undo is optional: without it the objects still move, but nothing is recorded.
  IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (undo) undo->BeginRecord();
  for (VornEngine::Transform* transform : transforms) {
    if (undo) undo->BeginRecordTransform(transform);
    transform->SetPosition(transform->Position() + offset);
    if (undo) undo->EndRecordTransform(transform);
  }
  if (undo) undo->EndRecord();
  // The rect tool's bounds were built around the old positions and have to be rebuilt when it is
  // the tool in use.
  if (m_rectTool && CurrentTool() == RuntimeTool::Rect) m_rectTool->RecalculateBoundsAndRebuild();
}

void RuntimeSelectionComponent::BoxSelect(const std::vector<VornEngine::SceneObject*>& objects, bool multiselect) {
  IRuntimeSelection* selection = Selection();
  if (!m_canSelect || !selection) return;
  ObjectArray proposal;
  // UI objects lead the proposal and the objects handed in follow, without duplicates. Listeners
  // therefore see a single list for the whole box.
  for (VornEngine::SceneObject* object : BoxcastUIObjects())
    if (!Contains(proposal, object)) proposal.emplace_back(object);
  for (VornEngine::SceneObject* object : objects)
    if (!Contains(proposal, object)) proposal.emplace_back(object);
  if (!RaiseSelectionChanging(proposal)) return;
  // A plain box replaces the selection, so an empty one clears it. With multiselect an empty box
  // changes nothing, and new objects go behind the old ones: A, B plus a box around B, C gives A,
  // B, C.
  if (!multiselect) {
    selection->SetObjects(proposal);
  } else if (!proposal.empty()) {
    ObjectArray merged = selection->Objects();
    for (const VornEngine::Ref<VornEngine::Object>& object : proposal)
      if (!Contains(merged, object.Get())) merged.push_back(object);
    selection->SetObjects(merged);
  }
  m_selectionChanged.Raise();
}

bool RuntimeSelectionComponent::RaiseSelectionChanging(ObjectArray& proposal) {
  // In root mode the objects are replaced by their roots before the listeners are asked, so the
  // listeners judge what would really be selected.
  IQvE* editor = Editor();
  if (editor && editor->Tools()->SelectionMode() == QvCommon::SelectionMode::Root)
    proposal = RuntimeSelectionUtil::GetRoots(proposal);
  if (!m_selectionChanging.HasSubscribers()) return true;
  RuntimeSelectionChangingArgs args(proposal);
  m_selectionChanging.Raise(args);
  // The listeners edited a copy, which is written back even after a veto. Callers must therefore
  // test the return value before they use the proposal.
  proposal = args.Selected();
  return !args.Cancel();
}

void RuntimeSelectionComponent::UpdateSelection(const ObjectArray& result, bool multiselect) {
  // A selection must exist by now; Choose gives up earlier when there is none.
  IRuntimeSelection* selection = Selection();
  // The first entry becomes the active object in a multiselect, which is why ProposeSelection
  // takes care of the order. An empty result makes it null.
  VornEngine::Object* active = result.empty() ? nullptr : result.front().Get();
  IQvE* editor = Editor();
  if (!multiselect) {
    selection->SetObjects(result);
  } else if (editor && editor->Undo()->Enabled()) {
    editor->Undo()->Select(selection, result, active);
  } else {
    selection->Select(active, result);
  }
  m_selectionChanged.Raise();
}

void RuntimeSelectionComponent::OnObjectFilter(FilteringArgs& args) const {
  VornEngine::SceneObject* object = args.Object();
  // Only ever refuses, so a refusal made earlier stands. The component is looked for on the object
  // itself and not on its parents, which is stricter than CanSelectObject.
  if (!object || (m_canSelectExposedOnly && !object->GetComponent<ExposeToEditor>())) args.SetCancel(true);
}

// ---- Handles ----

std::array<RuntimeSelectionComponent::HandleSlot, 5> RuntimeSelectionComponent::HandleSlots() const {
  // Pairs each handle with its tool and its switch, so that finding, showing and hiding can share
  // one loop. A missing handle stays in the table as null, and users of the table have to test for
  // it. The custom handle has no switch and counts as enabled.
  return {{{m_positionHandle.Get(), RuntimeTool::Move, m_isPositionHandleEnabled},
           {m_rotationHandle.Get(), RuntimeTool::Rotate, m_isRotationHandleEnabled},
           {m_scaleHandle.Get(), RuntimeTool::Scale, m_isScaleHandleEnabled},
           {m_rectTool.Get(), RuntimeTool::Rect, m_isRectToolEnabled},
           {m_customHandle.Get(), RuntimeTool::Custom, true}}};
}

RuntimeTool RuntimeSelectionComponent::CurrentTool() const {
  IQvE* editor = Editor();
  return editor && editor->Tools() ? editor->Tools()->Current() : RuntimeTool::None;
}

void RuntimeSelectionComponent::FindHandles() {
  if (!m_positionHandle) m_positionHandle = SceneObject()->GetComponentInChildren<QvHandles::PositionHandle>(true);
  if (!m_rotationHandle) m_rotationHandle = SceneObject()->GetComponentInChildren<QvHandles::RotationHandle>(true);
  if (!m_scaleHandle) m_scaleHandle = SceneObject()->GetComponentInChildren<QvHandles::ScaleHandle>(true);
  if (!m_rectTool) m_rectTool = SceneObject()->GetComponentInChildren<QvHandles::RectTool>(true);
  for (const HandleSlot& slot : HandleSlots()) {
    QvHandles::BaseHandle* handle = slot.handle;
    // The custom handle is connected by SetCustomHandle; connecting it here too would report its
    // drags twice.
    if (!handle || handle == m_customHandle.Get()) continue;
    if (!handle->Window()) handle->SetWindow(Window());
    handle->SceneObject()->SetActive(true);
    handle->SceneObject()->SetActive(false);
    SubscribeDrag(*handle, m_handleDragConnections);
  }
}

// The list passed in decides how long the connections last: the custom handle has its own, so
// replacing it does not disconnect the built-in handles.
void RuntimeSelectionComponent::SubscribeDrag(QvHandles::BaseHandle& handle,
                                              std::vector<VornEngine::ScopedConnection>& connections) {
  connections.emplace_back(handle.BeforeDrag.Subscribe(
      std::function<void(QvHandles::BaseHandle*)>([this](QvHandles::BaseHandle*) { OnBeforeDrag(); })));
  connections.emplace_back(
      handle.Drop.Subscribe(std::function<void(QvHandles::BaseHandle*)>([this](QvHandles::BaseHandle*) { OnDrop(); })));
}

void RuntimeSelectionComponent::SetCustomHandle(QvHandles::BaseHandle* value) {
  // Setting the same handle again changes nothing, so its drags are not connected a second time.
  if (value == m_customHandle.Get()) return;
  m_customHandleDragConnections.clear();
  m_customHandle = value;
  if (!value) return;
  value->SetWindow(Window());
  // The handle starts hidden and appears only if the custom tool is current and something in the
  // selection can be moved.
  value->SceneObject()->SetActive(false);
  SubscribeDrag(*value, m_customHandleDragConnections);
  if (CurrentTool() == RuntimeTool::Custom) value->SceneObject()->SetActive(GiveHandleTargets(*value));
}

bool RuntimeSelectionComponent::GiveHandleTargets(QvHandles::BaseHandle& handle) const {
  const TransformArray targets = GetHandleTargets();
  // The targets are replaced even by an empty list, so a handle does not hold on to objects that
  // are no longer selected. The callers use the returned answer to decide whether to show the
  // handle.
  handle.SetTargets(QvHandles::TransformArray(targets.begin(), targets.end()));
  return !targets.empty();
}

void RuntimeSelectionComponent::SetIsPositionHandleEnabled(bool value) {
  SetIsHandleEnabled(m_isPositionHandleEnabled, value, m_positionHandle.Get(), RuntimeTool::Move);
}

void RuntimeSelectionComponent::SetIsRotationHandleEnabled(bool value) {
  SetIsHandleEnabled(m_isRotationHandleEnabled, value, m_rotationHandle.Get(), RuntimeTool::Rotate);
}

void RuntimeSelectionComponent::SetIsScaleHandleEnabled(bool value) {
  SetIsHandleEnabled(m_isScaleHandleEnabled, value, m_scaleHandle.Get(), RuntimeTool::Scale);
}

void RuntimeSelectionComponent::SetIsRectToolEnabled(bool value) {
  SetIsHandleEnabled(m_isRectToolEnabled, value, m_rectTool.Get(), RuntimeTool::Rect);
}

void RuntimeSelectionComponent::SetIsHandleEnabled(bool& flag, bool value, QvHandles::BaseHandle* handle,
                                                   RuntimeTool tool) {
  flag = value;
  if (!handle) return;
  const bool shown = value && CurrentTool() == tool;
  // Targets are given before the handle is activated, because the line below shows it only when it
  // has one. Enabling a handle whose tool is not current just stores the flag.
  if (shown) GiveHandleTargets(*handle);
  handle->SceneObject()->SetActive(shown && handle->Target());
}

void RuntimeSelectionComponent::HideHandles() {
  for (const HandleSlot& slot : HandleSlots())
    if (slot.handle) slot.handle->SceneObject()->SetActive(false);
}

void RuntimeSelectionComponent::OnRuntimeToolChanged() {
  IRuntimeSelection* selection = Selection();
  VornEngine::Transform* active = selection ? selection->ActiveTransform() : nullptr;
  const RuntimeTool current = CurrentTool();
  for (const HandleSlot& slot : HandleSlots()) {
    if (!slot.handle) continue;
    // At most the handle of the current tool passes. With Move current and an object active, the
    // position handle is shown if it is enabled, and the rotate, scale, rect and custom handles
    // are hidden.
    if (!active || current != slot.tool || !slot.enabled) {
      slot.handle->SceneObject()->SetActive(false);
      continue;
    }
    // Placed before it is shown, so the handle does not appear for a moment where it was last
    // used.
    slot.handle->Transform()->SetPosition(active->Position());
    slot.handle->SceneObject()->SetActive(GiveHandleTargets(*slot.handle));
  }
}

void RuntimeSelectionComponent::UpdateHandlesState() {
  // Hiding comes first so that the early return below leaves no handle from the previous selection
  // on screen. OnRuntimeToolChanged then brings back the one that fits.
  HideHandles();
  IRuntimeSelection* selection = Selection();
  VornEngine::SceneObject* active = selection ? selection->ActiveGameObject() : nullptr;
  // Handles act on scene objects only, never on a template asset that happens to be selected.
  if (!active || GameObjectExtensions::IsPrefab(active)) return;
  OnRuntimeToolChanged();
}

void RuntimeSelectionComponent::OnBeforeDrag() {
  RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  if (!tools) return;
  // With the grid enabled, unit snapping is on for the length of a drag, and OnDrop puts back what
  // was stored here. If it was off before the drag it is off again afterwards; if it was on it
  // stays on.
  m_wasUnitSnappingEnabled = tools->UnitSnapping();
  if (m_isGridEnabled) tools->SetUnitSnapping(true);
}

void RuntimeSelectionComponent::OnDrop() {
  RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  if (tools && m_isGridEnabled) tools->SetUnitSnapping(m_wasUnitSnappingEnabled);
}

// ---- Notifications ----

void RuntimeSelectionComponent::OnEditorSelectionChanged(const ObjectArray& previous) {
  IQvE* editor = Editor();
  if (!editor) return;
  IRuntimeSelection& selection = *editor->Selection();
  // The event hands over everything that was selected before, so the objects that are still
  // selected are filtered out. If A and B were selected and now B and C are, only A is reported as
  // unselected. B and C are both reported as selected, B once more.
  ObjectArray unselected;
  for (const VornEngine::Ref<VornEngine::Object>& object : previous)
    if (object && !selection.IsSelected(object.Get())) unselected.push_back(object);
  HandleRuntimeSelectionChange(selection, unselected);
  // With an override in place the handles belong to it, so a change of the editor's selection must
  // not move them.
  if (!m_selectionOverride) UpdateHandlesState();
}

void RuntimeSelectionComponent::OnOverrideSelectionChanged(const ObjectArray& previous) {
  if (!m_selectionOverride) return;
  ObjectArray unselected;
  for (const VornEngine::Ref<VornEngine::Object>& object : previous)
    if (object && !m_selectionOverride->IsSelected(object.Get())) unselected.push_back(object);
  HandleRuntimeSelectionChange(*m_selectionOverride, unselected);
  UpdateHandlesState();
}

void RuntimeSelectionComponent::HandleRuntimeSelectionChange(const IRuntimeSelection& selection,
                                                             const ObjectArray& unselected) {
  // With the selection hidden, objects receive neither notification.
  if (!m_isSelectionVisible) return;
  // Unselected objects are told first, so an object that appears on both sides ends up marked as
  // selected.
  for (const VornEngine::Ref<VornEngine::Object>& object : unselected) {
    auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object.Get());
    if (!sceneObject) continue;
    if (auto* exposed = sceneObject->GetComponent<ExposeToEditor>()) exposed->Unselected.Raise(exposed);
  }
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection.GameObjects()) {
    // Static objects and prefabs can be in the selection but are not told that they were selected.
    if (!object || object->IsStatic() || GameObjectExtensions::IsPrefab(object.Get())) continue;
    if (auto* exposed = object->GetComponent<ExposeToEditor>()) exposed->Selected.Raise(exposed);
  }
}

}  // namespace Arbelt::QvCommon
