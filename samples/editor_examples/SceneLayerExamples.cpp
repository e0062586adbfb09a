/*
 * Keeps a floating name field above the selection in each extended window. Extend makes one
 * AnnotationLayer per window and Cleanup removes it, with m_windowToLayer as the record of both.
 * Selection changes rebuild the shared lists of transforms and renderers, from which UpdateTexts
 * fills the fields and Anchor derives one world point; every late update then projects that point
 * through each window's own camera. In the other direction, a finished edit reaches
 * AnnotationLayer::OnEndEdit, which renames the active object and records the change for undo. The
 * rest registers the components and builds a sample scene with their templates.
 */
#include "samples/editor_examples/SceneLayerExamples.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeSelectionExtensions.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFactory.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ToolExampleObjects.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::IQvE;
using Arbelt::QvCommon::RuntimeWindow;
using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;
using VornEngine::UI::Vesk_InputField;

namespace {

// A factor on the half height of the bounds, measured from their centre. Bounds 2 units high have
// extents.y of 1, so the anchor lies 1.25 above the centre, which is 0.25 above the top.
constexpr float kAnchorLift = 1.25f;

// Compares by object address and keeps the order of first insertion. The scan is linear, so
// filling a list takes quadratic time in its length.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  if (std::none_of(list.begin(), list.end(), [item](const Ref<T>& held) { return held.Get() == item; }))
    list.emplace_back(item);
}

// Accepts null and calls SetActive only on a real change, which matters because Place comes
// through here for each window on every late update.
void SetShown(const VornEngine::Component* component, bool shown) {
  if (component && component->SceneObject()->ActiveSelf() != shown) component->SceneObject()->SetActive(shown);
}

}  // namespace

// ---- AnnotationLayer ----

std::shared_ptr<AnnotationLayer> AnnotationLayer::Create(RectTransform* transform, Vesk_InputField* annotation) {
  // The constructor is private, so make_shared cannot reach it. The shared_ptr has to exist before
  // the listener is bound, and OnEndEdit relies on that ownership for weak_from_this.
  std::shared_ptr<AnnotationLayer> layer(new AnnotationLayer(transform, annotation));
  // Held weakly: the field's listener dies with the layer.
  if (annotation)
    annotation->OnEndEdit().AddListener(
        Vesk_InputField::SubmitEvent::Listener::Bind(layer, &AnnotationLayer::OnEndEdit));
  return layer;
}

// The target is whatever is active when the edit ends, looked up afresh; the layer does not
// remember which object the field was showing. Without an editor, a selection or an ExposeToEditor
// component on the active object, the text is dropped.
void AnnotationLayer::OnEndEdit(std::string text) {
  auto* editor = Arbelt::QvCommon::IOC::Resolve<IQvE>();
  Arbelt::QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  VornEngine::SceneObject* active = selection ? selection->ActiveGameObject() : nullptr;
  auto* marker = active ? active->GetComponent<ExposeToEditor>() : nullptr;
  if (!marker) return;
  const Reflection::TypeInfo* type = Reflection::FindTypeOf<ExposeToEditor>();
  const Reflection::DataMemberInfo* name = type ? type->GetProperty("Name") : nullptr;
  Arbelt::QvCommon::IRuntimeUndo* undo = editor->Undo();
  // With no undo service, or no reflected "Name" property to record against, the rename still
  // happens but leaves no undo step.
  if (!undo || !name) {
    marker->SetName(std::move(text));
    return;
  }
  const Reflection::Value target(marker);
  // The record must be opened before SetName and closed after it, so that the two calls enclose
  // the change and see the old and the new name.
  undo->BeginRecordValue(target, name);
  marker->SetName(std::move(text));
  // The renamed object, whatever is selected later; one destroyed by then is passed over, as is a layer whose
  // window has gone.
  const Ref<ExposeToEditor> renamed(marker);
  const std::weak_ptr<AnnotationLayer> self = weak_from_this();
  const auto showName = [renamed, self] {
    const std::shared_ptr<AnnotationLayer> layer = self.lock();
    const ExposeToEditor* object = renamed.Get();
    Vesk_InputField* field = layer ? layer->Annotation() : nullptr;
    // The name is read from the object when the callback runs, not captured as text, so the same
    // function serves for both callback arguments.
    if (object && field) field->SetText(object->Name());
  };
  undo->EndRecordValue(target, name, showName, showName);
}

// ---- AnnotationsLayerExample ----

const AnnotationLayer* AnnotationsLayerExample::LayerOf(const RuntimeWindow& window) const {
  const auto found = m_windowToLayer.find(&window);
  return found == m_windowToLayer.end() ? nullptr : found->second.layer.get();
}

void AnnotationsLayerExample::OnInit() {
  RuntimeWindowExtension::OnInit();
  m_editor = Arbelt::QvCommon::InterfaceRef<IQvE>(Arbelt::QvCommon::IOC::Resolve<IQvE>());
  IQvE* editor = m_editor.Get();
  if (!editor) return;
  // Both subscriptions capture this, so they must not outlive the component; the scoped
  // connections are members for that reason.
  if (Arbelt::QvCommon::IRuntimeSelection* selection = editor->Selection())
    m_selectionChanged = selection->SelectionChanged().Subscribe(
        [this](const Arbelt::QvCommon::ObjectArray&) { OnSelectionChanged(); });
  if (Arbelt::QvCommon::IRuntimeObjects* objects = editor->Object())
    m_nameChanged = objects->NameChanged().Subscribe([this](ExposeToEditor* object) { OnNameChanged(object); });
}

void AnnotationsLayerExample::OnCleanup() {
  RuntimeWindowExtension::OnCleanup();
  IQvE* editor = m_editor.Get();
  if (!editor || !editor->Selection()) return;
  m_selectionChanged.Reset();
  m_nameChanged.Reset();
  m_editor = {};
}

void AnnotationsLayerExample::Extend(RuntimeWindow& window) {
  RectTransform* viewRoot = window.ViewRoot();
  // Extending a window twice would overwrite its map entry and leave the first layer object behind
  // in the view, so a known window is passed over.
  if (!viewRoot || m_windowToLayer.contains(&window)) return;
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("AnnotationsLayerExample");
  auto* transform = object->AddComponent<RectTransform>();
  transform->SetParent(viewRoot, false);
  Arbelt::UIControls::RectTransformExtensions::Stretch(*transform);
  Vesk_InputField* annotation = nullptr;
  // Without a template the layer is still recorded, with a null field that UpdateTexts and Place
  // skip.
  if (const Vesk_InputField* prefab = m_annotationPrefab.Get()) {
    annotation = VornEngine::Object::Instantiate(prefab, transform, false);
    // The field starts hidden and is first shown by Place, once a position has been worked out;
    // otherwise it could appear at the template's position.
    annotation->SceneObject()->SetActive(false);
  }
  std::shared_ptr<AnnotationLayer> layer = AnnotationLayer::Create(transform, annotation);
  m_windowToLayer[&window] = WindowLayer{Ref<RuntimeWindow>(&window), layer};
  // A window made while something is selected starts with the others' state.
  SetShown(transform, !m_renderers.empty());
  UpdateTexts();
}

void AnnotationsLayerExample::Cleanup(RuntimeWindow& window) {
  const auto found = m_windowToLayer.find(&window);
  if (found == m_windowToLayer.end()) return;
  // The field is a child of the layer object and goes with it. The pointer is null if the layer
  // object has already been destroyed, and then only the map entry is left to remove.
  if (RectTransform* transform = found->second.layer->Transform())
    VornEngine::Object::Destroy(transform->SceneObject());
  m_windowToLayer.erase(found);
}

// Selected transforms are kept as they are for the text, but renderers are gathered from the top
// of each hierarchy. Selecting a capsule parented to a cube therefore shows the capsule's name,
// while the anchor is computed from the bounds of both.
void AnnotationsLayerExample::OnSelectionChanged() {
  IQvE* editor = m_editor.Get();
  Arbelt::QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  m_transforms = selection ? Arbelt::QvCommon::IRuntimeSelectionExtensions::GetTransforms(*selection)
                           : std::vector<Ref<VornEngine::Transform>>{};
  std::vector<Ref<VornEngine::Transform>> roots;
  for (const Ref<VornEngine::Transform>& held : m_transforms) {
    VornEngine::Transform* root = held.Get();
    if (!root) continue;
    while (root->Parent()) root = root->Parent();
    // Two selected objects under one parent lead to the same root, which must be searched only
    // once.
    AddOnce(roots, root);
  }
  m_renderers.clear();
  for (const Ref<VornEngine::Transform>& root : roots)
    for (VornEngine::Renderer* renderer : root->SceneObject()->GetComponentsInChildren<VornEngine::Renderer>(false))
      AddOnce(m_renderers, renderer);
  for (const auto& [window, entry] : m_windowToLayer) SetShown(entry.layer->Transform(), !m_renderers.empty());
  UpdateTexts();
}

void AnnotationsLayerExample::OnNameChanged(ExposeToEditor* object) {
  IQvE* editor = m_editor.Get();
  Arbelt::QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  // Only the active object's name can be on show, so renames of other objects are ignored.
  if (!object || !selection || selection->ActiveGameObject() != object->SceneObject()) return;
  UpdateTexts();
}

void AnnotationsLayerExample::UpdateTexts() {
  // One selected object shows its name and can be edited. Any other number shows a count, such as
  // "3 objects selected", and makes the field read-only, because a rename applies to a single
  // object.
  const bool one = m_transforms.size() == 1;
  std::string text = fmt::format("{0} objects selected", m_transforms.size());
  if (one) {
    const VornEngine::Transform* transform = m_transforms.front().Get();
    // The transform may have been destroyed since the selection changed; the field is then blank.
    text = transform ? transform->SceneObject()->Name() : std::string();
  }
  for (const auto& [window, entry] : m_windowToLayer) {
    Vesk_InputField* field = entry.layer->Annotation();
    if (!field) continue;
    field->SetText(text);
    field->SetReadOnly(!one);
  }
}

bool AnnotationsLayerExample::Anchor(Vector3& anchor) const {
  bool any = false;
  VornEngine::Bounds bounds;
  for (const Ref<VornEngine::Renderer>& held : m_renderers) {
    const VornEngine::Renderer* renderer = held.Get();
    if (!renderer) continue;
    // The first live renderer replaces the default bounds instead of extending them; otherwise the
    // result would also take in whatever the default-constructed box covers.
    if (any) {
      bounds.Encapsulate(renderer->Bounds());
    } else {
      bounds = renderer->Bounds();
      any = true;
    }
  }
  // The output is left untouched here, so callers must test the result before using the anchor.
  if (!any) return false;
  const float lift = kAnchorLift * bounds.extents.y;
  // A single object anchors over its own x and z position, and only the height comes from the
  // bounds. With a bounds centre at y 0.5 and extents.y 0.5 the lift is 0.625, so the anchor's y
  // is 1.125. Several objects, or a single one already destroyed, use the centre of the combined
  // bounds instead.
  const VornEngine::Transform* only = m_transforms.size() == 1 ? m_transforms.front().Get() : nullptr;
  if (only) {
    const Vector3 position = only->Position();
    anchor = Vector3(position.x, bounds.center.y + lift, position.z);
  } else {
    anchor = bounds.center + Vector3::up * lift;
  }
  return true;
}

// Runs in the late update so that the fields follow objects and cameras moved earlier in the
// frame. The anchor is the same for all windows; only the projection differs.
void AnnotationsLayerExample::OnLateUpdate() {
  Vector3 anchor;
  if (!Anchor(anchor)) return;
  for (auto& [window, entry] : m_windowToLayer) Place(entry.window.Get(), *entry.layer, anchor);
}

void AnnotationsLayerExample::Place(RuntimeWindow* window, AnnotationLayer& layer, const Vector3& anchor) {
  Vesk_InputField* annotation = layer.Annotation();
  RectTransform* transform = layer.Transform();
  if (!annotation || !transform) return;
  // Without a camera there is nothing to project with, and a point behind the camera would be mirrored into view.
  const VornEngine::Camera* camera = window ? window->Camera() : nullptr;
  const Vector3 screen = camera ? camera->WorldToScreenPoint(anchor) : Vector3::zero;
  VornEngine::Vector2 local;
  // The order of the tests matters: the depth check comes before the conversion, and local is read
  // only after the conversion has succeeded. A point outside the layer's rectangle hides the field
  // rather than holding it at the edge.
  const bool inside = camera && screen.z > 0 &&
                      VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                          *transform, VornEngine::Vector2(screen.x, screen.y), nullptr, local) &&
                      transform->Rect().Contains(local);
  if (inside) annotation->SceneObject()->Transform()->SetLocalPosition(Vector3(local.x, local.y, 0));
  SetShown(annotation, inside);
}

// ---- Registration and scene ----

void RegisterSceneLayerExamples() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene3";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.EditorExamples");
  module.Component<SimpleLayerExample, Arbelt::DaRevadi::CreateSceneLayer>(kNamespace, "SimpleLayerExample");
  // The prefab field is registered by name so that reflection can reach it; SimpleLayerExample
  // declares no members of its own and so lists none.
  module.Component<AnnotationsLayerExample, Arbelt::DaRevadi::RuntimeWindowExtension>(kNamespace,
                                                                                       "AnnotationsLayerExample")
      .Field("m_annotationPrefab", &AnnotationsLayerExample::m_annotationPrefab);
}

namespace {

// A caption in the layer's top left corner, clear of the tool strip.
RectTransform* CreateSimpleLayerTemplate() {
  SceneObject* layer = SceneObject::CreateTemplate("SimpleLayer");
  auto* rect = layer->AddComponent<RectTransform>();
  VornEngine::UI::TyxoVui* label = VornEngine::UI::UIFactory::CreatePackageText(rect, "Simple Layer");
  label->SetFontSize(18.0f);
  auto* labelRect = label->SceneObject()->GetComponent<RectTransform>();
  using Edge = RectTransform::Edge;
  labelRect->SetInsetAndSizeFromParentEdge(Edge::Left, 12, 200);
  labelRect->SetInsetAndSizeFromParentEdge(Edge::Bottom, 12, 32);
  return rect;
}

// A one-line field, centred on the point it is moved to.
Vesk_InputField* CreateAnnotationTemplate() {
  SceneObject* holder = SceneObject::CreateTemplate("AnnotationTemplate");
  auto* rect = holder->AddComponent<RectTransform>();
  Vesk_InputField* field = VornEngine::UI::UIFactory::CreatePackageInputField(rect);
  field->SceneObject()->SetName("Annotation");
  field->SetLineType(Vesk_InputField::LineType::SingleLine);
  auto* fieldRect = field->SceneObject()->GetComponent<RectTransform>();
  // Equal minimum and maximum anchors mean no stretching, so the size delta is the real size, 200
  // by 36. The centred pivot makes the local position set in Place the middle of the field.
  fieldRect->SetAnchorMin({0.5f, 0.5f});
  fieldRect->SetAnchorMax({0.5f, 0.5f});
  fieldRect->SetPivot({0.5f, 0.5f});
  fieldRect->SetSizeDelta({200, 36});
  // The field is returned rather than its holder, since the field is what Extend copies under each
  // layer.
  return field;
}

}  // namespace

void BuildSceneLayerExampleScene() {
  SceneObject& examples = BuildEditorExampleScene({});
  MakeEditableShape(PrimitiveShape::Cube, "Cube", {-1.5f, 0.5f, 0});
  MakeEditableShape(PrimitiveShape::Sphere, "Sphere", {1.5f, 0.5f, 0});
  // The group is made first because the capsule takes it as its parent.
  SceneObject* group = MakeEditableShape(PrimitiveShape::Cube, "Group", {0, 0.5f, 2.5f});
  MakeEditableShape(PrimitiveShape::Capsule, "Capsule", {0, 2.0f, 2.5f}, group);
  examples.AddComponent<SimpleLayerExample>()->m_layer = CreateSimpleLayerTemplate();
  examples.AddComponent<AnnotationsLayerExample>()->m_annotationPrefab = CreateAnnotationTemplate();
}

}  // namespace Tavrin::Samples
