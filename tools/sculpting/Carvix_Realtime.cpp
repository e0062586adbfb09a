/*
 * Turns pointer rays and stroke calls into sculpt passes over one model at a time. The frame
 * update casts the ray and fills the brush record `sid`; a stroke step then opens or continues a
 * stroke and passes that record to the worker, or runs the pass on the spot. Custom sculpting
 * skips the ray and brings its own record, but joins the same stroke path. The record's stroke
 * flag is shared with the worker, so it is set before a step is passed on and cleared before the
 * stroke's end work. The whole-model commands stand apart from strokes and change the locked
 * target directly, taking its lock to write the working data.
 */
#include "tools/sculpting/Carvix_Realtime.h"

#include <algorithm>
#include <vector>

#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "handles/FormatN2.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "tools/sculpting/AlternativeNormals.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/Carvix_Thread.h"
#include "tools/sculpting/FormatTenths.h"
#include "tools/sculpting/GeometryModification.h"
#include "tools/sculpting/HCFilterSmoothing.h"
#include "tools/sculpting/LaplacianFilterSmoothing.h"
#include "tools/sculpting/SculptStatus.h"
#include "tools/sculpting/VertexSubdivision.h"

namespace Carvix {

using Arbelt::QvCommon::Tapwell;
using Arbelt::QvCommon::Toast;
using VornEngine::Vector3;

namespace {

void Error(const VornEngine::Component* sender, const std::string& message) {
  Carvix_Debug::Debug(sender, message, Carvix_Debug::DebugType::Error);
}

// Whether a control lies under the pointer that moves the brush (the first finger while one touches, else the
// mouse). The editor's scene window is itself a UI rectangle that takes rays, so that the editor knows the pointer
// is over the view: a topmost hit on a window's own rectangle is the 3D view, not a control.
bool PointerOverUI() {
  auto* events = VornEngine::UI::EventSystem::Current();
  // Without an event system no control can be hit, so the brush is not held back.
  if (!events) return false;
  VornEngine::UI::PointerEventData pointer(events);
  pointer.SetPosition({Tapwell::mousePosition.x, Tapwell::mousePosition.y});
  std::vector<VornEngine::UI::RaycastResult> hits;
  events->RaycastAll(pointer, hits);
  return !hits.empty() && hits.front().sceneObject &&
         !hits.front().sceneObject->GetComponent<Arbelt::QvCommon::RuntimeWindow>();
}

// Takes the model's world placement as plain values at the moment of the call; both the ray and
// the custom path store it in the record before a pass.
TransformModelData PlacementOf(const Carvix_Model& model) {
  const VornEngine::Transform* t = model.Transform();
  return {t->Position(), t->Rotation(), t->LossyScale()};
}

}  // namespace

Carvix_Realtime::Carvix_Realtime() = default;

Carvix_Realtime::~Carvix_Realtime() = default;

// ---- Set-up ----

void Carvix_Realtime::OnCreate() {
  // With the automatic set-up off, nothing is prepared until CXR_Setup is called.
  if (VornEngine::Application::IsPlaying() && autoSetupRealtimeSculpting) SetupSculpting();
}

void Carvix_Realtime::CXR_Setup(VornEngine::Camera* camera, VornEngine::SceneObject* brush, bool multithreading,
                                bool custom) {
  if (!VornEngine::Application::IsPlaying()) {
    Carvix_Debug::Debug(this, "Carvix_Realtime can be set up at runtime only!", Carvix_Debug::DebugType::Information);
    return;
  }
  // A fresh record drops every brush setting made so far, so radius, intensity, brush state and
  // the like have to be set after this call.
  sid = std::make_shared<SculptingInputData>();
  mainCamera = camera;
  targetBrush = brush;
  useMultithreading = multithreading;
  customSculpting = custom;
  SetupSculpting();
}

// Logs the problem and switches the component off, so a half-configured brush never gets to cast
// its ray.
void Carvix_Realtime::SetupError(const std::string& message) {
  Error(this, message);
  SetEnabled(false);
}

void Carvix_Realtime::SetupSculpting() {
  // Custom strokes bring their own hit data, so they need neither cursor, camera nor controller,
  // and no watchdog is started for them.
  if (customSculpting) {
    EnsureWorker();
    return;
  }
  if (!targetBrush) return SetupError("Target brush object is missing. Please assign target brush field");
  targetBrushRenderer = targetBrush;
  if (targetHeightmapBrush) {
    VornEngine::Transform* preview = targetHeightmapBrush->Transform();
    preview->SetParent(targetBrush->Transform(), false);
    preview->SetLocalPosition(Vector3::zero);
    preview->SetLocalRotation(VornEngine::Quaternion::identity);
    // The cursor is scaled to the brush diameter, so half of it gives the preview a scale equal to
    // the radius: radius 2 makes the cursor 4 and the preview 2.
    preview->SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  if (targetPlatform == TargetPlatform::VR && !mainController) {
    return SetupError("Target controller object is missing. Please assign target controller field");
  }
  if (targetPlatform != TargetPlatform::VR && !mainCamera) {
    return SetupError("Main camera object is missing. Please assign main camera field");
  }
  if (lockedSculpting && !lockedModelTarget) {
    return SetupError(
        "Model target object is missing. Please assign model target field to work with 'locked sculpting' feature");
  }
  EnsureWorker();
  StartRoutine(Watchdog());
}

// Creates the worker if there is none and asks it to check its thread in either case. The
// multithreading choice is written only to a worker created here; an existing one keeps its own.
void Carvix_Realtime::EnsureWorker() {
  if (!Carvix_Thread::Instance) {
    // Made inactive, so that the worker knows whether to use a thread before it first asks for one.
    auto* object = VornEngine::SceneObject::Create("SCULPTING_THREAD");
    object->SetActive(false);
    object->AddComponent<Carvix_Thread>()->useMultithreading = useMultithreading;
    object->SetActive(true);
  }
  Carvix_Thread::Instance->CX_CheckThread(true, 0.1f, false);
}

// Looks after the worker until the first stroke is seen running: it waits half a second, then
// checks once a second. A missing worker is created again; once a record with its stroke flag set
// turns up, the thread is started if needed and the routine ends for good.
VornEngine::Routine Carvix_Realtime::Watchdog() {
  co_yield VornEngine::WaitForSeconds{0.5f};
  while (true) {
    if (!Carvix_Thread::Instance) {
      EnsureWorker();
    } else if (const auto& record = Carvix_Thread::Instance->sculptingInputData; record && record->KeepRefreshing()) {
      // A live thread is left alone: restarting it would stop a held stroke.
      if (!Carvix_Thread::Instance->HasThread()) Carvix_Thread::Instance->CX_CheckThread(true, 0.1f, false);
      co_return;
    }
    co_yield VornEngine::WaitForSeconds{1.0f};
  }
}

// ---- Per frame ----

void Carvix_Realtime::OnUpdate() {
  const float progress = SculptStatus::threadProgress;
  // A long operation counts as running only once it has reported some progress. Until it is done
  // no ray is cast, so the brush can't move to another model meanwhile.
  const bool inProgress = !SculptStatus::threadDone && progress > 0.0f;
  if (!inProgress && !customSculpting) CXR_ProcessRaycast();
  threadOperationInProgress = inProgress;
  if (threadOperationProgress && threadOperationProgress->Enabled() != inProgress) {
    threadOperationProgress->SetEnabled(inProgress);
  }
  if (inProgress) {
    if (threadOperationProgress) {
      threadOperationProgress->SetText(threadOperationProgressMessage + FormatTenths(progress * 100.0f) + "%");
    }
    threadWasInOperation = true;
  } else if (threadWasInOperation) {
    // Cleared before the routine starts, so that one operation is finished once and not again on
    // each following frame.
    threadWasInOperation = false;
    StartRoutine(FinishOperation());
  }
}

VornEngine::Routine Carvix_Realtime::FinishOperation() {
  // One more pass goes out while the stroke flag is still as the operation left it; only then is
  // the flag cleared.
  CXR_PassDataIntern();
  sid->SetKeepRefreshing(false);
  VornEngine::Ref<Carvix_Model> model = sid->modelInput;
  if (!model) co_return;
  co_yield VornEngine::WaitForEndOfFrame{};
  // Checked again because the model may have been destroyed while the routine waited for the
  // frame's end.
  if (!model) co_return;
  // The mesh and collider show the operation now; the write-back is left to the stroke's end.
  model->RefreshVertices();
  model->RecalculateBounds();
  model->RecalculateNormals(false);
  // Fewer than three vertices can't form a triangle, so such a mesh is not given to the collider.
  if (model->meshCollider && model->meshFilter && model->meshFilter->SharedMesh() &&
      model->meshFilter->SharedMesh()->VertexCount() >= 3) {
    model->meshCollider->SetSharedMesh(model->meshFilter->SharedMesh());
  }
}

// A stroke held while the component is switched off still gets its end work; without an open
// stroke this only resets the flags.
void Carvix_Realtime::OnDisable() { EndStroke(); }

// ---- Brush ray ----

Vector3 Carvix_Realtime::PointerOrigin() const {
  if (targetPlatform == TargetPlatform::VR && mainController) {
    const VornEngine::Transform* c = mainController->Transform();
    return c->Position() + c->Forward();
  }
  return {Tapwell::mousePosition.x, Tapwell::mousePosition.y, 0};
}

void Carvix_Realtime::PlaceCursor(const Vector3& point, const Vector3& normal) {
  if (!targetBrush) return;
  targetBrush->Transform()->SetPosition(point);
  // The cursor's local -z points along the normal.
  targetBrush->Transform()->SetRotation(VornEngine::Quaternion::LookRotation(-normal));
}

void Carvix_Realtime::CXR_ProcessRaycast() {
  // During a grab the ray is skipped, so the model, hit point and normal stay those of the moment
  // the grab began, even when the pointer has left the surface.
  if (!alreadyGrabbing) {
    VornEngine::Ray ray;
    if (targetPlatform == TargetPlatform::VR) {
      if (!mainController) return;
      ray = {mainController->Transform()->Position(), mainController->Transform()->Forward()};
    } else {
      if (!mainCamera) return;
      ray = raycastFromCursor ? mainCamera->ScreenPointToRay(Tapwell::mousePosition)
                              : VornEngine::Ray{mainCamera->Transform()->Position(), mainCamera->Transform()->Forward()};
    }
    if (targetBrush) {
      // The record holds a radius while the object's scale is its full width: radius 0.3 gives a
      // scale of 0.6.
      const float diameter = 2.0f * sid->radius;
      targetBrush->Transform()->SetLocalScale({diameter, diameter, diameter});
    }
    // A control under the pointer counts as a miss, which also ends a stroke in progress.
    if (!ignoreUI && PointerOverUI()) return CXR_RefreshBrushData(false);
    VornEngine::RaycastHit hit;
    // Only the controller ray is limited by `rayDistance`; a camera ray reaches any distance.
    const float length = targetPlatform == TargetPlatform::VR ? rayDistance : VornEngine::Mathf::Infinity;
    if (!VornEngine::Physics::Raycast(ray, hit, length, allowedLayers) || !hit.Collider()) {
      CXR_RefreshBrushData(false);
    } else {
      VornEngine::SceneObject* object = hit.Collider()->SceneObject();
      // An empty tag lets objects of every tag through.
      if (!allowedTag.empty() && !object->CompareTag(allowedTag)) return CXR_RefreshBrushData(false);
      auto* model = object->GetComponent<Carvix_Model>();
      if (!model) {
        CXR_RefreshBrushData(false);
      } else if (lockedSculpting && model != lockedModelTarget.Get()) {
        return CXR_RefreshBrushData(false);
      } else {
        CXR_RefreshBrushData(true);
        PlaceCursor(hit.Point(), hit.Normal());
        sid->modelInput = model;
        sid->worldPoint = hit.Point();
        sid->normalVector = hit.Normal();
        // Taken anew on each hit, so a model that moves or turns between frames is sculpted at its
        // present placement.
        sid->modelTransformData = PlacementOf(*model);
        if (targetHeightmapBrush) sid->brushWorldEuler = targetHeightmapBrush->Transform()->EulerAngles();
        AdditionalParams& p = *sid->addParams;
        // The direction is read from the object here, on the main thread, and put in the record as
        // a plain vector.
        if (p.sculptType == SculptType::CustomObjectForwardDirection && p.customDirObj) {
          p.customDirObjVec = p.customDirObj->Transform()->Forward();
        }
      }
    }
  }
  AdditionalParams& p = *sid->addParams;
  // The stroke flag tells a held press from mere hovering. A miss above has already cleared it, so
  // a grab can only begin on a model.
  if (p.brushState == BrushState::Grab && sid->KeepRefreshing() && sid->modelInput) {
    alreadyGrabbing = true;
    PlaceCursor(sid->worldPoint, sid->normalVector);
    if (targetPlatform == TargetPlatform::VR) {
      // World units are scaled up here, while the other branch works in screen pixels: a
      // controller move of 0.05 units gives a length of 20.
      p.grabDirection = (PointerOrigin() - p.grabOrigin) * 400.0f;
    } else if (mainCamera) {
      // The screen offset is turned into the camera's frame: a drag from (100, 100) to (130, 100)
      // gives (30, 0, 0), which points to the camera's right.
      p.grabDirection = mainCamera->Transform()->Rotation() *
                        Vector3(Tapwell::mousePosition.x - p.grabOrigin.x, Tapwell::mousePosition.y - p.grabOrigin.y, 0);
    }
    if (Carvix_Thread::Instance) {
      // The grab passes the record on every frame by itself, since its direction changes with the
      // pointer while the hit point stays.
      sid->SetKeepRefreshing(true);
      Carvix_Thread::Instance->CX_PassData(sid);
    }
  }
}

// ---- Strokes ----

void Carvix_Realtime::CXR_OnProcessSculpting() {
  if (!sid->modelInput) return;
  if (!casting && !alreadyGrabbing) return CXR_OnStopSculpting(false);
  if (!Carvix_Thread::Instance) return Error(this, "Carvix_Thread is missing!");
  // Recorded once per stroke and ahead of its first pass, so that undo goes back to the shape
  // before the press. The grab origin is taken at the same moment, which makes the first grab
  // offset start from zero.
  if (!historyRecorded) {
    historyRecorded = true;
    sid->modelInput->RecordHistory(false, false);
    sid->addParams->grabOrigin = PointerOrigin();
  }
  BeginStrokeStep();
}

// Shared by pointer and custom strokes. The first step remembers the model, so the end work goes
// to the one the stroke began on, and raises the stroke count, by which the worker can tell a new
// press from a held one.
void Carvix_Realtime::BeginStrokeStep() {
  sid->SetKeepRefreshing(true);
  sid->autoCloseSeams = tryAutoCloseSeams;
  const bool opened = !m_openStroke;
  if (opened) {
    m_openStroke = sid->modelInput;
    ++sid->stroke;
  }
  // A heightmap stroke stamps once, however many frames it is held.
  if (useMultithreading || opened || sid->addParams->brushState != BrushState::Heightmap) CXR_PassDataIntern();
}

// Takes one of two routes. With multithreading the record is only handed over and the call returns
// at once; otherwise the pass runs here, and the mesh shows its result before the call returns.
// Without a worker instance neither happens.
void Carvix_Realtime::CXR_PassDataIntern() {
  if (!Carvix_Thread::Instance) return;
  if (useMultithreading) {
    Carvix_Thread::Instance->CX_PassData(sid);
    return;
  }
  Carvix_Thread::CX_ProcessVertices(*sid);
  if (Carvix_Model* model = sid->modelInput.Get()) {
    // Vertices go first, because bounds and normals are worked out from them.
    model->RefreshVertices();
    model->RecalculateBounds();
    model->RecalculateNormals(false);
  }
}

void Carvix_Realtime::CXR_OnStopSculpting(bool overrideCasting) {
  // A plain stop does nothing while the brush is off the model; `overrideCasting` forces the end
  // in that state as well.
  if (!casting && !overrideCasting) return;
  EndStroke();
  if (customSculpting) casting = false;
  // This reaches EndStroke a second time, which then finds no open stroke and repeats nothing. The
  // stroke flag is clear by now, so no extra pass goes out either.
  CXR_RefreshBrushData(false);
}

void Carvix_Realtime::EndStroke() {
  // The reference is taken over and cleared before any work, which is what makes the end work run
  // once: a further call finds null and stops after resetting the flags.
  VornEngine::Ref<Carvix_Model> model = m_openStroke;
  m_openStroke = nullptr;
  sid->SetKeepRefreshing(false);
  historyRecorded = false;
  alreadyGrabbing = false;
  if (!model) return;
  // Taking the model's lock waits for a pass that may still run; none starts once the flag is clear.
  model->RefreshVertices();
  model->RecalculateBounds();
  model->RecalculateNormals(false);
  model->RefreshMeshCollider();
  // Asked again so that a model gone during the calls above is not touched below.
  if (!model) return;
  if (model->alternativeNormalsRecalculation) {
    std::lock_guard lock(model->State()->mutex);
    ModelData* working = model->State()->working.get();
    // The alternative normals are worked out only for large models: 9,999 normals are left alone,
    // 10,000 are recalculated. The lock covers both reading the arrays and storing the result, so
    // no pass that takes it can change the vertices in between.
    if (working && working->m_normals.size() >= 10000) {
      working->m_normals = AlternativeNormals::RecalculateNormals(
          {working->m_vertices, working->m_triangles, working->m_normals}, model->normalsAngle);
    }
  }
  if (Carvix_Thread::Instance) Carvix_Thread::Instance->CX_RecordGlobalHistory(model.Get());
}

// Receives the ray's verdict for the frame. True only marks the brush as over a model and shows
// the cursor; false also closes whatever stroke was running.
void Carvix_Realtime::CXR_RefreshBrushData(bool status) {
  casting = status;
  if (targetBrushRenderer) {
    // After a radius or intensity change the cursor stays visible off the model too, so that the
    // new size or strength can be seen.
    const bool shown = status || showCursorOnce;
    if (targetBrushRenderer->ActiveSelf() != shown) targetBrushRenderer->SetActive(shown);
  }
  if (!status && sid->KeepRefreshing()) {
    historyRecorded = false;
    alreadyGrabbing = false;
    // Cleared before the record is passed on, so the last hand-over of the stroke already carries
    // the ended state.
    sid->SetKeepRefreshing(false);
    CXR_PassDataIntern();
  }
  // The brush leaving the model ends the stroke: a later stop would find nothing to end.
  if (!status) EndStroke();
  // The forced cursor lasts as long as the toast that announced the change.
  if (!Toast::ToastShown()) showCursorOnce = false;
}

// ---- Custom sculpting ----

namespace {

// A new default record on the model at the hit.
std::shared_ptr<SculptingInputData> CustomRecord(Carvix_Model* targetModel, Vector3 worldPoint, Vector3 worldNormal,
                                                 float radius, float intensity) {
  auto record = std::make_shared<SculptingInputData>();
  record->modelInput = targetModel;
  record->worldPoint = worldPoint;
  record->normalVector = worldNormal;
  // Settings not given here stay at the record's defaults; nothing is taken over from the toolbar.
  record->radius = radius;
  record->intensity = intensity;
  return record;
}

}  // namespace

void Carvix_Realtime::CXR_OnCustomSculpting(Carvix_Model* targetModel, Vector3 worldPoint, Vector3 worldNormal,
                                            bool raiseBrush, float radius, float intensity, bool recordToHistory) {
  if (!Carvix_Thread::Instance) return Error(this, "Carvix_Thread doesn't exist in the current scene!");
  auto record = CustomRecord(targetModel, worldPoint, worldNormal, radius, intensity);
  record->addParams->brushState = raiseBrush ? BrushState::Raise : BrushState::Lower;
  CXR_OnCustomSculpting(std::move(record), recordToHistory);
}

void Carvix_Realtime::CXR_OnCustomSculpting(Carvix_Model* targetModel, Vector3 worldPoint, Vector3 worldNormal,
                                            Vector3 worldEuler, Carvix_HeightmapBrushSrc* hbs, float yRotation,
                                            float radius, float intensity, bool recordToHistory) {
  if (!Carvix_Thread::Instance) return Error(this, "Carvix_Thread doesn't exist in the current scene!");
  auto record = CustomRecord(targetModel, worldPoint, worldNormal, radius, intensity);
  AdditionalParams& p = *record->addParams;
  p.brushState = BrushState::Heightmap;
  p.heightmapBrush = hbs;
  p.heightmapYRotationOffset = yRotation;
  // Only an angle of exactly 0 selects the horizontal brush; 15 degrees, for example, turns it
  // off.
  p.heightmapHorizontalBrush = yRotation == 0.0f;
  // The caller supplies the orientation that the ray path reads from the preview object.
  record->brushWorldEuler = worldEuler;
  CXR_OnCustomSculpting(std::move(record), recordToHistory);
}

void Carvix_Realtime::CXR_OnCustomSculpting(std::shared_ptr<SculptingInputData> sidData, bool recordToHistory) {
  if (!Carvix_Thread::Instance) return Error(this, "Carvix_Thread doesn't exist in the current scene!");
  if (!sidData) return;
  // A new record goes on with the stroke of the one it replaces: the worker may still run on a snapshot sharing the
  // old stroke flag, which the stroke's end must clear, and a fresh count would read as the heightmap stroke that
  // stamped already, so that no later press stamped again.
  sidData->keepRefreshing = sid->keepRefreshing;
  sidData->stroke = sid->stroke;
  // From here on the toolbar setters write to this record, and its settings replace the former
  // ones. Passing the current record again is fine: the two lines above then change nothing.
  sid = std::move(sidData);
  RunCustomStroke(recordToHistory);
}

void Carvix_Realtime::RunCustomStroke(bool recordToHistory) {
  // Stands in for the ray hit, so that a later plain stop is accepted.
  casting = true;
  Carvix_Model* model = sid->modelInput.Get();
  if (!model) return;
  sid->autoCloseSeams = tryAutoCloseSeams;
  // No ray has filled in the placement on this path, so it is taken here on each step.
  sid->modelTransformData = PlacementOf(*model);
  if (recordToHistory && !historyRecorded) {
    historyRecorded = true;
    model->RecordHistory(false, false);
  }
  BeginStrokeStep();
}

// ---- Whole-model commands ----

Carvix_Model* Carvix_Realtime::CommandTarget(const char* missing) {
  if (!lockedModelTarget) {
    Error(this, missing);
    return nullptr;
  }
  return lockedModelTarget.Get();
}

bool Carvix_Realtime::SeamSearchRefuses(Carvix_Model& target) {
  if (!target.SeamSearchActive()) return false;
  Carvix_Debug::Debug(&target, "You can't process this action. Seams generation is in progress...",
                      Carvix_Debug::DebugType::Information);
  return true;
}

void Carvix_Realtime::CXR_OnRestoreTarget() {
  // Unlike the other commands, restoring needs locked sculpting to be on, and a missing target is
  // passed over without an error.
  if (!lockedSculpting || !lockedModelTarget || SeamSearchRefuses(*lockedModelTarget)) return;
  lockedModelTarget->RestoreOriginalMesh();
}

void Carvix_Realtime::CXR_SubdivideTarget() {
  Carvix_Model* target = CommandTarget("Locked model target is missing. Subdivision will be terminated");
  if (!target || SeamSearchRefuses(*target)) return;
  target->RecordHistory(true, false);
  if (target->meshFilter && target->meshFilter->SharedMesh()) {
    VertexSubdivision::Subdivide(*target->meshFilter->SharedMesh());
  }
  // The subdivision changed the mesh itself and not the model's working data, so the model is
  // registered on the new mesh before it is refreshed.
  target->RegisterModel(false);
  target->RefreshEntireMesh(true);
}

void Carvix_Realtime::CXR_SmoothTarget() {
  Carvix_Model* target = CommandTarget("Locked model target is missing. Smooth function will be terminated");
  if (!target || SeamSearchRefuses(*target)) return;
  target->RecordHistory(true, false);
  // The seam closing below takes its model from the record, so the record must point at the target
  // first.
  sid->modelInput = target;
  {
    // The block ends the lock before the seam closing and the refresh, so neither is called while
    // it is held.
    std::lock_guard lock(target->State()->mutex);
    ModelData* working = target->State()->working.get();
    if (working) {
      working->m_vertices =
          working->m_vertices.size() >= 2001
              ? LaplacianFilterSmoothing::LaplacianFilter(working->m_vertices, working->m_triangles, 1.5f)
              : HCFilterSmoothing::HCFilter(working->m_vertices, working->m_triangles, 0.5f);
    }
  }
  if (Carvix_Thread::Instance) Carvix_Thread::CX_CloseSeams(*sid);
  target->RefreshEntireMesh(true);
}

void Carvix_Realtime::CXR_FlipTarget() {
  Carvix_Model* target = CommandTarget("Locked model target is missing. Flip function will be terminated");
  if (!target || SeamSearchRefuses(*target)) return;
  target->RecordHistory(true, false);
  const VornEngine::Mesh* mesh = target->meshFilter ? target->meshFilter->SharedMesh() : nullptr;
  if (mesh) {
    // The flipped list is worked out from the mesh before locking, so the lock is held only for
    // moving it into the working data.
    std::vector<int> flipped = GeometryModification::FlipMesh(mesh->Triangles());
    std::lock_guard lock(target->State()->mutex);
    if (target->State()->working) target->State()->working->m_triangles = std::move(flipped);
  }
  target->RefreshEntireMesh(true);
}

void Carvix_Realtime::CXR_TryCloseSeamsTarget(float v) {
  Carvix_Model* target = CommandTarget("Locked model target is missing. TryCloseSeams function will be terminated");
  if (!target) return;
  target->RecordHistory(true, false);
  const VornEngine::Mesh* mesh = target->meshFilter ? target->meshFilter->SharedMesh() : nullptr;
  if (mesh) {
    // Starts from the vertices the mesh shows and replaces the whole working list with the result;
    // the refresh then brings it to the mesh.
    std::vector<Vector3> closed = GeometryModification::TryCloseSeams(mesh->Vertices(), v, false);
    std::lock_guard lock(target->State()->mutex);
    if (target->State()->working) target->State()->working->m_vertices = std::move(closed);
  }
  target->RefreshEntireMesh(true);
}

void Carvix_Realtime::CXR_OnUndo() {
  if (!Carvix_Thread::Instance) return;
  // Unlocked, undo follows the worker's list, where strokes on different models stand together;
  // locked, it steps back through the target's own history and leaves other models alone.
  if (!lockedSculpting) {
    Carvix_Thread::Instance->CX_UndoGlobalHistory();
  } else if (lockedModelTarget) {
    lockedModelTarget->UndoHistory();
  }
}

// ---- Setters ----

void Carvix_Realtime::CXR_ChangeRadius(float v) {
  Toast::ShowToast("Radius: " + Arbelt::QvHandles::FormatN2(v));
  // Works together with the toast above: CXR_RefreshBrushData drops the flag on the first call
  // that finds no toast shown.
  showCursorOnce = true;
  sid->radius = v;
}

void Carvix_Realtime::CXR_ChangeRadius_Add(float addVal) { sid->radius += addVal; }

// Stops at zero: 0.3 less 0.5 gives 0, not a negative radius.
void Carvix_Realtime::CXR_ChangeRadius_Sub(float subVal) { sid->radius = std::max(0.0f, sid->radius - subVal); }

void Carvix_Realtime::CXR_ChangeIntensity(float v) {
  Toast::ShowToast("Power: " + Arbelt::QvHandles::FormatN2(v));
  showCursorOnce = true;
  sid->intensity = v;
  // The tint depends on the intensity, so it is updated after the new value is stored.
  SetBrush();
}

void Carvix_Realtime::CXR_ChangeIntensity_Add(float addVal) { sid->intensity += addVal; }

void Carvix_Realtime::CXR_ChangeIntensity_Sub(float subVal) {
  sid->intensity = std::max(0.0f, sid->intensity - subVal);
}

void Carvix_Realtime::CXR_ChangePressure(float v) {
  // An unchanged pressure leaves early and spares the tint update.
  if (v == sid->pressure) return;
  sid->pressure = v;
  SetBrush();
}

void Carvix_Realtime::CXR_ChangeBrushState(int v) {
  // The number is the enum's own value, as in the other setters that take an int, so callers must
  // keep to the enum's numbering.
  sid->addParams->brushState = static_cast<BrushState>(v);
  if (targetHeightmapBrush) targetHeightmapBrush->SetActive(v == static_cast<int>(BrushState::Heightmap));
}

void Carvix_Realtime::CXR_ChangeSculptingType(int v) { sid->addParams->sculptType = static_cast<SculptType>(v); }

void Carvix_Realtime::CXR_ChangeNoiseDirection(int v) {
  sid->addParams->noiseDirections = static_cast<NoiseDirections>(v);
}

void Carvix_Realtime::CXR_ChangeSmoothingType(int v) {
  sid->addParams->smoothingType = static_cast<SmoothingType>(v);
}

void Carvix_Realtime::CXR_ChangeRadiusType(int v) { sid->addParams->radiusType = static_cast<RadiusType>(v); }

void Carvix_Realtime::CXR_EnableDisableDistanceLimit(bool v) { sid->addParams->distanceLimit = v; }

void Carvix_Realtime::CXR_ChangeDistanceLimit(float v) { sid->addParams->distanceLimitUnits = v; }

void Carvix_Realtime::CXR_ChangeSetHeightYValue(float v) { sid->addParams->targetHeight = v; }

void Carvix_Realtime::CXR_ChangeHeightmapBrush(Carvix_HeightmapBrushSrc* hbs) {
  // Null is stored as well and removes the brush from the record; the preview then keeps its last
  // texture.
  sid->addParams->heightmapBrush = hbs;
  if (!targetHeightmapBrush || !hbs) return;
  if (auto* renderer = targetHeightmapBrush->GetComponent<VornEngine::MeshRenderer>()) {
    if (VornEngine::Material* material = renderer->Material()) material->SetMainTexture(hbs->heightmapTexture.Get());
  }
}

void Carvix_Realtime::CXR_ChangeHeightmapBrushRotationOffset(float v) {
  sid->addParams->heightmapYRotationOffset = v;
  if (!targetHeightmapBrush) return;
  VornEngine::Transform* preview = targetHeightmapBrush->Transform();
  const Vector3 euler = preview->LocalEulerAngles();
  // Only the local z angle follows the offset; x and y are written back as read.
  preview->SetLocalEulerAngles({euler.x, euler.y, v});
}

// Reaches the record with the next stroke step, which copies it there.
void Carvix_Realtime::CXR_TryAutoCloseSeamsTarget(bool v) { tryAutoCloseSeams = v; }

void Carvix_Realtime::CXR_OnEnableDisableSculpting(bool v) {
  // The cursor is switched here because a disabled component no longer updates it. Disabling also
  // ends an open stroke through OnDisable.
  if (targetBrushRenderer) targetBrushRenderer->SetActive(v);
  SetEnabled(v);
}

void Carvix_Realtime::SetBrush() {
  if (!brushImage && targetBrush) brushImage = targetBrush->GetComponentInChildren<VornEngine::UI::Image>(true);
  // The alpha follows intensity times pressure: 1 and 1 give 0.48, an intensity of 0.5 at full
  // pressure gives 0.24.
  if (brushImage) brushImage->SetColor({1, 1, 1, sid->intensity * 0.96f * sid->pressure * 0.5f});
}

}  // namespace Carvix
