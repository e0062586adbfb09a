/*
 * Gives editor objects that carry a PKMesh a WireframeMesh child on the extra layer and sets this
 * window's camera to show that layer on a white background. Objects present at creation are
 * handled in one pass, later ones as they start, and selection events keep the overlays' selected
 * state current. OnDestroy removes the overlays and gives the camera a mask without the extra
 * layer.
 */
#include "modelling_tool/ui/Wireframe.h"

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "scene_view/SceneGizmo.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;

namespace {

// Marks the overlays of the whole subtree, inactive ones included, so selecting a parent also
// marks the meshes below it. A null or an object that is not a SceneObject is ignored.
void SetSelected(VornEngine::Object* object, bool selected) {
  auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object);
  if (!sceneObject) return;
  for (WireframeMesh* wireframe : sceneObject->GetComponentsInChildren<WireframeMesh>(true))
    wireframe->SetIsSelected(selected);
}

// Layer 4 gives 16. A layer outside 0 to 31, such as -1, gives 0 and so adds nothing to a mask,
// where shifting by it would be undefined.
int Bit(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

}  // namespace

void Wireframe::OnCreate() {
  m_window = GetComponent<QvCommon::RuntimeWindow>();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  QvCommon::IQvE* editor = m_editor.Get();
  if (!editor) return;
  m_objectStarted =
      editor->Object()->Started().Subscribe([this](QvCommon::ExposeToEditor* object) { OnObjectStarted(object); });
  m_selectionChanged = editor->Selection()->SelectionChanged().Subscribe(
      [this](const QvCommon::ObjectArray& unselected) { OnSelectionChanged(unselected); });
  if (QvCommon::RuntimeWindow* window = m_window.Get())
    m_sceneComponent = QvCommon::InterfaceRef<QvHandles::IRuntimeSceneComponent>(
        window->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>());
  // Runs after the subscription above, so no object starting in between is missed; one met twice
  // keeps a single overlay, as TryCreateWireframe looks for an existing one.
  for (QvCommon::ExposeToEditor* object : editor->Object()->Get(false, true)) TryCreateWireframe(object);
}

void Wireframe::OnFirstFrame() { SetCullingMask(m_window.Get()); }

void Wireframe::OnDestroy() {
  // Unsubscribed first, so that no object gets a new overlay while the existing ones are being
  // removed.
  m_objectStarted = {};
  m_selectionChanged = {};
  QvCommon::IQvE* editor = m_editor.Get();
  // At shutdown the editor may already have let its registry go.
  if (QvCommon::IRuntimeObjects* objects = editor ? editor->Object() : nullptr)
    for (QvCommon::ExposeToEditor* object : objects->Get(false, true)) TryDestroyWireframe(object);
  if (QvCommon::RuntimeWindow* window = m_window.Get()) ResetCullingMask(window);
}

void Wireframe::OnObjectStarted(QvCommon::ExposeToEditor* object) { TryCreateWireframe(object); }

// Only the object's own children: a child mesh's overlay further down is not this object's, and counting it would
// leave the parent without lines (or remove the child's in its place).
WireframeMesh* Wireframe::OverlayOf(const VornEngine::SceneObject* object) {
  // Overlays marked individual are passed over, so they neither stop a shared one from being made
  // nor get removed with it.
  const VornEngine::Transform* transform = object->Transform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    if (auto* wireframe = transform->GetChild(i)->SceneObject()->GetComponent<WireframeMesh>();
        wireframe && !wireframe->IsIndividual())
      return wireframe;
  return nullptr;
}

void Wireframe::TryCreateWireframe(QvCommon::ExposeToEditor* object) {
  VornEngine::SceneObject* sceneObject = object ? object->SceneObject() : nullptr;
  if (!sceneObject) return;
  auto* mesh = sceneObject->GetComponent<PKMesh>();
  if (mesh && !OverlayOf(sceneObject)) CreateWireframeMesh(mesh);
}

void Wireframe::CreateWireframeMesh(PKMesh* mesh) {
  QvCommon::IQvE* editor = m_editor.Get();
  if (!editor) return;
  WireframeMesh* wireframe =
      WireframeMesh::CreateChild(mesh->SceneObject(), "Wireframe", editor->CameraLayerSettings().ExtraLayer, false);
  // SetSelected marks whole subtrees, so a new overlay has to start selected if its mesh or an
  // ancestor is. For a mesh two levels below the selected object, the third step finds it and ends
  // the walk.
  bool selected = false;
  for (VornEngine::Transform* t = mesh->SceneObject()->Transform(); t && !selected; t = t->Parent())
    selected = editor->Selection()->IsSelected(t->SceneObject());
  wireframe->SetIsSelected(selected);
}

void Wireframe::TryDestroyWireframe(QvCommon::ExposeToEditor* object) {
  VornEngine::SceneObject* sceneObject = object ? object->SceneObject() : nullptr;
  if (!sceneObject || !sceneObject->GetComponent<PKMesh>()) return;
  // The overlay has its own child object, so that object goes, not just the component.
  if (WireframeMesh* wireframe = OverlayOf(sceneObject)) VornEngine::Object::Destroy(wireframe->SceneObject());
}

void Wireframe::SetCullingMask(QvCommon::RuntimeWindow* window) {
  QvCommon::IQvE* editor = m_editor.Get();
  VornEngine::Camera* camera = window ? window->Camera() : nullptr;
  if (!editor || !camera) return;
  const QvCommon::CameraLayerSettings layers = editor->CameraLayerSettings();
  // Replaces the mask outright, so layers other than these three vanish from this window. If they
  // were 5, 10 and 12, the mask would be 32 + 1024 + 4096 = 5152.
  camera->SetCullingMask(Bit(VornEngine::LayerMask::NameToLayer("UI")) | Bit(layers.AllScenesLayer) |
                         Bit(layers.ExtraLayer));
  camera->SetBackgroundColor({1, 1, 1, 1});
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  SetGizmoTextColor({0, 0, 0, 1});
}

// Computes a new mask and does not bring back an earlier one: all layers except the extra layer
// and the run of graphics layers. With an extra layer of 20, a first graphics layer of 24 and a
// maximum of 4, bits 20 and 24 to 27 are off.
void Wireframe::ResetCullingMask(QvCommon::RuntimeWindow* window) {
  QvCommon::IQvE* editor = m_editor.Get();
  VornEngine::Camera* camera = window ? window->Camera() : nullptr;
  if (!editor || !camera) return;
  const QvCommon::CameraLayerSettings layers = editor->CameraLayerSettings();
  int mask = ~Bit(layers.ExtraLayer);
  for (int i = 0; i < layers.MaxGraphicsLayers; ++i) mask &= ~Bit(layers.RuntimeGraphicsLayer + i);
  camera->SetCullingMask(mask);
  camera->SetClearFlags(VornEngine::CameraClearFlags::Skybox);
  SetGizmoTextColor({1, 1, 1, 1});
}

// Deselection goes first because it clears whole subtrees: if a parent is deselected while its
// child stays selected, the child's overlay is cleared too, and TryToSelect then marks it again.
void Wireframe::OnSelectionChanged(const QvCommon::ObjectArray& unselectedObjects) {
  for (const auto& object : unselectedObjects) SetSelected(object.Get(), false);
  TryToSelect();
}

void Wireframe::TryToSelect() {
  QvCommon::IQvE* editor = m_editor.Get();
  if (!editor) return;
  for (const auto& object : editor->Selection()->GameObjects()) SetSelected(object.Get(), true);
}

// Does nothing when the window supplied no scene component or that component has no gizmo.
void Wireframe::SetGizmoTextColor(const VornEngine::Color& color) const {
  QvHandles::IRuntimeSceneComponent* scene = m_sceneComponent.Get();
  if (QvHandles::SceneGizmo* gizmo = scene ? scene->SceneGizmo() : nullptr) gizmo->SetTextColor(color);
}

}  // namespace Arbelt::DeDudaziv
