/*
 * Assembles the object tree of the UV window in code and returns its view component. The window
 * object is inactive while its parts are made and handed to the view, so the view wakes with its
 * camera, preview and drop-down in place. Parts made with a RectTransform stay in the window,
 * while the camera, the preview and the scene object are plain objects that the view moves
 * elsewhere when it wakes.
 */
#include "mesh/uv_window/ManualUVEditorViewBuilder.h"

#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/uv_window/ManualUVEditorView.h"
#include "mesh/uv_window/ManualUVSceneComponent.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// The RectTransform is added before Transform() is read, because it takes the place of the
// object's plain transform; Build relies on this when it casts the result to RectTransform.
SceneObject* Child(VornEngine::Transform* parent, const char* name, bool ui) {
  SceneObject* object = SceneObject::Create(name);
  if (ui) object->AddComponent<VornEngine::UI::RectTransform>();
  object->Transform()->SetParent(parent, false);
  return object;
}

// Fills the parent: the view root and the camera's output.
void Stretch(VornEngine::UI::RectTransform* rect) {
  // Anchors on the parent's opposite corners with zero offsets keep the two rectangles equal when
  // the parent is resized.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

// A 10 × 10 plane facing up, texture coordinates 0..1: turned to face the camera and scaled by 10 it spans
// texture space -5..5 in both directions, one texture copy per unit square once its texture is tiled 10 times.
VornEngine::Mesh* PreviewPlane() {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("UVPreviewPlane");
  mesh->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
  mesh->SetNormals({Vector3::up, Vector3::up, Vector3::up, Vector3::up});
  // Follows the vertex order above, u along x and v along z: the corner (-5, 0, 5) gets (0, 1).
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Both triangles share the diagonal from corner 0 to corner 2 and are wound the same way, so the
  // plane has a single front side.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// The object must be inactive when this is called, or the component could wake between being added
// and being given its window.
template <class T>
T* Bound(SceneObject* object, ManualUVEditorView* window) {
  T* component = object->AddComponent<T>();
  component->SetWindow(window);
  return component;
}

}  // namespace

ManualUVEditorView* ManualUVEditorViewBuilder::Build(VornEngine::UI::RectTransform* parent) {
  SceneObject* windowObject = SceneObject::Create(WindowName);
  windowObject->SetActive(false);
  auto* windowRect = windowObject->AddComponent<VornEngine::UI::RectTransform>();
  windowRect->SetParent(parent, false);
  Stretch(windowRect);
  auto* view = windowObject->AddComponent<ManualUVEditorView>();
  view->SetWindowType(QvCommon::RuntimeWindowType::Custom);

  auto* viewRoot = Child(windowRect, "ViewRoot", true)->Transform();
  auto* viewRootRect = static_cast<VornEngine::UI::RectTransform*>(viewRoot);
  Stretch(viewRootRect);
  view->SetViewRoot(viewRootRect);
  auto* output = Child(viewRoot, "Output", true)->AddComponent<VornEngine::UI::RawImage>();
  Stretch(static_cast<VornEngine::UI::RectTransform*>(output->Transform()));

  SceneObject* cameraObject = Child(windowRect, "Camera", false);
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  camera->SetOrthographic(true);
  // Half the visible height: with the camera centred on y 5, the view covers y 0 to 10, which is
  // one UV unit.
  camera->SetOrthographicSize(5);
  auto* renderTexture = cameraObject->AddComponent<QvCommon::RenderTextureCamera>();
  renderTexture->SetOutputRoot(viewRootRect);
  renderTexture->SetOutput(output);
  view->SetCamera(camera);

  // Behind the drawing at depth 0.
  SceneObject* previewObject = Child(windowRect, "TexturePreview", false);
  previewObject->Transform()->SetPosition({0, 0, 1});
  previewObject->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(PreviewPlane());
  auto* preview = previewObject->AddComponent<VornEngine::MeshRenderer>();
  // A new material for each window, so that the textures the view puts into it reach no other
  // renderer.
  preview->SetSharedMaterial(VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Texture")));
  view->SetTexturePreview(preview);

  auto* dropDown = Child(windowRect, "TexturesDropDown", true)->AddComponent<VornEngine::UI::Dropdown>();
  view->SetTexturesDropDown(dropDown);

  // Asleep until the window wakes, so that every component starts bound to it.
  SceneObject* scene = Child(windowRect, "Scene", false);
  scene->SetActive(false);
  // A braced list is evaluated from left to right, so the handles become children 0, 1 and 2 in
  // this order, and the lines below fetch them by these indices. Each is switched off itself and
  // stays so when the scene object wakes.
  for (SceneObject* handle : {Child(scene->Transform(), "PositionHandle", false),
                              Child(scene->Transform(), "RotationHandle", false),
                              Child(scene->Transform(), "ScaleHandle", false)})
    handle->SetActive(false);
  Bound<QvHandles::PositionHandle>(scene->Transform()->GetChild(0)->SceneObject(), view);
  Bound<QvHandles::RotationHandle>(scene->Transform()->GetChild(1)->SceneObject(), view);
  Bound<QvHandles::ScaleHandle>(scene->Transform()->GetChild(2)->SceneObject(), view);
  Bound<QvCommon::BoxSelection>(Child(scene->Transform(), "BoxSelection", false), view);
  Bound<QvHandles::RuntimeSceneComponent>(scene, view);
  Bound<ManualUVSceneComponent>(scene, view);
  // Wakes nothing yet, because the window above it is still inactive.
  scene->SetActive(true);

  // Now the view wakes: it moves the plain children out and puts them to sleep, and its OnEnable
  // switches them on again.
  windowObject->SetActive(true);
  return view;
}

}  // namespace Arbelt::PlykitIntegration
