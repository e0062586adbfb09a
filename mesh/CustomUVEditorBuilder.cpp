/*
 * Assembles the UV view's object tree on the canvas and wires its parts into one view component.
 * The view image holds the content transform, the raw image and the resize handle; a camera draws
 * into a render texture that the raw image shows. The button callbacks keep the component's plain
 * pointer, so it is created before them, and its references are filled in only afterwards, ahead
 * of the first fit. The sprite registration is separate and touches none of these objects.
 */
#include "mesh/CustomUVEditorBuilder.h"

#include "mesh/CameraRenderRelay.h"
#include "mesh/UVResizeHandleBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

constexpr float kPanel = 512;

// Goes through the scene object, so any component on it will do; callers dereference the result,
// so that object must have a RectTransform.
RectTransform* Rect(VornEngine::Component& component) {
  return component.SceneObject()->GetComponent<RectTransform>();
}

RectTransform* Child(RectTransform& parent, const char* name, Vector2 size) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetSizeDelta(size);
  return rect;
}

// With the anchors at the parent's opposite corners the size delta is the difference from the
// parent's size, so zero makes both sizes equal, also after the parent is resized.
void Stretch(RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
}

VornEngine::UI::Button* Button(RectTransform& parent, const char* label, Vector2 at,
                               std::function<void()> click) {
  VornEngine::UI::Button* button = UIFactory::CreateButton(&parent, label);
  Rect(*button)->SetAnchoredPosition(at);
  button->OnClick().AddListener(VornEngine::UI::Button::ButtonClickedEvent::Listener::FromLambda(std::move(click)));
  return button;
}

// The pixel list must hold one colour for each of the 4 × 4 texels, hence 16.
VornEngine::Sprite* SolidSprite(Color color) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(4, 4);
  texture->SetPixels(std::vector<Color>(16, color));
  texture->Apply();
  return VornEngine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
}

}  // namespace

// Registers makers, not finished sprites: a texture is created only when a maker runs. Both
// sprites are white and differ in alpha alone, 1 against 0.3.
void CustomUVEditorBuilder::RegisterSprites() {
  VornEngine::Resources::Register<VornEngine::Sprite>("visible", [] { return SolidSprite({1, 1, 1, 1}); });
  VornEngine::Resources::Register<VornEngine::Sprite>("invisible", [] { return SolidSprite({1, 1, 1, 0.3f}); });
}

CustomUVEditor* CustomUVEditorBuilder::Build(VornEngine::UI::Canvas& canvas, SceneObject* fullUI, SceneObject* minUI,
                                             SceneObject* sceneGizmo) {
  RectTransform& root = *Rect(canvas);
  VornEngine::UI::Image* panelImage = UIFactory::CreatePanel(&root);
  panelImage->SceneObject()->SetName("UVEditorPanel");
  RectTransform* panel = Rect(*panelImage);
  // Both anchors on one point make the size delta the panel's own size, whatever the canvas
  // measures.
  panel->SetAnchorMin({0.5f, 0.5f});
  panel->SetAnchorMax({0.5f, 0.5f});
  panel->SetSizeDelta({kPanel, kPanel});
  panelImage->SetColor({0, 0, 0, 0.5f});

  // The image a press must hit: clear, but a UI hit target.
  VornEngine::UI::Image* viewImage = UIFactory::CreateImage(panel);
  viewImage->SceneObject()->SetName("UVView");
  viewImage->SetColor({0, 0, 0, 0});
  RectTransform* view = Rect(*viewImage);
  view->SetSizeDelta({kPanel, kPanel});
  // Panned or zoomed, the texture preview and the handle show only inside the view, never over the scene.
  viewImage->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();

  // Panning and zooming act on this transform's position and scale, so the preview and the graph
  // space below it move together.
  RectTransform* content = Child(*view, "UVContent", {0, 0});
  VornEngine::UI::Image* preview = UIFactory::CreateImage(content);
  preview->SceneObject()->SetName("UVEditorTexturePreview");
  preview->SetRaycastTarget(false);
  preview->SetColor({0.067f, 0.067f, 0.067f, 1});
  Rect(*preview)->SetSizeDelta({kPanel, kPanel});
  // Puts the preview's centre at (256, 256), so its 512 units run from 0 to 512 on both axes: UV
  // (0, 0) is its lower-left corner and UV (1, 1) its upper-right.
  Rect(*preview)->SetAnchoredPosition({kPanel / 2, kPanel / 2});
  RectTransform* graphSpace = Child(*content, "UVGraph", {0, 0});

  auto* graph = SceneObject::Create("Graph")->AddComponent<VornEngine::UI::RawImage>();
  // A child of the view, not of the content: the camera's picture always fills the panel, and
  // moving it with the content would apply pan and zoom twice.
  Rect(*graph)->SetParent(view, false);
  Stretch(*Rect(*graph));
  // It covers the whole view image, which must still receive the presses.
  graph->SetRaycastTarget(false);
  // As many texels as the panel has units, so one texel covers one unit of the view.
  VornEngine::RenderTexture* target = VornEngine::RenderTexture::Create(static_cast<int>(kPanel),
                                                                        static_cast<int>(kPanel), 24);
  graph->SetTexture(target);

  UVResizeHandle* handle = UVResizeHandleBuilder::Build(*view, canvas, *content);

  SceneObject* cameraObject = SceneObject::Create("UVEditorCamera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  cameraObject->AddComponent<CameraRenderRelay>();
  // Rendered by the view when it repaints, never by the frame's render loop.
  camera->SetEnabled(false);
  // No layer passes an empty mask, so scene objects stay out of the picture.
  camera->SetCullingMask(0);
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  // Clears to full transparency, so the texture preview shows wherever no line is drawn.
  camera->SetBackgroundColor({0, 0, 0, 0});
  camera->SetOrthographic(true);
  camera->SetTargetTexture(target);

  // The details modal with its texture page.
  VornEngine::UI::Image* modalImage = UIFactory::CreatePanel(&root);
  modalImage->SceneObject()->SetName("UvEditorDetailsModal");
  RectTransform* modal = Rect(*modalImage);
  RectTransform* texturePage = Child(*modal, "UvEditorDetailsTexture", {400, 300});
  VornEngine::UI::Dropdown* textures = UIFactory::CreateDropdown(texturePage);
  textures->SceneObject()->SetName("UvEditorTextures");
  // The order follows the numbering of selectedTexture: 0 is no texture, 1 the first textured
  // material.
  textures->AddOptions(std::vector<std::string>{"No Texture", "Texture"});

  auto* editor = graphSpace->SceneObject()->AddComponent<CustomUVEditor>();
  Button(*texturePage, "OK", {-60, -100}, [editor] { editor->DoLastAction(); });
  Button(*texturePage, "Cancel", {60, -100}, [editor] { editor->HideModal(); });
  // The page and the modal are switched off separately, so both must be on before the page can be
  // seen.
  texturePage->SceneObject()->SetActive(false);
  modal->SceneObject()->SetActive(false);

  // A child of the canvas root, so the button stays when the panel is switched off. Its offset is
  // -256 - 30 = -286, which is 30 units below the panel's lower edge.
  VornEngine::UI::Button* toggle = Button(root, "Hide Editor", {0, -kPanel / 2 - 30}, [editor] {
    editor->ToggleEditor();
  });
  toggle->SceneObject()->SetName("ShowUvEditorButton");

  // The palette is not set here; the view then looks it up by its object name.
  editor->renderingCamera = camera;
  editor->graph = graph;
  editor->UVEditorTexturePreview = preview;
  editor->uvResizeHandle = handle;
  editor->UvEditorDetailsModal = modal->SceneObject();
  editor->UvEditorDetailsTexture = texturePage->SceneObject();
  editor->UvEditorTextures = textures;
  editor->uvRawImage = view;
  editor->uvEditorPanel = panel->SceneObject();
  editor->uvCanvas = &canvas;
  editor->ShowUvEditorButtonImage = toggle->SceneObject()->GetComponent<VornEngine::UI::Image>();
  editor->ShowUvEditorButtonText = toggle->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>();
  editor->FullUI = fullUI;
  editor->MinUI = minUI;
  editor->SceneGizmo = sceneGizmo;
  // It opens with the unit square, and the texture on it, centred in the view.
  editor->ZoomToFit();
  return editor;
}

}  // namespace Arbelt::PlykitIntegration
