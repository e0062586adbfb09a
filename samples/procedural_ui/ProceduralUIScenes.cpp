#include "samples/procedural_ui/ProceduralUIScenes.h"

#include <string>
#include <utility>

#include "core/TapwellCamera.h"
#include "inspector/EditorsMap.h"
#include "inspector/StringEditor.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "samples/procedural_ui/DataModelExample.h"
#include "samples/procedural_ui/MasterDetailsViewModelExample.h"
#include "samples/procedural_ui/SimpleProceduralExample.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"
#include "view_models/AutoUI.h"
#include "view_models/ControlsMap.h"

namespace Tavrin::Samples::ProceduralUI {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

ExampleHost::ExampleHost() = default;
ExampleHost::~ExampleHost() = default;

void ExampleHost::OnFirstFrame() {
  m_builder = std::make_unique<Arbelt::DaRevadi::UI::AutoUI>();
  if (build) build(*m_builder);
}

void ExampleHost::OnDestroy() {
  if (m_builder) m_builder->Dispose();
  ViewModel = Reflection::Value();
  VornEngine::ScriptBehaviour::OnDestroy();
}

namespace {

// A text editor laid out as the builder expects: its label on the "Left", its field filling the "Right", which
// takes the whole editor when the label is hidden, so that an editor given a large place shows a large field. The
// field keeps line breaks and shows its text from the top, inset so that a line fits a field one row high.
SceneObject* CreateTextEditor(RectTransform& holder) {
  auto* root = SceneObject::Create("StringEditor")->AddComponent<RectTransform>();
  root->SetParent(&holder, false);
  auto* editor = root->SceneObject()->AddComponent<Arbelt::DaRevadi::StringEditor>();
  auto* row = root->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  row->SetSpacing(5);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  auto part = [root](const char* name) {
    auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(root, false);
    return std::pair{rect, rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()};
  };
  auto [left, leftSize] = part("Left");
  leftSize->SetPreferredWidth(120);
  editor->Label = VornEngine::UI::UIFactory::CreateText(left, "");
  Arbelt::UIControls::RectTransformExtensions::Stretch(*editor->Label->SceneObject()->GetComponent<RectTransform>());
  auto [right, rightSize] = part("Right");
  rightSize->SetFlexibleWidth(1);
  VornEngine::UI::InputField* field = VornEngine::UI::UIFactory::CreateInputField(right);
  field->SetLineType(VornEngine::UI::InputField::LineType::MultiLineSubmit);
  Arbelt::UIControls::RectTransformExtensions::Stretch(*field->SceneObject()->GetComponent<RectTransform>());
  for (VornEngine::UI::Text* shown : field->SceneObject()->GetComponentsInChildren<VornEngine::UI::Text>(true)) {
    auto* rect = shown->SceneObject()->GetComponent<RectTransform>();
    rect->SetOffsetMin({6, 2});
    rect->SetOffsetMax({-6, -2});
    shown->SetAlignment(VornEngine::UI::TextAnchor::UpperLeft);
  }
  editor->m_input = field;
  return root->SceneObject();
}

// The row's selection toggle, which spans the row, lights the row behind its parts while it is selected.
void ShowSelection(Arbelt::UIControls::VirtualizingTreeViewItem& row) {
  VornEngine::Transform* part = row.Transform()->Find("Toggle");
  part->SetAsFirstSibling();
  auto* highlight = part->SceneObject()->AddComponent<VornEngine::UI::Image>();
  highlight->SetColor(VornEngine::UI::UIPalette::kChosen);
  highlight->SetRaycastTarget(false);
  part->SceneObject()->GetComponent<VornEngine::UI::Toggle>()->SetGraphic(highlight);
}

// The six templates of the controls map and the text editor the builder copies, kept inactive under a hidden
// holder of the canvas.
void CreateControls(RectTransform& canvas) {
  auto* holder = SceneObject::Create("Control Templates")->AddComponent<RectTransform>();
  holder->SetParent(&canvas, false);
  holder->SceneObject()->SetActive(false);
  auto* controls = SceneObject::Create("Controls")->AddComponent<Arbelt::DaRevadi::UI::ControlsMap>();
  auto* label = VornEngine::UI::UIFactory::CreatePackageText(holder, "Label");
  label->SceneObject()->SetName("Label");
  // Clear of the picture before it in a row.
  label->SetMargin({4, 0, 4, 0});
  controls->m_labelPrefab = label;
  auto* button = VornEngine::UI::UIFactory::CreateButton(holder, "");
  button->SceneObject()->SetName("Button");
  auto* caption = VornEngine::UI::UIFactory::CreatePackageText(button->SceneObject()->GetComponent<RectTransform>(),
                                                               "Button");
  caption->SetAlignment(VornEngine::UI::TextAlignmentOptions::Center);
  caption->SetColor(VornEngine::Color(0.9f, 0.9f, 0.9f, 1));
  // Within its button and transparent to the pointer: a caption wider than a narrow button took its neighbour's
  // presses.
  Arbelt::UIControls::RectTransformExtensions::Stretch(*caption->SceneObject()->GetComponent<RectTransform>());
  caption->SetRaycastTarget(false);
  controls->m_buttonPrefab = button;
  Arbelt::UIControls::ItemControlTemplates::Options options;
  options.rowHeight = 30;
  options.activate = false;
  auto* tree = Arbelt::UIControls::ItemControlTemplates::CreateVirtualizingTreeView(holder, options);
  controls->m_virtualizingTreeViewPrefab = tree;
  auto* row = tree->SceneObject()
                  ->GetComponent<Arbelt::UIControls::VirtualizingScrollRect>()
                  ->ContainerTemplate()
                  ->SceneObject()
                  ->GetComponent<Arbelt::UIControls::VirtualizingTreeViewItem>();
  // The built row parts are laid out side by side in the presenter, which shows no text of its own.
  VornEngine::SceneObject* presenter = row->ItemPresenterObject();
  if (auto* text = presenter->GetComponent<VornEngine::UI::TyxoVui>()) text->SetText("");
  presenter->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  ShowSelection(*row);
  controls->m_virtualizingTreeViewItemPrefab = row;
  auto* editors = SceneObject::Create("Editors")->AddComponent<Arbelt::DaRevadi::EditorsMap>();
  // The map loads its table when it starts, after the scene is built; loaded now, it keeps the text editor.
  editors->LoadMap();
  const Reflection::TypeInfo& text = Reflection::TypeOf(typeid(std::string));
  editors->RemoveMapping(text);
  editors->AddMapping(text, *CreateTextEditor(*holder), true, true);
}

// The panel fills the canvas but for a margin, so that the built layout has a size from the first frame on.
ExampleHost& Host(RectTransform*& panel) {
  RectTransform* canvas = CreateSampleCanvas();
  // A unit is a point on every screen, so that the examples' 22-unit buttons and fields take a finger.
  auto* scaler = canvas->SceneObject()->GetComponent<VornEngine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(VornEngine::UI::CanvasScaler::ScaleMode::ConstantPhysicalSize);
  scaler->SetPhysicalUnit(VornEngine::UI::CanvasScaler::Unit::Points);
  // The editors' runtime shows the scene through the editor's camera and makes one of its own without it.
  auto* camera = VornEngine::FindFirst<VornEngine::Camera>();
  camera->SceneObject()->SetTag("MainCamera");
  camera->SceneObject()->AddComponent<Arbelt::QvCommon::TapwellCamera>();
  CreateControls(*canvas);
  panel = SceneObject::Create("Panel")->AddComponent<RectTransform>();
  panel->SetParent(canvas, false);
  Arbelt::UIControls::RectTransformExtensions::Stretch(*panel);
  panel->SetOffsetMin({10, 10});
  panel->SetOffsetMax({-10, -10});
  return *SceneObject::Create("Example")->AddComponent<ExampleHost>();
}

}  // namespace

void BuildMasterDetailsScene() {
  RectTransform* panel = nullptr;
  ExampleHost& host = Host(panel);
  auto model = std::make_shared<DataModelExample>();
  host.ViewModel = Reflection::Value(std::make_shared<MasterDetailsViewModelExample>());
  host.build = [panel, &host, model](Arbelt::DaRevadi::UI::AutoUI& builder) {
    builder.Build(panel, host.ViewModel, {Reflection::Value(model)});
  };
}

void BuildSimpleProceduralScene() {
  RectTransform* panel = nullptr;
  ExampleHost& host = Host(panel);
  host.ViewModel = Reflection::Value(std::make_shared<SimpleProceduralExample>());
  host.build = [panel, &host](Arbelt::DaRevadi::UI::AutoUI& builder) { builder.Build(panel, host.ViewModel); };
}

}  // namespace Tavrin::Samples::ProceduralUI
