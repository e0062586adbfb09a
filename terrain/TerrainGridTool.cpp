/*
 * Puts a grid of handles over the terrain of the editor's selected object and turns their vertical
 * moves into terrain changes. Both a new terrain and a switch of the active flag go through
 * Deactivate and then Activate, which finds or makes the grid state on the terrain, builds the
 * handles and connects the events. A handle's local position goes through UpdateTerrain into that
 * state, and RecordState pairs the heights and the state from before and after a change into one
 * undo record. The spacings, the counts and the interpolation arrays are derived from the state,
 * so they are rebuilt whenever it is replaced. Undo by other tools is noticed through the terrain
 * data's events and handled once at the end of the frame.
 */
#include "terrain/TerrainGridTool.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "handles/PositionHandle.h"
#include "inspector/ICustomSelectionComponent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainGridHandle.h"

namespace Arbelt::QvTerrain {

using QvCommon::IOC;

namespace {

// Args is deduced from the event alone, because a lambda would not match a std::function parameter
// during deduction. The result has to be stored: subscriptions here are ended by dropping their
// connections.
template <class... Args, class F>
VornEngine::ScopedConnection Listen(VornEngine::Event<Args...>& event, F handler) {
  return VornEngine::ScopedConnection(event.Subscribe(std::function<void(Args...)>(std::move(handler))));
}

// A null object or one that is not a scene object gives false, so callers can pass selection
// entries unchecked.
bool IsGridHandle(const VornEngine::Object* object) {
  const auto* sceneObject = dynamic_cast<const VornEngine::SceneObject*>(object);
  return sceneObject && sceneObject->GetComponent<TerrainGridHandle>();
}

bool AllFinite(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Spacings and sizes are used as divisors, so zero is refused along with negative, infinite and
// NaN values.
bool IsSpacing(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

// ---- Lifecycle ----

void TerrainGridTool::OnEditorExist() {
  QvCommon::EditorExtension::OnEditorExist();
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Handles");
  root->Transform()->SetParent(Transform(), false);
  m_handlesRoot = root;
  m_terrainHandlesSelection = QvCommon::InterfaceRef(IOC::Resolve<DaRevadi::ICustomSelectionComponent>());
  IOC::RegisterFallback<ITerrainGridTool>(this);
  // Lets OnCleanup take back the registration only if this method got as far as making it.
  m_fallbackRegistered = true;
  QvCommon::IRuntimeSelection* selection = Editor() ? Editor()->Selection() : nullptr;
  // Without an editor selection the tool is still registered, and its terrain can still be given
  // through SetTerrain.
  if (!selection) return;
  const auto follow = [this, selection] {
    VornEngine::SceneObject* active = selection->ActiveGameObject();
    SetTerrain(active ? active->GetComponent<VornEngine::Terrain>() : nullptr);
  };
  // Run once by hand, since the event reports later changes only and would miss a terrain that is
  // already selected. An active object without a Terrain passes null, which detaches the tool.
  follow();
  m_editorSelectionChanged =
      Listen(selection->SelectionChanged(), [follow](const QvCommon::ObjectArray&) { follow(); });
}

void TerrainGridTool::OnCleanup() {
  // Dropped first, so that no selection change can set a terrain and activate the tool again
  // during the teardown.
  m_editorSelectionChanged = {};
  Deactivate();
  m_isActive = false;
  if (m_fallbackRegistered) IOC::UnregisterFallback<ITerrainGridTool>(this);
  m_fallbackRegistered = false;
  QvCommon::EditorExtension::OnCleanup();
}

VornEngine::TerrainData* TerrainGridTool::TerrainData() const {
  VornEngine::Terrain* terrain = m_terrain.Get();
  return terrain ? terrain->TerrainData() : nullptr;
}

// The old terrain is deactivated while m_terrain still points to it. The state is cleared because
// it belongs to the old terrain; Activate finds the new one's, and an inactive tool stays without
// a state until Activate or Refresh.
void TerrainGridTool::SetTerrain(VornEngine::Terrain* terrain) {
  if (terrain == m_terrain.Get()) return;
  Deactivate();
  m_terrain = terrain;
  m_state = nullptr;
  if (m_isActive) Activate();
}

void TerrainGridTool::SetIsActive(bool value) {
  if (value == m_isActive) return;
  Deactivate();
  // Set even when Activate then returns early for lack of a usable terrain, so that a later
  // SetTerrain with a usable one completes the activation.
  m_isActive = value;
  if (value) Activate();
}

void TerrainGridTool::SetEnableZTest(bool value) {
  // Stored before the terrain check, because CreateHandles applies the value to the handles it
  // makes later.
  m_enableZTest = value;
  if (!m_terrain) return;
  for (auto& [key, handle] : m_keyToHandle)
    if (TerrainGridHandle* live = handle.Get()) live->SetZTest(value);
}

void TerrainGridTool::SetSelectObjectsMode(bool value) {
  if (value == m_selectObjectsMode) return;
  m_selectObjectsMode = value;
  // The same selection holds grid handles in one mode and scene objects in the other, so it must
  // not carry over. The handles are hidden while objects are being chosen.
  ClearHandleSelection();
  if (VornEngine::SceneObject* root = m_handlesRoot.Get()) root->SetActive(!value);
}

void TerrainGridTool::Activate() {
  VornEngine::Terrain* terrain = m_terrain.Get();
  // Returns before anything is connected. A side with fewer than two samples has no interval to
  // interpolate over.
  if (!terrain || !TerrainData() || Resolution() < 2) return;
  m_cutoutMaskRenderer = QvCommon::InterfaceRef(IOC::Resolve<ITerrainCutoutMaskRenderer>());
  if (ITerrainCutoutMaskRenderer* renderer = m_cutoutMaskRenderer.Get(); renderer && Editor())
    renderer->SetObjectImageLayer(Editor()->CameraLayerSettings().ResourcePreviewLayer);

  if (DaRevadi::ICustomSelectionComponent* handles = m_terrainHandlesSelection.Get()) {
    // Cleared before the listeners are attached, so that this does not call
    // OnHandleSelectionChanged. Enabling comes last for the opposite reason: an event raised by it
    // finds the listeners in place.
    ClearHandleSelection();
    if (QvCommon::IRuntimeSelection* selection = handles->Selection())
      m_selectionConnections.push_back(
          Listen(selection->SelectionChanged(), [this](const QvCommon::ObjectArray&) { OnHandleSelectionChanged(); }));
    m_selectionConnections.push_back(Listen(
        handles->CreateCustomHandle(), [this](QvCommon::IRuntimeSelectionComponent* c) { OnCreateCustomHandle(c); }));
    m_selectionConnections.push_back(Listen(
        handles->DestroyCustomHandle(), [this](QvCommon::IRuntimeSelectionComponent* c) { OnDestroyCustomHandle(c); }));
    handles->SetEnabled(true);
  }

  TerrainToolState* state = terrain->SceneObject()->GetComponent<TerrainToolState>();
  m_state = state;
  // There are three cases: no state gets a new flat grid, a state that does not fit is laid out
  // again, and one that fits keeps its offsets and only hands its spacings to the tool.
  if (!state) {
    m_state = state = terrain->SceneObject()->AddComponent<TerrainToolState>();
    LayOutNewGrid(*state);
  } else if (!StateFitsTerrain(*state)) {
    MendState(*state);
  } else {
    TakeSpacingsFromState();
  }
  InitAdditiveAndInterpolatedHeights();
  // The handles' root is a child of this object, so with the terrain's transform copied here the
  // handle positions can be written in the terrain's own local axes.
  Transform()->SetPosition(terrain->Transform()->Position());
  Transform()->SetRotation(terrain->Transform()->Rotation());
  Transform()->SetLocalScale(terrain->Transform()->LocalScale());
  CreateHandles();

  // Each before and completed pair brackets a single undo or redo; the terrain data's events are
  // listened to only in between.
  if (QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr) {
    m_undoConnections.push_back(Listen(undo->BeforeUndo(), [this] { OnBeforeExternalUndo(); }));
    m_undoConnections.push_back(Listen(undo->BeforeRedo(), [this] { OnBeforeExternalUndo(); }));
    m_undoConnections.push_back(Listen(undo->UndoCompleted(), [this] { OnExternalUndoCompleted(); }));
    m_undoConnections.push_back(Listen(undo->RedoCompleted(), [this] { OnExternalUndoCompleted(); }));
  }
}

// Every step copes with having nothing to take down, so this also runs ahead of an activation and
// on a tool that never got past Activate's first check.
void TerrainGridTool::Deactivate() {
  // Comes before the windows are removed, since it reaches the position handles through m_windows
  // to give them their undo back.
  EndDrag();
  // These connections exist only after Activate enabled the selection, so a selection this tool
  // did not enable is not disabled here. They are dropped after the clearing, which lets the
  // handles still lose their selected look.
  if (!m_selectionConnections.empty()) {
    ClearHandleSelection();
    if (DaRevadi::ICustomSelectionComponent* handles = m_terrainHandlesSelection.Get()) handles->SetEnabled(false);
    m_selectionConnections.clear();
  }
  // Takes the windows left after the selection was disabled. OnDestroyCustomHandle is disconnected
  // by now, so it cannot change the list during the loop.
  while (!m_windows.empty()) {
    DestroyWindow(*m_windows.back());
    m_windows.pop_back();
  }
  DestroyHandles();
  m_undoConnections.clear();
  m_externalUndoConnections.clear();
  // A routine still waiting for the end of the frame would otherwise rebuild the state after the
  // tool was switched off.
  if (m_pendingExternalUndo.IsRunning()) StopRoutine(m_pendingExternalUndo);
  m_pendingExternalUndo = {};
}

// A drag cut short by deactivation or by its window going never reaches Drop: its handles get their undo back and
// the snapshot it took is dropped.
void TerrainGridTool::EndDrag() {
  m_isDragging = false;
  m_oldHeightmap.reset();
  m_oldState.reset();
  // The window that began the drag is not stored, so the position handles of all windows are
  // reset.
  for (const auto& window : m_windows)
    if (QvHandles::PositionHandle* handle = window->handle.Get()) handle->EnableUndo = true;
}

// ---- Layout ----

void TerrainGridTool::LayOutNewGrid(TerrainToolState& state) {
  // The lower bound of 2 cells gives at least 3 handles a side, so the divisions by count - 1
  // below cannot hit zero: a 12-unit side gets max(1.2, 2) + 1 = 3 handles, 6 units apart.
  const VornEngine::Vector3 size = TerrainData()->Size();
  // The +1 before rounding, halves to even (the default rounding mode): 25 gives 4, 35 gives 4, 400 gives 41.
  const float xCount = std::nearbyint(std::max(size.x / 10, 2.0f) + 1);
  const float zCount = std::nearbyint(std::max(size.z / 10, 2.0f) + 1);
  state.XSize = size.x;
  state.ZSize = size.z;
  // The spacing is fitted to the rounded count, so the last handle lands on the terrain's edge: 25
  // units with 4 handles give 25 / 3, about 8.33, and 400 units with 41 give 10.
  state.XSpacing = size.x / (xCount - 1);
  state.ZSpacing = size.z / (zCount - 1);
  const int res = Resolution();
  // Zero offsets leave the terrain as it is, so the surface found now serves as the base. Grid has
  // one value per handle, HeightMap one per terrain sample.
  state.Grid = std::vector<float>(static_cast<std::size_t>(xCount * zCount), 0.0f);
  state.HeightMap = std::vector<float>(static_cast<std::size_t>(res) * res, 0.0f);
  state.SetCutoutTexture(MaskOf({}));
  m_xCount = xCount;
  m_zCount = zCount;
  m_xSpacing = state.XSpacing;
  m_zSpacing = state.ZSpacing;
}

void TerrainGridTool::TakeSpacingsFromState() {
  const TerrainToolState* state = m_state.Get();
  if (!state) return;
  m_xSpacing = state->XSpacing;
  m_zSpacing = state->ZSpacing;
  // The counts keep their fraction and are floored where handles are counted: 400 units at a
  // spacing of 30 give 14.33, hence 14 handles.
  m_xCount = state->XSize / state->XSpacing + 1;
  m_zCount = state->ZSize / state->ZSpacing + 1;
}

bool TerrainGridTool::StateFitsTerrain(const TerrainToolState& state) const {
  // Checked first, because the sizes are divided by the spacings below.
  if (!IsSpacing(state.XSpacing) || !IsSpacing(state.ZSpacing) || !IsSpacing(state.XSize) || !IsSpacing(state.ZSize))
    return false;
  const int res = Resolution();
  // Has to floor as CreateHandles does. A square terrain of 400 units at spacing 30 has 14 handles
  // a side, so Grid must hold 196 values. The sizes are compared before the slower scan for values
  // that are not finite.
  const double handles = std::floor(state.XSize / state.XSpacing + 1) * std::floor(state.ZSize / state.ZSpacing + 1);
  return state.HeightMap && state.HeightMap->size() == static_cast<std::size_t>(res) * res && state.Grid &&
         static_cast<double>(state.Grid->size()) == handles && AllFinite(*state.HeightMap) && AllFinite(*state.Grid);
}

// A state saved for another resolution or size, or damaged, would be read past its arrays.
void TerrainGridTool::MendState(TerrainToolState& state) {
  VornEngine::Debug::LogWarning(
      "The terrain's grid tool state does not fit its heightmap resolution or size; a new flat grid is laid out over "
      "the current surface");
  LayOutNewGrid(state);
}

// ---- Handles ----

TerrainGridHandle* TerrainGridTool::GridHandle(int key) const {
  // Null stands both for a key that is not in the map and for a handle whose object is gone.
  const auto found = m_keyToHandle.find(key);
  return found == m_keyToHandle.end() ? nullptr : found->second.Get();
}

int TerrainGridTool::Key(const VornEngine::SceneObject* object) const {
  // Valid keys start at 0, so -1 marks a null object or one that this tool did not create.
  if (!object) return -1;
  const auto found = m_handleToKey.find(object->InstanceId());
  return found == m_handleToKey.end() ? -1 : found->second;
}

// Needs a state and terrain data, which both callers check beforehand. It changes only the handle,
// not the grid or the terrain.
void TerrainGridTool::PlaceHandle(TerrainGridHandle& handle, int x, int z, int key) const {
  const TerrainToolState& state = *m_state;
  const VornEngine::TerrainData& data = *TerrainData();
  const VornEngine::Vector3 s = SampleSpacing();
  const int last = data.HeightmapResolution() - 1;
  // The cast picks the sample at or before the handle: with handles 10 apart and samples 0.5
  // apart, x = 3 reads sample 60. The clamp keeps an edge handle inside the heightmap if rounding
  // pushes it past the end.
  const int c = std::clamp(static_cast<int>(state.XSpacing * x / s.x), 0, last);
  const int r = std::clamp(static_cast<int>(state.ZSpacing * z / s.z), 0, last);
  const float offset = state.Grid && static_cast<std::size_t>(key) < state.Grid->size() ? (*state.Grid)[key] : 0.0f;
  // The sampled height already contains the offset, so it is taken out again to get the base. A
  // height of 0.3 with an offset of 0.1 and a vertical scale of 600 gives 180 - 60 = 120, and the
  // handle sits at local y 60.
  handle.SetTerrainHeight(data.GetHeight(c, r) * s.y - offset * s.y);
  handle.SetLocalPostion({state.XSpacing * x, offset * s.y, state.ZSpacing * z});
}

void TerrainGridTool::CreateHandles() {
  // The old handles go before the checks, so an early return leaves no handles rather than
  // outdated ones.
  DestroyHandles();
  TerrainGridHandle* prefab = m_handlePrefab.Get();
  VornEngine::SceneObject* root = m_handlesRoot.Get();
  if (!prefab || !root || !m_state || !TerrainData()) return;
  const int X = static_cast<int>(std::floor(m_xCount));
  const int Z = static_cast<int>(std::floor(m_zCount));
  const std::size_t count = m_state->Grid ? m_state->Grid->size() : 0;
  m_handleToKey.reserve(count);
  m_keyToHandle.reserve(count);
  // The copies start out inactive like the template, so their locks, z test and position are set
  // before SetActive(true) below.
  prefab->SceneObject()->SetActive(false);
  for (int x = 0; x < X; ++x)
    for (int z = 0; z < Z; ++z) {
      // Keys run along X first and are also the indices into Grid: with X = 41, the handle at x =
      // 3, z = 2 has key 3 + 41 * 2 = 85.
      const int key = x + X * z;
      TerrainGridHandle* handle = VornEngine::Object::Instantiate(prefab, root->Transform());
      VornEngine::SceneObject* object = handle->SceneObject();
      auto* locks = object->AddComponent<QvCommon::LockAxes>();
      // Everything but the Y position is locked, because a key stands for a fixed X and Z place in
      // the grid.
      locks->PositionX = locks->PositionZ = true;
      locks->RotationX = locks->RotationY = locks->RotationZ = locks->RotationFree = locks->RotationScreen = true;
      locks->ScaleX = locks->ScaleY = locks->ScaleZ = true;
      handle->SetZTest(m_enableZTest);
      // Hidden only: the position handles refuse to move objects flagged as not saved.
      object->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
      PlaceHandle(*handle, x, z, key);
      object->SetName("h " + std::to_string(x) + "," + std::to_string(z));
      object->SetActive(true);
      m_handleToKey[object->InstanceId()] = key;
      m_keyToHandle[key] = handle;
    }
}

void TerrainGridTool::UpdateHandlePositions() {
  if (!m_state || !TerrainData()) return;
  const int X = static_cast<int>(std::floor(m_xCount));
  // X is the divisor that turns a key back into its place: with X = 41, key 85 gives 85 % 41 = 3
  // and 85 / 41 = 2. This holds only while m_xCount is the one the handles were created with.
  if (X <= 0) return;
  for (auto& [key, handle] : m_keyToHandle)
    if (TerrainGridHandle* live = handle.Get()) PlaceHandle(*live, key % X, key / X, key);
}

// Destroys immediately, so the old handles do not share the scene with the ones CreateHandles may
// make next. The selected keys and the hovered handle go too, as they refer to this set.
void TerrainGridTool::DestroyHandles() {
  for (auto& [key, handle] : m_keyToHandle)
    if (TerrainGridHandle* live = handle.Get()) VornEngine::Object::DestroyImmediate(live->SceneObject());
  m_handleToKey.clear();
  m_keyToHandle.clear();
  m_selectedHandles.reset();
  m_pointerOverHandle = nullptr;
}

void TerrainGridTool::ClearHandleSelection() {
  DaRevadi::ICustomSelectionComponent* handles = m_terrainHandlesSelection.Get();
  if (QvCommon::IRuntimeSelection* selection = handles ? handles->Selection() : nullptr)
    selection->SetActiveObject(nullptr);
}

void TerrainGridTool::OnHandleSelectionChanged() {
  DaRevadi::ICustomSelectionComponent* handles = m_terrainHandlesSelection.Get();
  QvCommon::IRuntimeSelection* selection = handles ? handles->Selection() : nullptr;
  // Handles that left the selection lose their look first; with no selection at all, every handle
  // does.
  for (auto& [key, handle] : m_keyToHandle)
    if (TerrainGridHandle* live = handle.Get(); live && (!selection || !selection->IsSelected(live->SceneObject())))
      live->SetIsSelected(false);
  m_selectedHandles.reset();
  if (!selection) return;
  std::vector<int> keys;
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects()) {
    TerrainGridHandle* handle = object ? object->GetComponent<TerrainGridHandle>() : nullptr;
    if (!handle) continue;
    handle->SetIsSelected(true);
    if (const int key = Key(object.Get()); key >= 0) keys.push_back(key);
  }
  // The optional is never left holding an empty list, so has_value() alone tells OnBeforeDrag that
  // there is a handle to move.
  if (!keys.empty()) m_selectedHandles = std::move(keys);
}

// ---- The position handles of the scene windows ----

void TerrainGridTool::OnCreateCustomHandle(QvCommon::IRuntimeSelectionComponent* component) {
  QvHandles::PositionHandle* prefab = m_positionHandlePrefab.Get();
  // A component that already has a custom handle keeps it, so a repeated event adds no second
  // window.
  if (!component || component->CustomHandle() || !prefab) return;
  prefab->SceneObject()->SetActive(false);
  QvHandles::PositionHandle* handle = VornEngine::Object::Instantiate(prefab, Transform());
  handle->SceneObject()->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  component->SetCustomHandle(handle);
  auto window = std::make_unique<Window>();
  // The component is kept as a raw pointer, so this reference is what tells DestroyWindow whether
  // it is still alive. If the cast fails it stays null, and the component is then left alone.
  window->owner = dynamic_cast<VornEngine::Object*>(component);
  window->component = component;
  window->handle = handle;
  window->connections.push_back(Listen(component->Filtering(), [this](QvCommon::RuntimeSelectionFilteringArgs& args) {
    // With the z test on, the hits stay as they are. With it off, everything but grid handles is
    // removed, so that a handle behind the surface can be picked through it.
    if (m_enableZTest || m_selectObjectsMode) return;
    std::vector<VornEngine::RaycastHit>& hits = args.Hits();
    // Goes backwards, so that an erase does not shift the entries still to be visited.
    for (std::size_t i = hits.size(); i-- > 0;) {
      VornEngine::Collider* collider = hits[i].Collider();
      if (!collider || !IsGridHandle(collider->SceneObject()))
        hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }));
  window->connections.push_back(
      Listen(component->SelectionChanging(), [this](QvCommon::RuntimeSelectionChangingArgs& args) {
        // Outside select-objects mode only grid handles may enter this selection; in that mode
        // scene objects must get through for CutHoles.
        if (m_selectObjectsMode) return;
        QvCommon::ObjectArray& selected = args.Selected();
        for (std::size_t i = selected.size(); i-- > 0;)
          if (!IsGridHandle(selected[i].Get())) selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(i));
      }));
  window->connections.push_back(Listen(handle->BeforeDrag, [this](QvHandles::BaseHandle* h) { OnBeforeDrag(h); }));
  window->connections.push_back(Listen(handle->Drop, [this](QvHandles::BaseHandle* h) { OnDrop(h); }));
  m_windows.push_back(std::move(window));
}

void TerrainGridTool::OnDestroyCustomHandle(QvCommon::IRuntimeSelectionComponent* component) {
  const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                  [component](const auto& window) { return window->component == component; });
  if (found == m_windows.end()) return;
  DestroyWindow(**found);
  m_windows.erase(found);
}

void TerrainGridTool::DestroyWindow(Window& window) {
  // Disconnected first, so that clearing the selection below does not come back into this tool
  // through the window's listeners.
  window.connections.clear();
  QvHandles::PositionHandle* handle = window.handle.Get();
  if (handle && m_isDragging) EndDrag();
  if (window.owner.Get()) {
    window.component->SetSelection(nullptr);
    // Takes back only the handle made for this window; one that was put in its place by other code
    // stays.
    if (window.component->CustomHandle() == handle) window.component->SetCustomHandle(nullptr);
  }
  if (handle) {
    handle->EnableUndo = true;
    VornEngine::Object::Destroy(handle->SceneObject());
  }
}

void TerrainGridTool::OnBeforeDrag(QvHandles::BaseHandle* handle) {
  // A drag counts only when grid handles are selected; otherwise the position handle keeps its own
  // undo and OnDrop returns at once.
  m_isDragging = m_selectedHandles.has_value();
  if (!m_isDragging || !handle) return;
  // The position handle's own undo is switched off, so that the drag leaves just the record made
  // by RecordState. The snapshots are taken now because OnLateUpdate may change the terrain while
  // the drag is running.
  handle->EnableUndo = false;
  m_oldHeightmap = FullHeightmap();
  if (m_state) m_oldState = m_state->Save();
}

void TerrainGridTool::OnDrop(QvHandles::BaseHandle* handle) {
  // Also covers a drop that arrives after EndDrag has already closed the drag.
  if (!m_isDragging) return;
  m_isDragging = false;
  if (m_selectedHandles) UpdateSelectedAndRecord();
  if (handle) handle->EnableUndo = true;
}

void TerrainGridTool::UpdateSelectedAndRecord() {
  if (!m_selectedHandles || !m_state) return;
  // When several handles are dragged together, this is where their moves first reach the terrain;
  // OnLateUpdate follows a single one only.
  for (const int key : *m_selectedHandles)
    if (TerrainGridHandle* handle = GridHandle(key)) UpdateTerrain(key, handle->GetLocalPosition());
  std::vector<float> oldHeightmap = m_oldHeightmap ? std::move(*m_oldHeightmap) : FullHeightmap();
  TerrainToolState::Record oldState = m_oldState ? std::move(*m_oldState) : m_state->Save();
  RecordState(std::move(oldHeightmap), std::move(oldState));
}

void TerrainGridTool::RefreshCustomHandles() {
  for (const auto& window : m_windows)
    if (QvHandles::PositionHandle* handle = window->handle.Get()) handle->Refresh();
}

// ---- Commands ----

void TerrainGridTool::ResetPosition() {
  const VornEngine::TerrainData* data = TerrainData();
  if (!m_selectedHandles || !data || !m_state) return;
  const VornEngine::Vector3 s = SampleSpacing();
  const int last = data->HeightmapResolution() - 1;
  // Loops over a copy, so that a selection change on the way cannot invalidate the iteration.
  for (const int key : std::vector<int>(*m_selectedHandles)) {
    TerrainGridHandle* handle = GridHandle(key);
    if (!handle) {
      VornEngine::Debug::LogWarning("Handle " + std::to_string(key) + " was not found");
      continue;
    }
    const VornEngine::Vector3 lp = handle->GetLocalPosition();
    const int c = std::clamp(static_cast<int>(lp.x / s.x), 0, last);
    const int r = std::clamp(static_cast<int>(lp.z / s.z), 0, last);
    // PlaceHandle splits the sampled height into base and offset; here all of it becomes the
    // handle's terrain height and the offset becomes 0, so 120 + 60 turns into 180 + 0.
    // UpdateTerrain then writes the zero into the grid.
    handle->SetTerrainHeight(data->GetHeight(c, r) * s.y);
    handle->SetLocalPostion({lp.x, 0, lp.z});
    UpdateTerrain(key, {lp.x, 0, lp.z});
  }
  // The grid handles were moved by code and not by a drag, so the windows' position handles have
  // to catch up.
  RefreshCustomHandles();
}

void TerrainGridTool::CutHoles() {
  DaRevadi::ICustomSelectionComponent* handles = m_terrainHandlesSelection.Get();
  QvCommon::IRuntimeSelection* selection = handles ? handles->Selection() : nullptr;
  if (!selection || !m_state || !TerrainData()) return;
  std::vector<VornEngine::SceneObject*> objects;
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
    if (object) objects.push_back(object.Get());
  // An empty selection leaves the present mask alone; ClearHoles is the way to a blank one.
  if (objects.empty()) return;
  // Both snapshots must be taken before the mask is applied, as they are the undo side of the
  // record.
  std::vector<float> oldHeightmap = FullHeightmap();
  TerrainToolState::Record oldState = m_state->Save();
  CreateAndApplyCutoutTexture(std::move(objects));
  RecordState(std::move(oldHeightmap), std::move(oldState));
}

void TerrainGridTool::ClearHoles() {
  if (m_state && TerrainData()) CreateAndApplyCutoutTexture({});
}

// ---- Undo ----

namespace {

// One grid step: the heights and the state before or after. Replayed on a terrain that lost its data it restores
// the state alone and says so; it still counts as done, so the history moves on past it.
struct GridSnapshot {
  std::optional<std::vector<float>> heights;
  TerrainToolState::Record state;
};

}  // namespace

void TerrainGridTool::RecordState(std::vector<float> oldHeightmap, TerrainToolState::Record oldState) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  TerrainToolState* state = m_state.Get();
  if (!terrain || !state) return;
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  // Shared, so that copies of the record's callbacks do not copy the arrays: a heightmap of 513 by
  // 513 samples is 263,169 floats.
  auto now = std::make_shared<const GridSnapshot>(GridSnapshot{FullHeightmap(), state->Save()});
  auto old = std::make_shared<const GridSnapshot>(GridSnapshot{std::move(oldHeightmap), std::move(oldState)});
  // The drag's snapshots are used up here, even when there is no undo history to record into.
  m_oldHeightmap.reset();
  m_oldState.reset();
  QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (!undo) return;
  // Holds references and not raw pointers, because a record can outlive the tool, the terrain or
  // the state; each is looked up again on replay.
  const auto step = [tool = VornEngine::Ref<TerrainGridTool>(this),
                     target = VornEngine::Ref<VornEngine::Terrain>(terrain),
                     owner = VornEngine::Ref<TerrainToolState>(state)](std::shared_ptr<const GridSnapshot> snapshot) {
    return [=](QvCommon::Record&) {
      TerrainGridTool* self = tool.Get();
      // Makes OnTerrainDataEvent ignore the changes made by this replay, which would otherwise be
      // treated as another tool's edit.
      if (self) self->m_isInternalUndoRedo = true;
      VornEngine::Terrain* t = target.Get();
      VornEngine::TerrainData* data = t ? t->TerrainData() : nullptr;
      const int res = data ? data->HeightmapResolution() : 0;
      // The heights fit only the resolution they were taken at, so a heightmap resized since then
      // is not written to.
      if (data && snapshot->heights && snapshot->heights->size() == static_cast<std::size_t>(res) * res) {
        TerrainDataExt::SetHeights(*t, 0, 0, res, *snapshot->heights);
        TerrainDataExt::TerrainColliderWithoutHoles(*t);
      } else {
        VornEngine::Debug::LogWarning(
            "The terrain of this grid edit has no terrain data of its size any more; its heights are not restored");
      }
      if (TerrainToolState* s = owner.Get()) s->Load(snapshot->state);
      // Heights and state are both back by now, and the rebuild reads both. It is skipped when the
      // tool has moved on to another terrain; the data is restored all the same.
      if (self && self->m_terrain.Get() == t && self->m_state.Get() == owner.Get()) self->RebuildAfterStateChange();
      if (self) self->m_isInternalUndoRedo = false;
      return true;
    };
  };
  // The redo step comes first, then the undo step.
  undo->CreateRecord(step(now), step(old));
}

// Moves the existing handles and so keeps their selection; changes to the number of handles go
// through CreateHandles instead.
void TerrainGridTool::RebuildAfterStateChange() {
  UpdateHandlePositions();
  InitAdditiveAndInterpolatedHeights();
}

// Returns true only when the grid was laid out again. That happens when the tool's spacings, the
// terrain's size or its resolution no longer agree with the state; the check on the spacings keeps
// them from being zero divisors.
bool TerrainGridTool::Refresh(std::function<void()> redo, std::function<void()> undo) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  VornEngine::TerrainData* data = TerrainData();
  // The current terrain's own state: the last activated terrain's would lay the grid out on the wrong terrain.
  TerrainToolState* state = terrain ? terrain->SceneObject()->GetComponent<TerrainToolState>() : nullptr;
  if (!state || !state->HeightMap || !data) return false;
  if (!IsSpacing(m_xSpacing) || !IsSpacing(m_zSpacing)) {
    VornEngine::Debug::LogWarning("The grid spacing must be a positive number; the grid is left as it is");
    return false;
  }
  const int res = data->HeightmapResolution();
  const VornEngine::Vector3 size = data->Size();
  const double handles = std::floor(state->ZSize / m_zSpacing + 1) * std::floor(state->XSize / m_xSpacing + 1);
  if (state->HeightMap->size() == static_cast<std::size_t>(res) * res && state->Grid &&
      static_cast<double>(state->Grid->size()) == handles && state->ZSize == size.z && state->XSize == size.x)
    return false;

  m_state = state;
  ClearHandleSelection();
  // Saved before the first write below, since this record is what undo loads.
  TerrainToolState::Record oldState = state->Save();
  state->ZSize = size.z;
  state->XSize = size.x;
  m_zCount = size.z / m_zSpacing + 1;
  m_xCount = size.x / m_xSpacing + 1;
  state->Grid = std::vector<float>(
      static_cast<std::size_t>(std::floor(m_xCount)) * static_cast<std::size_t>(std::floor(m_zCount)), 0.0f);
  state->HeightMap = std::vector<float>(static_cast<std::size_t>(res) * res, 0.0f);
  state->SetCutoutTexture(MaskOf({}));
  // The fraction in the count keeps the requested spacing: 400 units at 30 give a count of 14.33
  // and 400 / 13.33 = 30, with 14 handles ending at 390. LayOutNewGrid stretches the spacing to
  // the edge instead.
  state->ZSpacing = size.z / (m_zCount - 1);
  state->XSpacing = size.x / (m_xCount - 1);
  InitAdditiveAndInterpolatedHeights();
  // An inactive tool changes just the state and its derived arrays; the handles come with the next
  // activation.
  if (m_isActive) CreateHandles();

  QvCommon::IRuntimeUndo* history = Editor() ? Editor()->Undo() : nullptr;
  if (!history) return true;
  const auto step = [tool = VornEngine::Ref<TerrainGridTool>(this), owner = VornEngine::Ref<TerrainToolState>(state)](
                        std::function<void()> action, TerrainToolState::Record snapshot) {
    return [=](QvCommon::Record&) {
      TerrainGridTool* self = tool.Get();
      if (self) self->m_isInternalUndoRedo = true;
      // The caller's action runs before the state is loaded, so spacings it sets on this tool are
      // replaced by the recorded ones when the tool still uses that state.
      if (action) action();
      TerrainToolState* s = owner.Get();
      if (s) s->Load(snapshot);
      if (self && s && self->m_state.Get() == s) {
        self->ClearHandleSelection();
        // Has to come before CreateHandles, which takes the number of handles from these counts.
        self->TakeSpacingsFromState();
        self->InitAdditiveAndInterpolatedHeights();
        if (self->m_isActive) self->CreateHandles();
      }
      if (self) self->m_isInternalUndoRedo = false;
      return true;
    };
  };
  // These records carry the state alone, whereas those of RecordState hold the heights as well.
  history->CreateRecord(step(std::move(redo), state->Save()), step(std::move(undo), std::move(oldState)));
  return true;
}

// ---- Other tools' undo and redo ----

void TerrainGridTool::OnBeforeExternalUndo() {
  // Clearing first prevents double subscriptions if an undo begins without the previous one having
  // reported its end. Listening only during an undo or redo keeps ordinary edits from being taken
  // for one.
  m_externalUndoConnections.clear();
  const auto onEvent = [this](VornEngine::Terrain& terrain) { OnTerrainDataEvent(terrain); };
  for (TerrainDataExt::Event* event : {&TerrainDataExt::TerrainDataChanged(), &TerrainDataExt::HeightsChanged(),
                                       &TerrainDataExt::HolesChanged(), &TerrainDataExt::SizeChanged()})
    m_externalUndoConnections.push_back(VornEngine::ScopedConnection(event->Subscribe(onEvent)));
}

void TerrainGridTool::OnExternalUndoCompleted() { m_externalUndoConnections.clear(); }

void TerrainGridTool::OnTerrainDataEvent(VornEngine::Terrain& terrain) {
  // One undo may raise several events, so a routine that is already waiting stands for all of
  // them. This tool's own replays and other terrains are left out.
  if (m_isInternalUndoRedo || &terrain != m_terrain.Get() || m_pendingExternalUndo.IsRunning()) return;
  m_pendingExternalUndo = StartRoutine(HandleExternalUndoRedo());
}

VornEngine::Routine TerrainGridTool::HandleExternalUndoRedo() {
  // Waits until the frame's changes are complete, so the grid is rebuilt once from the final
  // heights. The state is looked up only after the wait, as it may have gone in the meantime.
  co_yield VornEngine::WaitForEndOfFrame{};
  ClearHandleSelection();
  VornEngine::Debug::Log("Handling external undo redo");
  TerrainToolState* state = m_state.Get();
  if (!state || !TerrainData()) co_return;
  // The undone edit may have changed the resolution, in which case the arrays no longer fit and a
  // flat grid replaces them.
  if (StateFitsTerrain(*state))
    TakeSpacingsFromState();
  else
    MendState(*state);
  InitAdditiveAndInterpolatedHeights();
  if (m_isActive) CreateHandles();
}

// ---- Every frame ----

void TerrainGridTool::OnLateUpdate() {
  VornEngine::Terrain* terrain = m_terrain.Get();
  if (!m_isActive || !terrain || !m_state) return;
  VornEngine::Transform* own = Transform();
  const VornEngine::Transform* target = terrain->Transform();
  // The terrain can be moved while the tool is active. Comparing first avoids writing the
  // transform in frames where nothing has changed.
  if (!(own->Position() == target->Position()) || !(own->Rotation() == target->Rotation()) ||
      !(own->LocalScale() == target->LocalScale())) {
    own->SetPosition(target->Position());
    own->SetRotation(target->Rotation());
    own->SetLocalScale(target->LocalScale());
  }
  UpdatePointerOver();
  // A single dragged handle reshapes the terrain live. With several selected the update waits for
  // the drop, which spares interpolating around each of them in every frame.
  if (m_isDragging && m_selectedHandles && m_selectedHandles->size() == 1) {
    const int key = m_selectedHandles->front();
    if (TerrainGridHandle* handle = GridHandle(key)) UpdateTerrain(key, handle->GetLocalPosition());
  }
}

void TerrainGridTool::UpdatePointerOver() {
  QvCommon::IQvE* editor = Editor();
  QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
  QvCommon::Pointer* pointer =
      window && window->WindowType() == QvCommon::RuntimeWindowType::Scene ? window->Pointer() : nullptr;
  if (!pointer) return;
  VornEngine::RaycastHit hit;
  if (!VornEngine::Physics::Raycast(pointer->Ray(), hit)) return;
  VornEngine::Collider* collider = hit.Collider();
  // Null when the ray meets something other than a grid handle, which then takes the hover mark
  // off the previous one.
  TerrainGridHandle* over = collider ? collider->SceneObject()->GetComponent<TerrainGridHandle>() : nullptr;
  if (TerrainGridHandle* previous = m_pointerOverHandle.Get(); previous && previous != over)
    previous->SetIsPointerOver(false);
  if (over) over->SetIsPointerOver(true);
  m_pointerOverHandle = over;
}

}  // namespace Arbelt::QvTerrain
