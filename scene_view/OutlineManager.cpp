/*
 * Keeps the set of renderers held by an outline effect in step with a selection. The first frame
 * puts the effect on the camera's object, outlines what is already selected and subscribes to
 * later changes. A selection change first removes the renderers of the unselected objects, then
 * adds those of the current selection. Enabling or disabling a registered object leads to the same
 * remove-then-add over the whole selection, from a routine that waits a frame. Calls that need the
 * effect do nothing while there is none.
 */
#include "scene_view/OutlineManager.h"

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/QvEComponent.h"
#include "core/RuntimeWindow.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/CustomOutlinePrepass.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

using VornEngine::Renderer;
using VornEngine::SceneObject;

namespace {

bool HiddenInHierarchy(const VornEngine::Object& object) {
  return VornEngine::HasFlag(object.HideFlags(), VornEngine::HideFlags::HiddenInHierarchy);
}

// What a selection may outline: live objects of a loaded scene, shown in the hierarchy, whose registration (if
// any) asks for the selection gizmo.
bool Outlinable(const SceneObject* object) {
  if (!object || !object->Scene().IsLoaded() || HiddenInHierarchy(*object)) return false;
  // An object without a registration counts as outlinable; only a registration with the flag off
  // excludes it.
  const auto* exposed = object->GetComponent<ExposeToEditor>();
  return !exposed || exposed->ShowSelectionGizmo;
}

// Tests the component's own object, so a hidden or inactive child is skipped even when the
// selected object above it passed Outlinable.
template <class T>
bool Shown(const T& component) {
  return component.SceneObject()->ActiveInHierarchy() && !HiddenInHierarchy(*component.SceneObject());
}

}  // namespace

// ---- Lifecycle ----

void OutlineManager::OnFirstFrame() {
  if (RenderPipelineInfo::Type() != RPType::Standard) {
    Destroy(this);
    return;
  }
  if (!m_cameraRef) m_cameraRef = GetComponent<VornEngine::Camera>();
  if (!m_cameraRef) m_cameraRef = TapwellCamera::main;
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  // Leaving here means no effect and no subscriptions, which the null checks in the other methods
  // allow for.
  if (!m_cameraRef || !m_editor) return;
  m_outlineEffect = m_cameraRef->SceneObject()->AddComponent<OutlineEffect>();
  if (IRuntimeSelection* selection = m_editor->Selection()) {
    // Objects selected before this point raise no further event, so they are added by hand.
    TryToAddRenderers(*selection);
    m_editorSelectionChanged = selection->SelectionChanged().Subscribe([this](const ObjectArray& unselected) {
      if (m_editor && m_editor->Selection()) OnSelectionChanged(unselected, *m_editor->Selection());
    });
  }
  if (IRuntimeObjects* objects = m_editor->Object()) {
    m_objectEnabled = objects->Enabled().Subscribe([this](ExposeToEditor*) { ScheduleUpdate(); });
    m_objectDisabled = objects->Disabled().Subscribe([this](ExposeToEditor*) { ScheduleUpdate(); });
  }
  if (auto* owner = SceneObject()->GetComponentInParent<QvEComponent>(true)) {
    m_sceneWindow = owner->Window();
    if (m_sceneWindow) m_sceneWindow->IOCContainer().RegisterFallback<IOutlineManager>(this);
  }
}

// Also runs after an early return from the first frame, so the window, effect and routine are each
// tested. The effect sits on the camera's object and would outlive this component if it were not
// destroyed here.
void OutlineManager::OnDestroy() {
  if (m_sceneWindow) m_sceneWindow->IOCContainer().UnregisterFallback<IOutlineManager>(this);
  m_editorSelectionChanged.Reset();
  m_overrideSelectionChanged.Reset();
  m_objectEnabled.Reset();
  m_objectDisabled.Reset();
  if (m_outlineEffect) Destroy(m_outlineEffect.Get());
  if (m_coUpdate.IsRunning()) StopRoutine(m_coUpdate);
}

// ---- IOutlineManager ----

IRuntimeSelection* OutlineManager::Selection() const {
  if (m_selectionOverride) return m_selectionOverride;
  return m_editor ? m_editor->Selection() : nullptr;
}

void OutlineManager::SetSelection(IRuntimeSelection* selection) {
  if (selection == m_selectionOverride) return;
  // The old connection goes first, so at most one override is listened to.
  m_overrideSelectionChanged.Reset();
  m_selectionOverride = selection;
  // Passing the editor's own selection leaves the override null, and no second subscription is
  // made beside the one from the first frame.
  if (m_editor && m_selectionOverride == m_editor->Selection()) m_selectionOverride = nullptr;
  if (m_selectionOverride) {
    m_overrideSelectionChanged =
        m_selectionOverride->SelectionChanged().Subscribe([this](const ObjectArray& unselected) {
          if (m_selectionOverride) OnSelectionChanged(unselected, *m_selectionOverride);
        });
  }
}

bool OutlineManager::ContainsRenderer(const Renderer* renderer) const {
  return m_outlineEffect && m_outlineEffect->ContainsRenderer(renderer);
}

void OutlineManager::AddRenderers(const std::vector<Renderer*>& renderers) {
  if (m_outlineEffect) m_outlineEffect->AddRenderers(renderers);
}

void OutlineManager::RemoveRenderers(const std::vector<Renderer*>& renderers) {
  if (m_outlineEffect) m_outlineEffect->RemoveRenderers(renderers);
}

void OutlineManager::RecreateCommandBuffer() {
  if (m_outlineEffect) m_outlineEffect->RecreateCommandBuffer();
}

// ---- Following the selection ----

void OutlineManager::TryToAddRenderers(const IRuntimeSelection& selection) {
  if (!m_outlineEffect) return;
  std::vector<VornEngine::SceneObject*> kept;
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection.GameObjects())
    if (Outlinable(object.Get())) kept.push_back(object.Get());
  std::vector<Renderer*> renderers;
  std::vector<ICustomOutlinePrepass*> prepasses;
  for (VornEngine::SceneObject* object : kept) {
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>())
      if (Shown(*renderer)) renderers.push_back(renderer);
  }
  // Handed over even when empty, unlike the prepasses below.
  m_outlineEffect->AddRenderers(renderers);
  for (VornEngine::SceneObject* object : kept) {
    for (CustomOutlinePrepass* prepass : object->GetComponentsInChildren<CustomOutlinePrepass>())
      if (Shown(*prepass)) prepasses.push_back(prepass);
  }
  if (!prepasses.empty()) m_outlineEffect->AddRenderers(prepasses);
}

void OutlineManager::TryToRemoveRenderers(const ObjectArray& unselected) {
  if (!m_outlineEffect) return;
  std::vector<Renderer*> renderers;
  std::vector<ICustomOutlinePrepass*> prepasses;
  for (const VornEngine::Ref<VornEngine::Object>& entry : unselected) {
    // Entries that are gone or are not scene objects give null and are skipped.
    auto* object = dynamic_cast<VornEngine::SceneObject*>(entry.Get());
    if (!object) continue;
    // Neither Outlinable nor Shown is applied here: a renderer hidden or deactivated since it was
    // outlined must still be removed.
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(true)) renderers.push_back(renderer);
    for (CustomOutlinePrepass* prepass : object->GetComponentsInChildren<CustomOutlinePrepass>(true))
      prepasses.push_back(prepass);
  }
  m_outlineEffect->RemoveRenderers(renderers);
  if (!prepasses.empty()) m_outlineEffect->RemoveRenderers(prepasses);
}

// The order matters when objects are nested. If a parent and its child were selected and only the
// child stays, removing the parent's renderers takes the child's too, and the add puts them back.
void OutlineManager::OnSelectionChanged(const ObjectArray& unselected, const IRuntimeSelection& selection) {
  TryToRemoveRenderers(unselected);
  TryToAddRenderers(selection);
}

void OutlineManager::ScheduleUpdate() {
  // A pending routine absorbs further requests: three objects disabled in one frame start one
  // update.
  if (m_coUpdate.IsRunning() || !SceneObject()->ActiveInHierarchy()) return;
  m_coUpdate = StartRoutine(CoUpdate());
}

VornEngine::Routine OutlineManager::CoUpdate() {
  co_yield nullptr;
  // Asked for after the wait, so an override set in the meantime is the one used.
  if (IRuntimeSelection* selection = Selection()) {
    ObjectArray current = selection->Objects();
    // Removing everything and adding back what is shown drops stale entries: of three outlined
    // renderers with one now inactive, three go and two return.
    TryToRemoveRenderers(current);
    TryToAddRenderers(*selection);
  }
}

}  // namespace Arbelt::QvCommon
