/*
 * Adds, edits and removes mesh deformers for the selected object, and turns scene clicks and drags
 * into changes of control points. One hidden picker holds the picked point; its selection event
 * and the editor's both lead to UpdateSelectedDeformer, which decides what the settings act on.
 * The mode drives the rest: outside Object mode the active window's selection is switched off and
 * the curves are drawn, and going back to Object mode reverses both. Curve edits run inside
 * RecordStateChange, which keeps state and pick from before and after. Undo callbacks reach scene
 * objects through Ref handles, since these may be gone when a step is replayed.
 */
#include "tools/deformer/MeshDeformerTool.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/ISelectionComponentState.h"
#include "handles/PositionHandle.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "tools/deformer/MeshSubdivider.h"
#include "tools/deformer/Segment.h"
#include "tools/deformer/SplineRenderer.h"

namespace Arbelt::MeshDeformer3 {

using Spline3::ControlPointPicker;
using Spline3::PickResult;
using VornEngine::Ref;

namespace {

using Pick = std::optional<PickResult>;

// Searches the parents as well, so a child object such as a segment's collider resolves to the
// deformer above it.
Deformer* DeformerOf(const VornEngine::SceneObject* object) {
  return object ? object->GetComponentInParent<Deformer>(true) : nullptr;
}

Deformer* DeformerOf(const Pick& pick) { return pick ? dynamic_cast<Deformer*>(pick->GetSpline()) : nullptr; }

// A copy of the mesh under the same name, for the undo history (which alone holds it).
VornEngine::Mesh* NamedCopy(const VornEngine::Mesh& mesh, const std::string& name) {
  VornEngine::Mesh* copy = VornEngine::Object::Instantiate(&mesh);
  copy->SetName(name);
  return copy;
}

// Puts a copy of the stored mesh into the deformer object's holder and collider and rebuilds the deformer. Nothing
// when the object or the stored mesh is gone (a scene unloaded under the history).
bool PutMesh(const Ref<VornEngine::SceneObject>& target, const Ref<VornEngine::Mesh>& stored) {
  VornEngine::SceneObject* object = target.Get();
  const VornEngine::Mesh* mesh = stored.Get();
  auto* holder = object ? object->GetComponent<VornEngine::MeshFilter>() : nullptr;
  // Checked before anything is destroyed, so a failed replay leaves the object as it was.
  if (!holder || !mesh) return false;
  // The holder gets a fresh copy and not the stored mesh itself: the next replay destroys whatever
  // the holder has, and the stored mesh must survive for further undo and redo steps.
  VornEngine::Mesh* copy = NamedCopy(*mesh, mesh->Name());
  VornEngine::Object::Destroy(holder->SharedMesh());
  holder->SetSharedMesh(copy);
  if (auto* collider = object->GetComponent<VornEngine::MeshCollider>()) {
    if (collider->SharedMesh() != copy) VornEngine::Object::Destroy(collider->SharedMesh());
    collider->SetSharedMesh(copy);
  }
  if (Deformer* deformer = object->GetComponent<Deformer>()) deformer->Refresh(true, -1);
  return true;
}

}  // namespace

// ---- Lifecycle ----

void MeshDeformerTool::OnCreate() {
  m_editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  if (m_editor) {
    m_toolChanged = m_editor->Tools()->ToolChanged().Subscribe([this] {
      const QvCommon::RuntimeTool tool = m_editor->Tools()->Current();
      // Choosing no tool or a custom tool ends point editing. Other tools leave the mode alone, so
      // the position handle can be used on the picked point.
      if (tool == QvCommon::RuntimeTool::None || tool == QvCommon::RuntimeTool::Custom) {
        SetMode(MeshDeformerToolMode::Object);
      }
    });
    m_editorSelectionChanged = m_editor->Selection()->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray&) { UpdateSelectedDeformer(); });
  }
  // The interface is a second base, so its address can differ from this. OnDestroy uses the same
  // cast to take out the same pointer.
  QvCommon::IOC::RegisterFallback<IMeshDeformerTool>(static_cast<IMeshDeformerTool*>(this));

  VornEngine::SceneObject* pickerObject = VornEngine::SceneObject::Create("ControlPointPicker");
  pickerObject->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  pickerObject->Transform()->SetParent(Transform(), false);
  // Exposed so that the editor selects it and its position handle moves it; never inspected, and kept out of the
  // hierarchy (whose rules would want the tool's object exposed too).
  pickerObject->SetActive(false);
  auto* exposed = pickerObject->AddComponent<QvCommon::ExposeToEditor>();
  exposed->CanInspect = false;
  exposed->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  pickerObject->SetActive(true);
  m_controlPointPicker = pickerObject->AddComponent<ControlPointPicker>();
  // The deformer is updated before the event is raised, so listeners that read the settings get
  // those of the newly picked curve.
  m_pickerSelectionChanged = m_controlPointPicker->SelectionChanged.Subscribe([this] {
    UpdateSelectedDeformer();
    m_selectionChanged.Raise();
  });
  m_deformerRefreshed = Deformer::Refreshed().Subscribe([this](Deformer* d) { OnDeformerRefreshed(d); });
}

void MeshDeformerTool::OnDestroy() {
  // The connections go first, so that the clean-up below can't call back into a tool that is half
  // taken down.
  m_toolChanged.Reset();
  m_editorSelectionChanged.Reset();
  m_pickerSelectionChanged.Reset();
  m_deformerRefreshed.Reset();
  m_activeWindowChanged.Reset();
  // Has to run while the state reference is still set: SetSelectionSwitches does nothing without
  // it, and selection in the window would stay switched off.
  SetSelectionSwitches(true);
  m_selectionComponentState = {};
  EnableSplineRenderers(false);
  QvCommon::IOC::UnregisterFallback<IMeshDeformerTool>(static_cast<const IMeshDeformerTool*>(this));
}

// ---- Mode and selection switches ----

void MeshDeformerTool::SetMode(MeshDeformerToolMode value) {
  // The early return also stops a loop with the window, whose toggle listener can call SetMode
  // again while it reacts to ModeChanged.
  if (m_mode == value) return;
  // Stored before the calls below, because SetUpSelectionSwitches reads m_mode to decide whether
  // to switch selection off.
  m_mode = value;
  if (value != MeshDeformerToolMode::Object) {
    SetUpSelectionSwitches();
    if (m_editor) {
      m_activeWindowChanged =
          m_editor->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { SetUpSelectionSwitches(); });
    }
    EnableSplineRenderers(true);
  } else {
    SetSelectionSwitches(true);
    m_activeWindowChanged.Reset();
    EnableSplineRenderers(false);
  }
  m_modeChanged.Raise();
}

// Moves the hold on selection to the window that is active now. Going from window A to window B in
// ControlPoint mode first gives A its selection back, then finds B's state and switches that off.
// With no active window nothing is held.
void MeshDeformerTool::SetUpSelectionSwitches() {
  SetSelectionSwitches(true);
  m_selectionComponentState = {};
  QvCommon::RuntimeWindow* window = m_editor ? m_editor->ActiveWindow() : nullptr;
  if (!window) return;
  m_selectionComponentState = QvCommon::InterfaceRef<QvCommon::ISelectionComponentState>(
      window->IOCContainer().Resolve<QvCommon::ISelectionComponentState>());
  if (m_mode != MeshDeformerToolMode::Object) SetSelectionSwitches(false);
}

void MeshDeformerTool::SetSelectionSwitches(bool enabled) {
  QvCommon::ISelectionComponentState* state = m_selectionComponentState.Get();
  if (!state) return;
  const void* caller = this;
  state->CanSelect(caller, enabled);
  state->IsBoxSelectionEnabled(caller, enabled);
  state->CanSelectAll(caller, enabled);
}

// Covers the active scene only, and there only curves that sit on a deformer's own object; other
// splines stay as they are. A deformer added later is not covered until the next call.
void MeshDeformerTool::EnableSplineRenderers(bool enabled) {
  const VornEngine::Scene scene = VornEngine::SceneManager::GetActiveScene();
  if (!scene.IsLoaded()) return;
  const int layer = m_editor ? m_editor->CameraLayerSettings().AllScenesLayer : 0;
  for (VornEngine::SceneObject* root : scene.RootObjects()) {
    for (Spline3::SplineRenderer* renderer : root->GetComponentsInChildren<Spline3::SplineRenderer>(true)) {
      if (!renderer->SceneObject()->GetComponent<Deformer>()) continue;
      if (m_editor) renderer->SetLayer(layer);
      renderer->SetEnabled(enabled);
    }
  }
}

// ---- Selected deformer and settings ----

VornEngine::SceneObject* MeshDeformerTool::ActiveObject() const {
  return m_editor ? m_editor->Selection()->ActiveGameObject() : nullptr;
}

ControlPointPicker* MeshDeformerTool::ActivePicker() const {
  const VornEngine::SceneObject* active = ActiveObject();
  auto* picker = active ? active->GetComponent<ControlPointPicker>() : nullptr;
  return picker && picker->Selection() ? picker : nullptr;
}

// A picked point wins over the active object, because during point editing the active object is
// usually the picker's hidden one. Without a pick on a deformer, the active object and its parents
// are searched, and the result may be null.
void MeshDeformerTool::UpdateSelectedDeformer() {
  const Pick& pick = m_controlPointPicker ? m_controlPointPicker->Selection() : Pick{};
  Deformer* deformer = pick ? DeformerOf(pick->Spline.Get()) : nullptr;
  if (!deformer) deformer = DeformerOf(ActiveObject());
  m_selectedDeformer = deformer;
}

bool MeshDeformerTool::ShowTerminalPoints() const {
  const Deformer* deformer = SelectedDeformer();
  return deformer && deformer->ShowTerminalPoints();
}

void MeshDeformerTool::SetShowTerminalPoints(bool value) {
  if (Deformer* deformer = SelectedDeformer()) {
    deformer->SetShowTerminalPoints(value);
    deformer->Refresh(true, -1);
  }
}

int MeshDeformerTool::PointsPerSegment() const {
  const Deformer* deformer = SelectedDeformer();
  return deformer ? deformer->PointsPerSegment() : 0;
}

void MeshDeformerTool::SetPointsPerSegment(int value) {
  if (Deformer* deformer = SelectedDeformer()) {
    deformer->SetPointsPerSegment(value);
    deformer->Refresh(true, -1);
  }
}

// The value is kept in the tool as well as passed on, so ShowOriginal has an answer even when no
// deformer is selected.
void MeshDeformerTool::SetShowOriginal(bool value) {
  m_showOriginal = value;
  if (Deformer* deformer = SelectedDeformer()) deformer->SetIsOriginalMeshVisible(value);
}

void MeshDeformerTool::OnDeformerRefreshed(Deformer* deformer) {
  // Refreshes of a deformer that isn't the active object are ignored, so rebuilding a curve while
  // its control point is selected doesn't disturb the picker's selection.
  if (!m_editor || !deformer || ActiveObject() != deformer->SceneObject()) return;
  // Selecting again makes the selection outlines follow the new copies.
  QvCommon::IRuntimeSelection* selection = m_editor->Selection();
  VornEngine::Object* active = selection->ActiveObject();
  const QvCommon::ObjectArray objects = selection->Objects();
  selection->Select(nullptr, {});
  selection->Select(active, objects);
}

// ---- Scene input ----

void MeshDeformerTool::SelectControlPoint(const VornEngine::Camera& camera, const VornEngine::Vector2& point) {
  // Tries for a control point first; if none is hit, a ray through the same screen point may
  // select a deformer by one of its segments. Pick and selection change are grouped between
  // BeginRecord and EndRecord.
  ControlPointPicker* picker = m_controlPointPicker.Get();
  QvCommon::ISelectionComponentState* state = m_selectionComponentState.Get();
  if (!m_editor || !picker || !state) return;
  if (const QvCommon::IRuntimeSelectionComponent* component = state->Component();
      component && !component->IsPositionHandleEnabled()) {
    return;
  }
  // A pick on some other kind of spline is not this tool's to change.
  if (picker->Selection() && !DeformerOf(picker->Selection())) return;

  QvCommon::IRuntimeUndo* undo = m_editor->Undo();
  undo->BeginRecord();
  const Pick oldPick = picker->Selection();
  Pick pick = picker->Pick(camera, point);
  // Points of splines without a deformer count as a miss and fall through to the ray cast.
  if (pick && !(pick->Spline && pick->Spline->GetComponent<Deformer>())) pick.reset();
  Ref<VornEngine::SceneObject> selected;
  if (!pick) {
    VornEngine::RaycastHit hit;
    const VornEngine::Collider* collider =
        VornEngine::Physics::Raycast(camera.ScreenPointToRay({point.x, point.y, 0}), hit) ? hit.Collider() : nullptr;
    if (collider && collider->SceneObject()->GetComponent<Segment>()) {
      if (Deformer* deformer = DeformerOf(collider->SceneObject())) {
        selected = deformer->SceneObject();
        m_editor->Selection()->Select(selected.Get(), {Ref<VornEngine::Object>(selected.Get())});
      }
    }
  }
  picker->ApplySelection(pick, true);
  // Read back from the picker rather than taken from pick, so redo restores what the picker really
  // holds.
  const Pick newPick = picker->Selection();
  const Ref<ControlPointPicker> pickerRef = picker;
  QvCommon::IQvE* editor = m_editor;
  const auto replay = [pickerRef, selected, editor](const Pick& value) {
    if (ControlPointPicker* live = pickerRef.Get()) live->SetSelection(value);
    if (VornEngine::SceneObject* object = selected.Get()) {
      editor->Selection()->Select(object, {Ref<VornEngine::Object>(object)});
    }
    return true;
  };
  undo->CreateRecord([replay, newPick](QvCommon::Record&) { return replay(newPick); },
                     [replay, oldPick](QvCommon::Record&) { return replay(oldPick); });
  undo->EndRecord();
}

bool MeshDeformerTool::DragControlPoint(bool extend) {
  ControlPointPicker* picker = m_controlPointPicker.Get();
  // The picker's object has to be the active one, because the position handle moves the selection
  // and the drag would otherwise follow some other object.
  if (!m_editor || !picker || !picker->Selection() || ActiveObject() != picker->SceneObject()) return false;
  const auto* handle = dynamic_cast<const QvHandles::PositionHandle*>(m_editor->Tools()->ActiveTool());
  if (!handle || !handle->IsDragging()) return false;
  if (!extend) {
    picker->Drag(false);
    return true;
  }
  if (!DeformerOf(picker->Selection())) return false;
  RecordStateChange(*picker, [picker] { picker->Drag(true); });
  return true;
}

void MeshDeformerTool::RecordStateChange(ControlPointPicker& picker, const std::function<void()>& edit) {
  Deformer* deformer = DeformerOf(picker.Selection());
  if (!deformer) return;
  const std::shared_ptr<const Spline3::BaseSplineState> oldState = deformer->GetState();
  const Pick oldPick = picker.Selection();
  edit();
  const std::shared_ptr<const Spline3::BaseSplineState> newState = deformer->GetState();
  const Pick newPick = picker.Selection();
  // The edit stands even without an editor; only the undo step is left out.
  if (!m_editor) return;
  // Undo can remove a deformer and redo can add one again, so the record keeps the object and
  // looks the component up on each replay.
  const Ref<VornEngine::SceneObject> target = deformer->SceneObject();
  const Ref<ControlPointPicker> pickerRef = &picker;
  const auto replay = [target, pickerRef](const std::shared_ptr<const Spline3::BaseSplineState>& state,
                                          const Pick& pick) {
    Deformer* live = target ? target->GetComponent<Deformer>() : nullptr;
    if (!live) return false;
    // State first, then pick: the index of a newly appended point, for example, exists only once
    // the curve has its longer state back.
    live->SetState(*state);
    if (ControlPointPicker* p = pickerRef.Get()) p->SetSelection(pick);
    return true;
  };
  m_editor->Undo()->CreateRecord([replay, newState, newPick](QvCommon::Record&) { return replay(newState, newPick); },
                                 [replay, oldState, oldPick](QvCommon::Record&) { return replay(oldState, oldPick); });
}

// ---- Commands ----

bool MeshDeformerTool::CanDeform() const {
  const VornEngine::SceneObject* active = ActiveObject();
  return active && active->GetComponent<VornEngine::MeshFilter>() && !DeformerOf(active);
}

// Two records make up the step: adding the component, and setting its axis. The second has an undo
// that does nothing, since undoing the first takes the component away together with its axis. The
// curves end up hidden here; the window's command follows with SetMode(ControlPoint), which shows
// them.
void MeshDeformerTool::DeformAxis(Axis axis) {
  VornEngine::SceneObject* active = ActiveObject();
  auto* exposed = active ? active->GetComponent<QvCommon::ExposeToEditor>() : nullptr;
  if (exposed && !active->GetComponent<Deformer>()) {
    QvCommon::IRuntimeUndo* undo = m_editor->Undo();
    undo->BeginRecord();
    undo->AddComponent(exposed, typeid(Deformer));
    if (Deformer* deformer = active->GetComponent<Deformer>()) {
      deformer->SetAxis(axis);
      const Ref<Deformer> added = deformer;
      const Ref<MeshDeformerTool> self = this;
      undo->CreateRecord(
          [self, added, axis](QvCommon::Record&) {
            if (Deformer* live = added.Get()) live->SetAxis(axis);
            if (MeshDeformerTool* tool = self.Get()) {
              // A redo can come in another mode than the first run, so the curves are shown or
              // hidden by the mode of that moment.
              tool->EnableSplineRenderers(tool->m_mode == MeshDeformerToolMode::ControlPoint);
              tool->UpdateSelectedDeformer();
            }
            return false;
          },
          [](QvCommon::Record&) { return false; });
    }
    undo->EndRecord();
    UpdateSelectedDeformer();
  }
  EnableSplineRenderers(false);
}

bool MeshDeformerTool::CanSubdivide() const { return DeformerOf(ActiveObject()) != nullptr; }

void MeshDeformerTool::Subdivide() {
  Deformer* deformer = DeformerOf(ActiveObject());
  if (!deformer || !m_editor) return;
  VornEngine::SceneObject* object = deformer->SceneObject();
  auto* holder = object->GetComponent<VornEngine::MeshFilter>();
  VornEngine::Mesh* mesh = holder ? holder->SharedMesh() : nullptr;
  if (!mesh) return;
  // Two separate meshes are kept for the history, the subdivided one and a copy of the old one.
  // The holder gets its own copy of the first, so PutMesh can destroy the holder's mesh without
  // touching either.
  const Ref<VornEngine::Mesh> newMesh = MeshSubdivider::Subdivide(*mesh, 2);
  newMesh->SetName(mesh->Name());
  const Ref<VornEngine::Mesh> oldMesh = NamedCopy(*mesh, mesh->Name());
  holder->SetSharedMesh(nullptr);
  holder->SetSharedMesh(NamedCopy(*newMesh, mesh->Name()));
  if (auto* collider = object->GetComponent<VornEngine::MeshCollider>()) {
    collider->SetSharedMesh(nullptr);
    collider->SetSharedMesh(holder->SharedMesh());
  }
  deformer->Refresh(true, -1);
  const Ref<VornEngine::SceneObject> target = object;
  // The two stored meshes belong to this record alone, so its third callback destroys them.
  m_editor->Undo()->CreateRecord([target, newMesh](QvCommon::Record&) { return PutMesh(target, newMesh); },
                                 [target, oldMesh](QvCommon::Record&) { return PutMesh(target, oldMesh); },
                                 [newMesh, oldMesh](QvCommon::Record&) {
                                   VornEngine::Object::Destroy(newMesh.Get());
                                   VornEngine::Object::Destroy(oldMesh.Get());
                                 });
}

// Only the two lowest and the two highest indexes allow the curve to grow. With 3 segments the
// indexes 0, 1, 4 and 5 pass while 2 and 3 don't; with 1 segment 0 to 3 all pass.
bool MeshDeformerTool::CanAppend() const {
  const ControlPointPicker* picker = ActivePicker();
  const Spline3::BaseSpline* spline = picker ? picker->Selection()->GetSpline() : nullptr;
  if (!spline) return false;
  const int index = picker->Selection()->Index;
  const int segments = spline->SegmentsCount();
  return index == 0 || index == 1 || index == segments + 1 || index == segments + 2;
}

void MeshDeformerTool::Append() {
  ControlPointPicker* picker = ActivePicker();
  if (!picker) return;
  // The picked end decides the side: index 0 or 1 calls Prepend, anything else calls Append. The
  // index isn't checked against CanAppend here, so callers ask that first.
  RecordStateChange(*picker, [picker] {
    const int index = picker->Selection()->Index;
    if (index == 0 || index == 1) {
      picker->Prepend();
    } else {
      picker->Append();
    }
  });
}

// One segment has to remain, so a curve with 2 segments can lose one and a curve with 1 can't. A
// negative index is not a real point.
bool MeshDeformerTool::CanRemove() const {
  const ControlPointPicker* picker = ActivePicker();
  const Spline3::BaseSpline* spline = picker ? picker->Selection()->GetSpline() : nullptr;
  return spline && spline->SegmentsCount() > 1 && picker->Selection()->Index >= 0;
}

void MeshDeformerTool::Remove() {
  if (ControlPointPicker* picker = ActivePicker()) RecordStateChange(*picker, [picker] { picker->Remove(); });
}

bool MeshDeformerTool::CanDestroy() const {
  const VornEngine::SceneObject* active = ActiveObject();
  return active && active->GetComponent<VornEngine::MeshFilter>() && active->GetComponent<VornEngine::MeshCollider>() &&
         DeformerOf(active);
}

// Replaces the active object with a copy that has no deformer instead of taking the component off,
// so the change is one creation and one deletion within a single undo step.
void MeshDeformerTool::Destroy() {
  VornEngine::SceneObject* active = ActiveObject();
  if (!active || !m_editor) return;
  VornEngine::SceneObject* duplicate = VornEngine::Object::Instantiate(active, active->Transform()->Parent(), false);
  duplicate->SetName(active->Name());
  // Its curve and copies go with it and its own mesh shows again: the duplicate carries the undeformed mesh.
  if (Deformer* deformer = duplicate->GetComponent<Deformer>()) VornEngine::Object::DestroyImmediate(deformer);
  QvCommon::IRuntimeUndo* undo = m_editor->Undo();
  undo->BeginRecord();
  m_editor->RegisterCreatedObjects({duplicate}, true);
  m_editor->Delete({active});
  undo->EndRecord();
}

}  // namespace Arbelt::MeshDeformer3
