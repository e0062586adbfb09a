#include "animation/AnimationTemplates.h"

#include "animation/AnimationComponentView.h"
#include "animation/AnimationPropertyView.h"
#include "animation/AnimationSelectPropertiesDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIFactory.h"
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
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(parent, options);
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
    view.m_addPropertyButton = Fill(UIFactory::CreateButton(Part("Add Group", presenter, 1, -kAddWidth, 1, 0), "Add"),
                                    "Add");
    view.m_addButtonCanvasGroup = view.m_addPropertyButton->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  });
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
  return {{BuiltInWindowNames::SelectAnimationProperties,
           EditorShellTemplates::Descriptor("Select Properties", CreateSelectPropertiesContent())}};
}

}  // namespace Arbelt::DaRevadi
