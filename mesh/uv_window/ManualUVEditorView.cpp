/*
 * Shows the textures of the selected meshes on a plane behind a flat camera view. Waking resolves
 * the shared services and moves the children that are no interface elements out of the window, the
 * first frame prepares the preview plane, and enabling and disabling then switch the moved
 * children and the window's alpha. The connections kept in m_connections all lead to
 * UpdateTexturesList, which rebuilds m_textures. The drop-down's index refers to that list, so the
 * two are refilled together. A rebuild and a choice by the user both end in ShowInPreview.
 */
#include "mesh/uv_window/ManualUVEditorView.h"

#include <algorithm>

#include "core/IOC.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IWindowManager.h"
#include "mesh/IMaterialEditor.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"
#include "scene_view/base/IRenderersCache.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

// Texture space 0..1 spans 10 scene units: the camera looks at its centre.
const Vector3 kCameraPosition(5, 5, -10);
// Same x and y as the camera, so the view looks straight along z at the drawing's plane.
const Vector3 kPivot(5, 5, 0);
// Used both as the plane's scale and as its texture tiling, which have to stay equal: a plane 10
// units wide grows to 100, and 10 copies across it take 10 units each, the size of one UV unit.
constexpr float kPreviewScale = 10.0f;

void SetAlpha(VornEngine::UI::CanvasGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

}  // namespace

// Adding and removing the listener both go through here, so that both name the same object and
// method.
VornEngine::Delegate<void(int)> ManualUVEditorView::TextureSelectedHandler() {
  return VornEngine::Delegate<void(int)>::Bind(this, &ManualUVEditorView::OnTextureSelected);
}

// ---- Window steps ----

void ManualUVEditorView::AwakeOverride() {
  SetRenderTextureUsage(QvCommon::RenderTextureUsage::On);
  RuntimeCameraWindow::AwakeOverride();
  // Stays invisible until ShowAtEndOfFrame raises the alpha.
  SetAlpha(CanvasGroup(), 0);

  m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  if (m_tool) m_connections.emplace_back(m_tool->SelectionChanged().Subscribe([this] { UpdateTexturesList(); }));
  m_uvEditor = QvCommon::InterfaceRef<IManualUVEditor>(QvCommon::IOC::Resolve<IManualUVEditor>());

  // The window's scene objects live outside the interface tree, asleep until the window is enabled.
  auto* windowManager = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  VornEngine::Transform* componentsRoot = windowManager ? windowManager->ComponentsRoot() : nullptr;
  std::vector<VornEngine::Transform*> children;
  // The children are listed first because SetParent below takes them out of this transform: an
  // index loop that moved them directly would skip the child after each moved one.
  for (int i = 0; i < Transform()->ChildCount(); ++i) children.push_back(Transform()->GetChild(i));
  for (VornEngine::Transform* child : children) {
    // A RectTransform marks an interface element, and those stay in the window.
    if (dynamic_cast<VornEngine::UI::RectTransform*>(child)) continue;
    child->SetParent(componentsRoot, false);
    child->SceneObject()->SetActive(false);
    // Once moved, these objects no longer follow the window, so this list is what OnEnable,
    // OnDisable and OnDestroyOverride use to switch and destroy them.
    m_extraComponents.emplace_back(child->SceneObject());
  }

  if (VornEngine::UI::Dropdown* dropDown = m_texturesDropDown.Get()) {
    dropDown->SceneObject()->SetActive(false);
    dropDown->OnValueChanged().AddListener(TextureSelectedHandler());
  }
}

void ManualUVEditorView::OnFirstFrame() {
  // The search starts at the parent object, since one that started here could find this window
  // itself.
  if (auto* parentWindow = Transform()->Parent() ? Transform()->Parent()->SceneObject()->GetComponentInParent<RuntimeWindow>()
                                                 : nullptr)
    SetDepth(parentWindow->Depth() + 1);
  if (VornEngine::Renderer* preview = m_texturePreview.Get()) {
    preview->Transform()->SetEulerAngles(Vector3(90, 180, 0));
    preview->Transform()->SetLocalScale(Vector3(kPreviewScale, kPreviewScale, kPreviewScale));
    // One copy of the texture per texture-space unit square.
    if (VornEngine::Material* material = preview->SharedMaterial())
      material->SetMainTextureScale({kPreviewScale, kPreviewScale});
    // The camera gets the preview through its renderers cache; OnEnable may leave it with a
    // culling mask of 0, which draws no layer directly.
    if (QvCommon::IQvECamera* camera = GetGraphicsCamera(); camera && camera->RenderersCache())
      camera->RenderersCache()->Add(preview, true, false);
  }
  // The events below pass different arguments, and the wrappers drop them: the list is rebuilt
  // from the current selection each time, whatever changed.
  const auto update = [this] { UpdateTexturesList(); };
  if (auto* materials = QvCommon::IOC::Resolve<IMaterialEditor>())
    m_connections.emplace_back(materials->MaterialsApplied().Subscribe(update));
  if (auto* palette = QvCommon::IOC::Resolve<DeDudaziv::IMaterialPaletteManager>()) {
    const auto updateFor = [update](VornEngine::Material*) { update(); };
    m_connections.emplace_back(palette->PaletteChanged().Subscribe([update](DeDudaziv::MaterialPalette*) { update(); }));
    m_connections.emplace_back(palette->MaterialAdded().Subscribe(updateFor));
    m_connections.emplace_back(palette->MaterialRemoved().Subscribe(updateFor));
    m_connections.emplace_back(palette->MaterialCreated().Subscribe(updateFor));
    m_connections.emplace_back(
        palette->MaterialReplaced().Subscribe([update](VornEngine::Material*, VornEngine::Material*) { update(); }));
  }
}

void ManualUVEditorView::OnEnable() {
  RuntimeCameraWindow::OnEnable();
  for (const auto& child : m_extraComponents)
    if (child) child->SetActive(true);

  if (auto* scene = IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>()) {
    scene->SetCameraPosition(kCameraPosition);
    scene->SetPivot(kPivot);
    scene->SetIsSelectionVisible(false);
    // Texture space is flat, so the view stays frontal: turning it would break the match between
    // screen and UV axes that picking relies on.
    scene->SetIsOrthographic(true);
    scene->SetCanRotate(false);
    scene->SetCanFreeMove(false);
    scene->SetCanSelect(false);
    scene->SetCanSelectAll(false);
    QvCommon::IRuntimeSelection* pivotSelection = m_uvEditor ? m_uvEditor->PivotPointSelection() : nullptr;
    // Done only while the scene still uses another selection, so enabling the window again doesn't
    // drop a pivot that is already selected.
    if (pivotSelection && scene->Selection() != pivotSelection) {
      scene->SetSelection(pivotSelection);
      pivotSelection->Select(nullptr, {});
    }
  }

  if (VornEngine::Camera* camera = Camera()) {
    auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
    if (appearance && appearance->Colors()) camera->SetBackgroundColor(appearance->Colors()->Secondary);
    if (auto* pipeline = QvCommon::IOC::Resolve<QvCommon::IRenderPipelineCameraUtility>())
      pipeline->ResetCullingMask(camera);
    else
      camera->SetCullingMask(0);
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  }
  EnableRaycasts();
  StartRoutine(ShowAtEndOfFrame());
}

// Suspends at the yield and resumes at the end of the current frame, so the frame in which the
// window is enabled is drawn with alpha 0.
VornEngine::Routine ManualUVEditorView::ShowAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  SetAlpha(CanvasGroup(), 1);
}

void ManualUVEditorView::OnDisable() {
  for (const auto& child : m_extraComponents)
    if (child) child->SetActive(false);
  // Hidden again, so that the next enabling also starts from alpha 0.
  SetAlpha(CanvasGroup(), 0);
}

void ManualUVEditorView::OnDestroyOverride() {
  RuntimeCameraWindow::OnDestroyOverride();
  // The subscribed lambdas hold this window's pointer, so they must be gone before the window is.
  m_connections.clear();
  // They live outside the window's tree and would otherwise outlast it.
  for (const auto& child : m_extraComponents)
    if (child) VornEngine::Object::Destroy(child.Get());
  m_extraComponents.clear();
  if (VornEngine::UI::Dropdown* dropDown = m_texturesDropDown.Get())
    dropDown->OnValueChanged().RemoveListener(TextureSelectedHandler());
  if (QvCommon::IQvECamera* camera = GetGraphicsCamera(); camera && camera->RenderersCache() && m_texturePreview)
    camera->RenderersCache()->Remove(m_texturePreview.Get());
}

// The box selection draws on a canvas of its own: switching it off and on again puts it back on top.
void ManualUVEditorView::OnPointerEnterOverride(VornEngine::UI::PointerEventData&) {
  auto* selection = IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
  QvCommon::BoxSelection* box = selection ? selection->BoxSelection() : nullptr;
  if (VornEngine::UI::Canvas* canvas = box ? box->Canvas() : nullptr) {
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
  }
}

// ---- Textures ----

void ManualUVEditorView::UpdateTexturesList() {
  m_textures.clear();
  IMeshEditor* editor = m_tool ? m_tool->GetEditor() : nullptr;
  if (const auto selection = editor ? editor->GetSelection() : nullptr)
    for (PKMesh* mesh : selection->GetSelectedMeshes())
      if (auto* renderer = mesh->SceneObject()->GetComponent<VornEngine::Renderer>())
        for (VornEngine::Material* material : renderer->SharedMaterials()) {
          VornEngine::Texture* texture = material ? material->MainTexture() : nullptr;
          // A texture shared by several materials or meshes is listed once, at the place where it
          // was first found.
          if (texture && std::find(m_textures.begin(), m_textures.end(), texture) == m_textures.end())
            m_textures.emplace_back(texture);
        }

  VornEngine::UI::Dropdown* dropDown = m_texturesDropDown.Get();
  if (m_textures.empty()) {
    // m_lastSelectedTexture is kept here, so the user's choice returns when a later selection uses
    // that texture again.
    if (dropDown) dropDown->SceneObject()->SetActive(false);
    ShowInPreview(nullptr);
    return;
  }
  // Falls back to the first texture when the last chosen one is not in the new list.
  int shown = 0;
  std::vector<VornEngine::UI::OptionData> options;
  for (int i = 0; i < static_cast<int>(m_textures.size()); ++i) {
    const std::string& name = m_textures[i]->Name();
    // The number keeps entries with equal names apart: two unnamed textures read "0. Texture" and
    // "1. Texture".
    options.emplace_back(std::to_string(i) + ". " + (name.empty() ? std::string("Texture") : name));
    if (m_textures[i] == m_lastSelectedTexture) shown = i;
  }
  if (dropDown) {
    dropDown->SceneObject()->SetActive(true);
    dropDown->SetOptions(std::move(options));
    // Set after the options, as it is an index into them, and without notifying: OnTextureSelected
    // would otherwise store the fallback as if the user had chosen it.
    dropDown->SetValueWithoutNotify(shown);
  }
  ShowInPreview(m_textures[shown].Get());
}

void ManualUVEditorView::OnTextureSelected(int index) {
  if (index < 0 || index >= static_cast<int>(m_textures.size())) return;
  // The texture is remembered and not its index, which can change with each rebuild of the list.
  m_lastSelectedTexture = m_textures[index];
  ShowInPreview(m_textures[index].Get());
}

// Null clears the picture. The change goes to the shared material, so it shows on whatever else
// uses that material.
void ManualUVEditorView::ShowInPreview(VornEngine::Texture* texture) {
  VornEngine::Material* material = m_texturePreview ? m_texturePreview->SharedMaterial() : nullptr;
  if (material) material->SetMainTexture(texture);
}

}  // namespace Arbelt::PlykitIntegration
