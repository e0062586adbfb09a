/*
 * Tracks the scene's editable objects and passes on their events, keeping one set of markers for
 * edit mode and another that exists only around play mode. The static events of ExposeToEditor
 * come in through Subscribe; some are forwarded as they are, others first update the sets,
 * colliders or selection and are raised afterwards. Opening and closing the editor adds and
 * removes picking colliders. Entering play mode clones the root objects and switches the originals
 * off; leaving it destroys the clones and switches the originals back on with their old selection.
 */
#include "core/RuntimeObjects.h"

#include <algorithm>

#include "core/GameObjectExtensions.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Arbelt::QvCommon {
namespace {

using MarkerRef = VornEngine::Ref<ExposeToEditor>;

void Deliver(ExposeToEditor* marker, const std::string& message) { marker->SceneObject()->DeliverMessage(message); }

// The mesh may be null, because CanAddMeshCollider accepts a filter or skinned renderer that has
// no mesh yet.
VornEngine::Collider* AddMeshCollider(VornEngine::SceneObject& target, VornEngine::Mesh* mesh, bool convex) {
  auto* collider = target.AddComponent<VornEngine::MeshCollider>();
  if (!collider) return nullptr;
  collider->SetSharedMesh(mesh);
  collider->SetConvex(convex);
  return collider;
}

// Gives null unless there is a sprite, colliders are wanted and no rigid body is involved. The box
// takes the size of the sprite's bounds.
VornEngine::Collider* AddSpriteCollider(const ExposeToEditor& marker, VornEngine::SceneObject& target, bool rigid) {
  const VornEngine::SpriteRenderer* renderer = marker.SpriteRenderer();
  if (!renderer || !renderer->Sprite() || rigid || !marker.AddColliders) return nullptr;
  auto* collider = target.AddComponent<VornEngine::BoxCollider>();
  if (collider) collider->SetSize(renderer->Sprite()->Bounds().Size());
  return collider;
}

}  // namespace

// ---- Objects ----

bool RuntimeObjects::IsPlaying() const { return m_editor && m_editor->IsPlaying(); }

// Null when playing without a play-mode set, so callers must check the result. Get then returns an
// empty list.
RuntimeObjects::MarkerSet* RuntimeObjects::CurrentSet() {
  if (IsPlaying()) return m_playModeCache ? &*m_playModeCache : nullptr;
  return &m_editModeCache;
}

std::vector<ExposeToEditor*> RuntimeObjects::Get(bool rootsOnly, bool useCache) {
  // Only this combination of arguments rescans the scene, and it replaces the edit-mode set as a
  // side effect. It is refused in play mode, when the scene also holds the clones and they would
  // end up in the edit-mode set.
  if (rootsOnly && !useCache) {
    if (IsPlaying()) throw VornEngine::InvalidOperationException("Operation is invalid in PlayeMode");
    m_editModeCache.clear();
    for (ExposeToEditor* marker : FindAll()) {
      marker->Init();
      m_editModeCache.insert(marker);
    }
  }
  std::vector<ExposeToEditor*> result;
  if (const MarkerSet* set = CurrentSet()) {
    for (const MarkerRef& marker : *set)
      if (marker && (!rootsOnly || !marker->GetParent(true))) result.push_back(marker.Get());
  }
  return result;
}

// ---- Finding the editable objects ----

bool RuntimeObjects::HasValidState(const ExposeToEditor* marker) {
  // A marker that is active in the hierarchy but has not awoken yet is left out, as OnAwaked will
  // insert it when its event arrives. An inactive one may not awaken for a long time, so it is
  // accepted straight away.
  return marker && marker->IsAlive() && !marker->MarkAsDestroyed() &&
         !VornEngine::HasFlag(marker->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy) &&
         (marker->IsAwaked() || !marker->SceneObject()->ActiveInHierarchy());
}

std::vector<ExposeToEditor*> RuntimeObjects::FindAll() {
  std::vector<ExposeToEditor*> found;
  const VornEngine::Scene scene = VornEngine::SceneManager::GetActiveScene();
  if (scene.IsLoaded()) {
    for (VornEngine::SceneObject* root : scene.RootObjects())
      for (ExposeToEditor* marker : root->GetComponentsInChildren<ExposeToEditor>(true))
        if (HasValidState(marker)) found.push_back(marker);
    return found;
  }
  // Without a loaded active scene the search covers every marker, templates included, which is why
  // prefabs have to be filtered out here and not in the branch above.
  for (ExposeToEditor* marker : VornEngine::FindAllIncludingTemplates<ExposeToEditor>())
    if (HasValidState(marker) && !GameObjectExtensions::IsPrefab(marker->SceneObject())) found.push_back(marker);
  return found;
}

// ---- Picking colliders ----

bool RuntimeObjects::CanAddMeshCollider(const ExposeToEditor* marker, bool rigid) {
  if (rigid || !marker->AddColliders) return false;
  const VornEngine::MeshFilter* filter = marker->MeshFilter();
  const VornEngine::SkinnedMeshRenderer* skinned = marker->SkinnedMeshRenderer();
  if (!filter && !skinned) return false;
  // The mesh filter wins when both are present. A missing mesh counts as acceptable, while a mesh
  // with submeshes of triangles and lines is turned down because of the lines.
  const VornEngine::Mesh* mesh = filter ? filter->SharedMesh() : skinned->SharedMesh();
  if (!mesh) return true;
  for (int i = 0; i < mesh->SubMeshCount(); ++i)
    if (mesh->GetTopology(i) != VornEngine::MeshTopology::Triangles) return false;
  return true;
}

void RuntimeObjects::TryToAddColliders(ExposeToEditor* marker) {
  // A marker that already has colliders is skipped, so opening the editor repeatedly does not pile
  // them up. To rebuild them, call TryToDestroyColliders first, as OnStarted does.
  if (!marker || !marker->Colliders().empty()) return;
  VornEngine::SceneObject* target = marker->BoundsObject ? marker->BoundsObject.Get() : marker->SceneObject();
  // A rigid body on the target or above it, inactive objects included, rules out a collider in
  // every case below, so picking colliders never become part of a simulated body.
  const bool rigid = target->GetComponentInParent<VornEngine::Rigidbody>(true) != nullptr;
  VornEngine::MeshFilter* filter = marker->MeshFilter();
  VornEngine::SkinnedMeshRenderer* skinned = marker->SkinnedMeshRenderer();
  VornEngine::Collider* added = nullptr;
  switch (marker->EffectiveBoundsType()) {
    case BoundsType::Any:
      if (filter) {
        if (CanAddMeshCollider(marker, rigid)) added = AddMeshCollider(*target, filter->SharedMesh(), rigid);
      } else if (skinned) {
        if (CanAddMeshCollider(marker, rigid)) added = AddMeshCollider(*target, skinned->SharedMesh(), false);
      } else {
        added = AddSpriteCollider(*marker, *target, rigid);
      }
      break;
    case BoundsType::Mesh:
      if (filter && CanAddMeshCollider(marker, rigid)) added = AddMeshCollider(*target, filter->SharedMesh(), rigid);
      break;
    case BoundsType::SkinnedMesh:
      if (skinned && CanAddMeshCollider(marker, rigid))
        added = AddMeshCollider(*target, skinned->SharedMesh(), rigid);
      break;
    case BoundsType::Sprite:
      added = AddSpriteCollider(*marker, *target, rigid);
      break;
    case BoundsType::Custom:
      // No renderer is needed here: a cube mesh is built from the marker's custom bounds. Extents
      // are half sizes, so extents of (1, 0.5, 2) give a cube of 2 by 1 by 4 around the bounds'
      // centre.
      if (marker->AddColliders && !rigid) {
        const VornEngine::Bounds& bounds = marker->CustomBounds;
        added = AddMeshCollider(*target,
                                GraphicsUtility::CreateCube(VornEngine::Color(0, 0, 0, 1), bounds.center, 1,
                                                            bounds.extents.x * 2, bounds.extents.y * 2,
                                                            bounds.extents.z * 2),
                                false);
      }
      break;
    case BoundsType::None:
    case BoundsType::RectTransform:
      break;
  }
  std::vector<VornEngine::Ref<VornEngine::Collider>> colliders;
  if (added) colliders.emplace_back(added);
  // Set even when nothing was added. The list is then empty, so a later call tries again, for
  // example after the marker has received a sprite.
  marker->SetColliders(std::move(colliders));
}

void RuntimeObjects::TryToDestroyColliders(ExposeToEditor* marker) {
  if (!marker || !marker->IsAlive()) return;
  for (const VornEngine::Ref<VornEngine::Collider>& collider : marker->Colliders())
    if (collider) VornEngine::Object::Destroy(collider.Get());
  // Emptying the list is what allows TryToAddColliders to work on this marker again.
  marker->SetColliders({});
}

// ---- Life ----

void RuntimeObjects::OnCreate() {
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  // Started during play mode, the component logs an error and returns with an empty set and no
  // subscriptions, so it follows no markers at all. Without any editor it goes on, and handles all
  // markers as in edit mode.
  if (m_editor && (m_editor->IsPlaying() || m_editor->IsPlaymodeStateChanging())) {
    VornEngine::Debug::LogError("Editor should be switched to edit mode");
    m_editor = nullptr;
    return;
  }
  for (ExposeToEditor* marker : FindAll()) {
    marker->Init();
    m_editModeCache.insert(marker);
  }
  // Must come after the set is filled, because it walks that set to give the objects their
  // colliders when the editor is already open.
  OnIsOpenedChanged();
  Subscribe();
}

void RuntimeObjects::Subscribe() {
  // bind calls a handler of this component; forward raises one of its own events with the same
  // arguments. Both closures hold plain references into this object, so the connections must not
  // outlive it, and OnDestroy clears them.
  auto bind = [this](auto method) { return [this, method](auto... args) { (this->*method)(args...); }; };
  auto forward = [](auto& event) { return [&event](auto... args) { event.Raise(args...); }; };
  if (m_editor) {
    m_connections.emplace_back(m_editor->PlaymodeStateChanging().Subscribe(bind(&RuntimeObjects::OnPlaymodeStateChanging)));
    m_connections.emplace_back(m_editor->IsOpenedChanged().Subscribe(bind(&RuntimeObjects::OnIsOpenedChanged)));
    m_connections.emplace_back(m_editor->ActiveWindowChanged().Subscribe(
        std::function<void(RuntimeWindow*)>([this](RuntimeWindow*) { OnActiveWindowChanged(); })));
  }
  m_connections.emplace_back(ExposeToEditor::AwakedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>(bind(&RuntimeObjects::OnAwaked))));
  m_connections.emplace_back(
      ExposeToEditor::EnabledEvent().Subscribe(std::function<void(ExposeToEditor*)>(forward(m_enabled))));
  m_connections.emplace_back(ExposeToEditor::StartedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>(bind(&RuntimeObjects::OnStarted))));
  m_connections.emplace_back(
      ExposeToEditor::DisabledEvent().Subscribe(std::function<void(ExposeToEditor*)>(forward(m_disabled))));
  m_connections.emplace_back(
      ExposeToEditor::DestroyingEvent().Subscribe(std::function<void(ExposeToEditor*)>(forward(m_destroying))));
  m_connections.emplace_back(ExposeToEditor::DestroyedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>(bind(&RuntimeObjects::OnMarkerDestroyed))));
  m_connections.emplace_back(ExposeToEditor::MarkAsDestroyedChangingEvent().Subscribe(
      std::function<void(ExposeToEditor*)>(bind(&RuntimeObjects::OnMarkAsDestroyedChanging))));
  m_connections.emplace_back(ExposeToEditor::MarkAsDestroyedChangedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>(forward(m_markAsDestroyedChanged))));
  m_connections.emplace_back(ExposeToEditor::TransformChangedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>(forward(m_transformChanged))));
  m_connections.emplace_back(
      ExposeToEditor::NameChangedEvent().Subscribe(std::function<void(ExposeToEditor*)>(forward(m_nameChanged))));
  m_connections.emplace_back(ExposeToEditor::ParentChangedEvent().Subscribe(
      std::function<void(ExposeToEditor*, ExposeToEditor*, ExposeToEditor*)>(forward(m_parentChanged))));
  m_connections.emplace_back(ExposeToEditor::ComponentAddedEvent().Subscribe(
      std::function<void(ExposeToEditor*, VornEngine::Component*)>(forward(m_componentAdded))));
  m_connections.emplace_back(ExposeToEditor::ComponentDestroyedEvent().Subscribe(
      std::function<void(ExposeToEditor*, VornEngine::Component*)>(forward(m_componentDestroyed))));
  m_connections.emplace_back(ExposeToEditor::ReloadComponentEditorEvent().Subscribe(
      std::function<void(ExposeToEditor*, VornEngine::Component*, bool)>(forward(m_reloadComponentEditor))));
}

void RuntimeObjects::OnDestroy() { m_connections.clear(); }

// ---- Marker handlers ----

void RuntimeObjects::OnAwaked(ExposeToEditor* marker) {
  // A change of play mode under way also counts as runtime, so a marker that awakes during it goes
  // to the play-mode set even if IsPlaying is false. That is why CurrentSet is not used here.
  const bool runtime = m_editor && (m_editor->IsPlaying() || m_editor->IsPlaymodeStateChanging());
  Deliver(marker, runtime ? "RuntimeAwake" : "EditorAwake");
  MarkerSet* set = runtime ? (m_playModeCache ? &*m_playModeCache : nullptr) : &m_editModeCache;
  if (set) set->insert(marker);
  m_awaked.Raise(marker);
}

void RuntimeObjects::OnStarted(ExposeToEditor* marker) {
  if (IsPlaying()) {
    Deliver(marker, "RuntimeStart");
  } else {
    Deliver(marker, "EditorStart");
    // Removing first gives a started object fresh colliders that match its present mesh and
    // bounds; they are added back only while the editor is open.
    TryToDestroyColliders(marker);
    if (m_editor && m_editor->IsOpened()) TryToAddColliders(marker);
  }
  m_started.Raise(marker);
}

void RuntimeObjects::OnMarkerDestroyed(ExposeToEditor* marker) {
  if (IsPlaying()) {
    Deliver(marker, "OnRuntimeDestroy");
    if (m_playModeCache) m_playModeCache->erase(marker);
  } else {
    Deliver(marker, "OnEditorDestroy");
    // The erase count matters while play mode is being left: IsPlaying is false by then, so
    // destroyed clones also come through this branch, but they are not in the edit-mode set and
    // their colliders are left alone.
    if (m_editModeCache.erase(marker) > 0) TryToDestroyColliders(marker);
  }
  IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  if (selection && selection->IsSelected(marker->SceneObject())) {
    // Works on a copy and hands it back through SetObjects, so the other selected objects stay
    // selected.
    ObjectArray remaining = selection->Objects();
    std::erase_if(remaining, [&](const VornEngine::Ref<VornEngine::Object>& object) {
      return object.Get() == marker->SceneObject();
    });
    selection->SetObjects(remaining);
  }
  m_destroyed.Raise(marker);
}

void RuntimeObjects::OnMarkAsDestroyedChanging(ExposeToEditor* marker) {
  MarkerSet* set = CurrentSet();
  const bool destroyed = marker->MarkAsDestroyed();
  std::vector<ExposeToEditor*> markers{marker};
  // The whole subtree follows the marker, inactive children included. Marked objects leave the
  // current set, so Get no longer returns them although they still exist; restoring puts them
  // back.
  if (marker->HasChildren(true)) markers = marker->SceneObject()->GetComponentsInChildren<ExposeToEditor>(true);
  for (ExposeToEditor* inSubtree : markers) {
    if (set) {
      if (destroyed) {
        set->erase(inSubtree);
      } else {
        set->insert(inSubtree);
      }
    }
    inSubtree->SceneObject()->DeliverMessageToSubtree(destroyed ? "OnMarkAsDestroyed" : "OnMarkAsRestored");
  }
  m_markAsDestroyedChanging.Raise(marker);
}

// ---- Editor handlers ----

void RuntimeObjects::OnIsOpenedChanged() {
  if (!m_editor || m_editor->IsApplicationPaused()) return;
  if (m_editor->IsOpened()) {
    // Walks a copy, because the components that receive the message may create or destroy markers,
    // which changes the set itself. The loops below copy for the same reason.
    for (const MarkerRef& marker : MarkerSet(m_editModeCache)) {
      if (!marker) continue;
      TryToAddColliders(marker.Get());
      Deliver(marker.Get(), "OnQvStudioOpened");
    }
    return;
  }
  for (const MarkerRef& marker : MarkerSet(m_editModeCache)) {
    if (!marker) continue;
    TryToDestroyColliders(marker.Get());
    Deliver(marker.Get(), "OnQvStudioClosed");
  }
}

void RuntimeObjects::OnActiveWindowChanged() {
  if (!IsPlaying() || !m_playModeCache) return;
  // m_editor cannot be null here, since IsPlaying has returned true. No active window at all
  // counts as deactivated.
  const RuntimeWindow* window = m_editor->ActiveWindow();
  const char* message = window && window->WindowType() == RuntimeWindowType::Game ? "OnRuntimeActivate"
                                                                                   : "OnRuntimeDeactivate";
  for (const MarkerRef& marker : MarkerSet(*m_playModeCache))
    if (marker) Deliver(marker.Get(), message);
}

void RuntimeObjects::OnPlaymodeStateChanging() {
  // IsPlaying already tells the mode being entered. The handler is subscribed only when there is
  // an editor, so m_editor needs no check.
  if (m_editor->IsPlaying()) {
    EnterPlayMode();
  } else {
    LeavePlayMode();
  }
}

void RuntimeObjects::SelectWithoutUndo(const ObjectArray& objects) {
  IRuntimeUndo* undo = m_editor->Undo();
  IRuntimeSelection* selection = m_editor->Selection();
  if (!selection) return;
  // The previous state is remembered rather than assumed, so an undo service that was switched off
  // stays off afterwards.
  const bool enabled = undo && undo->Enabled();
  if (undo) undo->SetEnabled(false);
  selection->SetObjects(objects);
  if (undo) undo->SetEnabled(enabled);
}

void RuntimeObjects::EnterPlayMode() {
  // The set has to exist before any clone awakes, since OnAwaked puts runtime markers into it and
  // drops them when there is none.
  m_playModeCache.emplace();
  m_enabledObjects.clear();
  // Recorded before the originals are switched off. A child that was inactive by itself is not
  // listed, so LeavePlayMode will not switch it on.
  for (const MarkerRef& marker : m_editModeCache)
    if (marker && marker->SceneObject()->ActiveSelf() && !marker->MarkAsDestroyed()) m_enabledObjects.push_back(marker);
  IRuntimeSelection* selection = m_editor->Selection();
  m_selectedObjects = selection ? selection->Objects() : ObjectArray();
  std::unordered_set<const VornEngine::Object*> selected;
  for (const VornEngine::Ref<VornEngine::Object>& object : m_selectedObjects) selected.insert(object.Get());

  std::vector<ExposeToEditor*> roots;
  for (const MarkerRef& marker : m_editModeCache)
    if (marker && !marker->GetParent(false)) roots.push_back(marker.Get());
  // Sorting by sibling index gives the clones the order of the originals and makes the later
  // return work: with indices 0, 1 and 3 each root goes back lowest first, when the siblings
  // before it are already in place.
  std::stable_sort(roots.begin(), roots.end(), [](const ExposeToEditor* a, const ExposeToEditor* b) {
    return a->Transform()->GetSiblingIndex() < b->Transform()->GetSiblingIndex();
  });
  // Taken before any moves: each move shifts the sibling indices of those that stay.
  m_placements.clear();
  for (ExposeToEditor* root : roots)
    m_placements.push_back({root->Transform(), root->Transform()->Parent(), root->Transform()->GetSiblingIndex()});

  VornEngine::SceneObject* fakeRoot = VornEngine::SceneObject::Create("FakeRoot");
  // Under an inactive parent nothing is active in the hierarchy, so the clones can be named,
  // initialised and entered into the set before they go live.
  fakeRoot->SetActive(false);
  for (ExposeToEditor* root : roots) root->Transform()->SetParent(fakeRoot->Transform(), true);
  VornEngine::SceneObject* clone = VornEngine::Object::Instantiate(fakeRoot);
  // Only after cloning, so that the clones keep the active state the originals had.
  for (ExposeToEditor* root : roots) root->SceneObject()->SetActive(false);

  ObjectArray cloneSelection;
  VornEngine::Transform* sources = fakeRoot->Transform();
  VornEngine::Transform* clones = clone->Transform();
  // Child i of the clone is the copy of child i of the fake root, so the originals must still hang
  // there during this loop. They are moved back only afterwards.
  for (int i = 0; i < clones->ChildCount(); ++i) {
    auto* cloneMarker = clones->GetChild(i)->SceneObject()->GetComponent<ExposeToEditor>();
    auto* sourceMarker = sources->GetChild(i)->SceneObject()->GetComponent<ExposeToEditor>();
    cloneMarker->SetName(sourceMarker->Name(), false);
    cloneMarker->Init();
    m_playModeCache->insert(cloneMarker);
    const std::vector<ExposeToEditor*> sourceTree = sourceMarker->SceneObject()->GetComponentsInChildren<ExposeToEditor>(true);
    const std::vector<ExposeToEditor*> cloneTree = cloneMarker->SceneObject()->GetComponentsInChildren<ExposeToEditor>(true);
    // Both trees are walked in the same order, so equal positions mean source and copy. If the
    // source tree is A, B, C and B is selected, the second marker of the clone tree is selected in
    // its place.
    for (std::size_t k = 0; k < sourceTree.size() && k < cloneTree.size(); ++k)
      if (selected.contains(sourceTree[k]->SceneObject())) cloneSelection.emplace_back(cloneTree[k]->SceneObject());
  }

  // The originals go back where they hung (under "HierarchyRoot" or an unexposed parent); the clones to the root.
  for (const Placement& placement : m_placements) {
    if (!placement.transform) continue;
    placement.transform->SetParent(placement.parent.Get(), true);
    placement.transform->SetSiblingIndex(placement.siblingIndex);
  }
  while (clones->ChildCount() > 0) clones->GetChild(0)->SetParent(nullptr, true);
  // Both helper roots must be empty by now, because destroying one takes its children with it.
  VornEngine::Object::DestroyImmediate(fakeRoot);
  VornEngine::Object::DestroyImmediate(clone);

  SelectWithoutUndo(cloneSelection);
  if (IRuntimeUndo* undo = m_editor->Undo()) undo->Store();
}

void RuntimeObjects::LeavePlayMode() {
  if (m_playModeCache) {
    // The copy keeps the loop valid while objects are destroyed. Destroying a parent also clears
    // the references to markers below it, which the check skips.
    for (const MarkerRef& marker : MarkerSet(*m_playModeCache)) {
      if (!marker) continue;
      // Sent by hand, as OnMarkerDestroyed sends this message only while IsPlaying is true, and it
      // no longer is.
      Deliver(marker.Get(), "OnRuntimeDestroy");
      VornEngine::Object::DestroyImmediate(marker->SceneObject());
    }
  }
  for (const MarkerRef& marker : m_enabledObjects)
    if (marker) marker->SceneObject()->SetActive(true);
  // The originals are active again at this point, and the selection taken in EnterPlayMode
  // replaces that of the destroyed clones. Restore then pairs with the Store made on entry.
  SelectWithoutUndo(m_selectedObjects);
  if (IRuntimeUndo* undo = m_editor->Undo()) undo->Restore();
  m_playModeCache.reset();
  m_enabledObjects.clear();
  m_selectedObjects.clear();
  m_placements.clear();
}

}  // namespace Arbelt::QvCommon
