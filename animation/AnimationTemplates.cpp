#include "animation/AnimationTemplates.h"

#include "animation/AnimationComponentView.h"
#include "animation/AnimationCreateView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationPropertyView.h"
#include "animation/AnimationSelectPropertiesDialog.h"
#include "animation/AnimationTimelineView.h"
#include "animation/AnimationView.h"
#include "animation/Dopesheet.h"
#include "animation/TimelineBoxSelection.h"
#include "animation/TimelineControl.h"
#include "animation/TimelinePointer.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/ButtonText.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

constexpr float kRowHeight = 36;
// The label takes the row's left part, the value editor the rest.
constexpr float kLabelWidth = 0.55f;
// The selection rows' add button keeps its caption whole at any width: a fixed width at the right end.
constexpr float kAddWidth = 64;
// The property tree's share of the window's width, the timeline the rest.
constexpr float kPropertiesWidth = 0.35f;
constexpr float kCreateWidth = 160;
// Selected keys stand out in blue from the light grey of the others.
constexpr VornEngine::Color kSelectedKeyframe{0.25f, 0.6f, 1, 1};

RectTransform* Rect(VornEngine::Component& component) { return component.SceneObject()->GetComponent<RectTransform>(); }

// A plain part under the parent, spanning it between two horizontal edges (anchor fractions plus offsets).
RectTransform* Part(const char* name, RectTransform& parent, float left, float leftOffset, float right,
                    float rightOffset) {
  SceneObject* object = SceneObject::Create(name);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetAnchorMin({left, 0});
  rect->SetAnchorMax({right, 1});
  rect->SetOffsetMin({leftOffset, 0});
  rect->SetOffsetMax({rightOffset, 0});
  return rect;
}

template <class C>
C* Fill(C* control, const char* name) {
  control->SceneObject()->SetName(name);
  UIControls::RectTransformExtensions::Stretch(*Rect(*control));
  return control;
}

VornEngine::UI::Text* Label(RectTransform& parent) {
  VornEngine::UI::Text* text = Fill(UIFactory::CreateText(&parent, ""), "Label");
  text->SetHorizontalOverflow(VornEngine::UI::Text::HorizontalWrapMode::Overflow);
  return text;
}

// A read-only tree whose rows carry a RowView on their item presenter, built into it by the given step.
template <class RowView, class Build>
UIControls::VirtualizingTreeView* Tree(RectTransform* parent, Build build) {
  UIControls::ItemControlTemplates::Options options;
  options.rowHeight = kRowHeight;
  options.activate = false;
  UIControls::VirtualizingTreeView* tree =
      UIControls::ItemControlTemplates::CreateVirtualizingTreeView(parent, options);
  UIControls::RectTransformExtensions::Stretch(*Rect(*tree));
  VornEngine::Transform* row = tree->template GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  build(*presenter, *presenter->SceneObject()->template AddComponent<RowView>());
  tree->SceneObject()->SetActive(true);
  return tree;
}

}  // namespace

UIControls::VirtualizingTreeView* AnimationTemplates::CreatePropertyTree(RectTransform* parent) {
  return Tree<AnimationPropertyView>(parent, [](RectTransform& presenter, AnimationPropertyView& view) {
    RectTransform* label = Part("Label Group", presenter, 0, 0, kLabelWidth, 0);
    view.m_label = Label(*label);
    RectTransform* input = Part("Input Group", presenter, kLabelWidth, 0, 1, 0);
    view.m_inputField = Fill(UIFactory::CreateInputField(input), "Input");
    // Dragging the label changes the number, as in the inspector.
    view.m_dragField = label->SceneObject()->AddComponent<DragField>();
    view.m_dragField->Field = view.m_inputField;
    view.m_toggle = UIFactory::CreateToggle(Part("Toggle Group", presenter, kLabelWidth, 0, 1, 0), "");
    view.m_toggle->SceneObject()->SetName("Toggle");
    view.m_addPropertyButton = Fill(UIFactory::CreateButton(&presenter, "Add Property"), "Add Property");
  });
}

UIControls::VirtualizingTreeView* AnimationTemplates::CreateSelectionTree(RectTransform* parent) {
  return Tree<AnimationComponentView>(parent, [](RectTransform& presenter, AnimationComponentView& view) {
    view.m_label = Label(*Part("Label Group", presenter, 0, 0, 1, -kAddWidth));
    view.m_addPropertyButton =
        Fill(UIFactory::CreateButton(Part("Add Group", presenter, 1, -kAddWidth, 1, 0), "Add"), "Add");
    view.m_addButtonCanvasGroup = view.m_addPropertyButton->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  });
}

namespace {

// The window's toolbar: its controls side by side from the left, each a fixed width.
class Toolbar {
 public:
  explicit Toolbar(RectTransform& bar) : m_bar(bar) {}
  RectTransform* Next(const char* name, float width) {
    RectTransform* part = Part(name, m_bar, 0, m_x, 0, m_x + width);
    part->SetAnchorMin({0, 1});
    part->SetOffsetMin({m_x, -m_y - kRowHeight});
    part->SetOffsetMax({m_x + width, -m_y});
    m_x += width + kGap;
    return part;
  }
  // The window is narrow in the default layout: the controls take two rows rather than run off its edge.
  void NewRow() {
    m_x = kGap;
    m_y += kRowHeight;
  }
  VornEngine::UI::Button* Button(const char* caption, float width = kButtonWidth) {
    return Fill(UIFactory::CreateButton(Next(caption, width), caption), caption);
  }
  // A toggle drawn as a button: its track is the whole button and its mark a tint over it while it is on, so a
  // finger finds it and its caption reads centred.
  VornEngine::UI::Toggle* Toggle(const char* caption, float width) {
    VornEngine::UI::Toggle* toggle = Fill(UIFactory::CreateToggle(Next(caption, width), caption), caption);
    auto* track = static_cast<RectTransform*>(Rect(*toggle)->Find("Background"));
    auto* label = static_cast<RectTransform*>(Rect(*toggle)->Find("Label"));
    auto* mark = track ? static_cast<RectTransform*>(track->Find("Checkmark")) : nullptr;
    for (RectTransform* part : {track, label, mark})
      if (part) UIControls::RectTransformExtensions::Stretch(*part);
    if (auto* tint = mark ? mark->SceneObject()->GetComponent<VornEngine::UI::Image>() : nullptr) {
      const VornEngine::Color on = tint->Color();
      tint->SetColor({on.r, on.g, on.b, 0.4f});
    }
    if (auto* text = label ? label->SceneObject()->GetComponent<VornEngine::UI::Text>() : nullptr)
      text->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
    return toggle;
  }
  VornEngine::UI::InputField* Input(const char* name, float width) {
    return Fill(UIFactory::CreateInputField(Next(name, width)), name);
  }

 private:
  static constexpr float kGap = 4;
  static constexpr float kButtonWidth = 44;
  RectTransform& m_bar;
  float m_x = kGap;
  float m_y = 0;
};

// Spans the parent's width over a band from the top: the given height, or all below `top` when height is 0.
RectTransform* Band(const char* name, RectTransform& parent, float top, float height) {
  RectTransform* rect = Part(name, parent, 0, 0, 1, 0);
  rect->SetAnchorMin({0, height > 0 ? 1.0f : 0.0f});
  rect->SetOffsetMin({0, height > 0 ? -top - height : 0});
  rect->SetOffsetMax({0, -top});
  return rect;
}

// A unit square facing the timeline's camera (clockwise as it sees it), which the dopesheet turns into a diamond.
VornEngine::Mesh* KeyframeQuad() {
  VornEngine::Mesh* quad = VornEngine::Mesh::Create();
  quad->SetName("Keyframe");
  quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
  return quad;
}

// Drawn over the timeline's background like its grid lines, in one colour.
VornEngine::Material* KeyframeMaterial(const VornEngine::Color& color) {
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DaRevadi/TimelineGrid"));
  material->SetColor("_Color", color);
  return material;
}

// The dopesheet: a scroll view whose content holds the rendered keyframes, the pointer on its viewport.
SceneObject* CreateTimeline(RectTransform& parent) {
  RectTransform* root = Part("Timeline", parent, 0, 0, 1, 0);
  VornEngine::UI::ScrollRect* view = UIFactory::CreateScrollView(root);
  UIControls::RectTransformExtensions::Stretch(*Rect(*view));
  auto* output = SceneObject::Create("Output")->AddComponent<VornEngine::UI::RawImage>();
  output->RectTransform()->SetParent(view->Content(), false);
  // The picture is drawn for the viewport, rows from its top, and the content may hold fewer rows than the viewport
  // shows: the picture hangs from the content's top edge, where the viewport's is, rather than from its middle.
  RectTransform* picture = output->RectTransform();
  picture->SetAnchorMin({0.5f, 1});
  picture->SetAnchorMax({0.5f, 1});
  picture->SetPivot({0.5f, 1});
  picture->SetAnchoredPosition({0, 0});
  auto* dopesheet = output->SceneObject()->AddComponent<Dopesheet>();
  dopesheet->SetQuad(KeyframeQuad());
  dopesheet->SetMaterial(KeyframeMaterial(VornEngine::UI::UIPalette::kMark));
  dopesheet->SetSelectionMaterial(KeyframeMaterial(kSelectedKeyframe));
  // Keys are pressed and dragged where they are seen.
  view->Viewport()->SceneObject()->AddComponent<TimelinePointer>()->SetWorkArea(view->Viewport());
  view->Viewport()->SceneObject()->AddComponent<TimelineBoxSelection>();
  // Its rows line up with the property tree's beside it.
  root->SceneObject()->AddComponent<TimelineControl>()->SetFixedHeight(kRowHeight);
  return root->SceneObject();
}

}  // namespace

SceneObject* AnimationTemplates::CreateAnimationContent() {
  SceneObject* root = SceneObject::CreateTemplate("Animation");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({800, 400});
  auto* window = root->AddComponent<AnimationView>();

  RectTransform* editing = Part("Editing", *rect, 0, 0, 1, 0);
  window->m_group = editing->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  Toolbar bar(*Band("Toolbar", *editing, 0, 2 * kRowHeight));
  window->m_previewToggle = bar.Toggle("Preview", 96);
  window->m_recordToggle = bar.Toggle("Record", 92);
  window->m_firstFrameButton = bar.Button("|<");
  window->m_prevFrameButton = bar.Button("<");
  window->m_playToggle = bar.Toggle("Play", 76);
  window->m_nextFrameButton = bar.Button(">");
  window->m_lastFrameButton = bar.Button(">|");
  window->m_frameInput = bar.Input("Frame", 64);
  window->m_frameInput->SetContentType(VornEngine::UI::InputField::ContentType::IntegerNumber);
  bar.NewRow();
  // Wide enough for a new clip's name, its type's, beside the arrow.
  window->m_animationsDropDown = Fill(UIFactory::CreateDropdown(bar.Next("Clips", 200)), "Clips");
  window->m_samplesInput = bar.Input("Samples", 52);
  window->m_addKeyframeButton = bar.Button("Add Key", 88);
  window->m_dopesheetToggle = bar.Toggle("Dopesheet", 120);
  // The factory's toggles start on: the window starts out of record mode, paused, with the dopesheet shown.
  for (VornEngine::UI::Toggle* off :
       {window->m_previewToggle.Get(), window->m_recordToggle.Get(), window->m_playToggle.Get()})
    off->SetIsOnWithoutNotify(false);
  window->m_dopesheetToggle->SetIsOnWithoutNotify(true);

  RectTransform* body = Band("Body", *editing, 2 * kRowHeight, 0);
  RectTransform* left = Part("Properties", *body, 0, 0, kPropertiesWidth, 0);
  auto* properties = left->SceneObject()->AddComponent<AnimationPropertiesView>();
  properties->m_propertiesTreeView = CreatePropertyTree(left);
  RectTransform* right = Part("Timeline View", *body, kPropertiesWidth, 0, 1, 0);
  auto* timeline = right->SceneObject()->AddComponent<AnimationTimelineView>();
  SceneObject* control = CreateTimeline(*right);
  timeline->SetTimeline(control);
  timeline->SetDopesheet(control->GetComponent<TimelineControl>());

  RectTransform* prompt = Part("Create", *rect, 0, 0, 1, 0);
  VornEngine::UI::Image* shade = prompt->SceneObject()->AddComponent<VornEngine::UI::Image>();
  // Opaque, so the dimmed controls below do not show through the prompt.
  constexpr VornEngine::Color kShade = VornEngine::UI::UIPalette::kPanel;
  shade->SetColor({kShade.r, kShade.g, kShade.b, 1});
  auto* create = prompt->SceneObject()->AddComponent<AnimationCreateView>();
  RectTransform* text = Band("Text", *prompt, kRowHeight, 2 * kRowHeight);
  create->m_label = Label(*text);
  create->m_label->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  create->m_label->SetHorizontalOverflow(VornEngine::UI::Text::HorizontalWrapMode::Wrap);
  RectTransform* button = Band("Button", *prompt, 3 * kRowHeight + 8, kRowHeight);
  button->SetAnchorMin({0.5f, 1});
  button->SetAnchorMax({0.5f, 1});
  button->SetOffsetMin({-kCreateWidth / 2, button->OffsetMin().y});
  button->SetOffsetMax({kCreateWidth / 2, button->OffsetMax().y});
  create->m_createButton = Fill(UIFactory::CreateButton(button, "Create"), "Create");
  return root;
}

SceneObject* AnimationTemplates::CreateSelectPropertiesContent() {
  SceneObject* root = SceneObject::CreateTemplate("SelectAnimationProperties");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({400, 400});
  auto* dialog = root->AddComponent<AnimationSelectPropertiesDialog>();
  dialog->m_propertiesTreeView = CreateSelectionTree(rect);
  return root;
}

std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> AnimationTemplates::BuiltInContents() {
  return {
      {BuiltInWindowNames::Animation,
       EditorShellTemplates::Descriptor("Animation", CreateAnimationContent(), "QvE_View_Animation")},
      {BuiltInWindowNames::SelectAnimationProperties,
       EditorShellTemplates::Descriptor("Select Properties", CreateSelectPropertiesContent())},
  };
}

}  // namespace Arbelt::DaRevadi
