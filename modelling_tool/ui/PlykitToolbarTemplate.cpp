#include "modelling_tool/ui/PlykitToolbarTemplate.h"

#include "modelling_tool/ui/PlykitToolbar.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIPalette.h"

namespace Arbelt::DeDudaziv {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::Toggle;

namespace {

RectTransform* NewPart(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

Toggle* NewToggle(const char* name, RectTransform& row, VornEngine::UI::ToggleGroup* group) {
  RectTransform* rect = NewPart(name, &row);
  rect->SetSizeDelta({PlykitToolbarTemplate::kToggleSize, PlykitToolbarTemplate::kToggleSize});
  rect->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::UI::UIPalette::kControl);
  auto* layout = rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  layout->SetPreferredWidth(PlykitToolbarTemplate::kToggleSize);
  layout->SetPreferredHeight(PlykitToolbarTemplate::kToggleSize);
  RectTransform* checkmark = NewPart("Checkmark", rect);
  checkmark->SetAnchorMin({0, 0});
  checkmark->SetAnchorMax({1, 1});
  checkmark->SetSizeDelta({-8, -8});
  auto* toggle = rect->SceneObject()->AddComponent<Toggle>();
  // The mark is the chosen colour behind the toggle's icon, so the icon reads on and off alike.
  auto* mark = checkmark->SceneObject()->AddComponent<VornEngine::UI::Image>();
  mark->SetColor(VornEngine::UI::UIPalette::kChosen);
  toggle->SetGraphic(mark);
  if (group) toggle->SetGroup(group);
  return toggle;
}

}  // namespace

SceneObject* PlykitToolbarTemplate::Create() {
  RectTransform* root = NewPart("PlykitToolbar", nullptr);
  root->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  auto* group = root->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  PlykitToolbar::Controls controls;
  controls.objectToggle = NewToggle("Object", *root, group);
  controls.vertexToggle = NewToggle("Vertex", *root, group);
  controls.edgeToggle = NewToggle("Edge", *root, group);
  controls.faceToggle = NewToggle("Face", *root, group);
  controls.pivotModeToggle = NewToggle("PivotMode", *root, nullptr);
  controls.pivotRotationToggle = NewToggle("PivotRotation", *root, nullptr);
  controls.toggleGroup = group;
  controls.objectToggle->SetIsOnWithoutNotify(true);
  root->SceneObject()->AddComponent<PlykitToolbar>()->SetControls(controls);
  return root->SceneObject();
}

}  // namespace Arbelt::DeDudaziv
