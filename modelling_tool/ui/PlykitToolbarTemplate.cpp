/*
 * Builds the modelling toolbar as an object tree outside the scene and draws its four mode icons
 * in code. RegisterIcons hands the resource store a drawing callback per icon name, and Create
 * later loads sprites by those same names, so the icons have to be registered before the template
 * is built. Create assembles the row from toggles made by NewToggle and passes the finished
 * controls to PlykitToolbar as its last step.
 */
#include "modelling_tool/ui/PlykitToolbarTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "modelling_tool/ui/PlykitToolbar.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/IconPainter.h"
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

using IconPoint = VornEngine::UI::IconPainter::Point;

// The selection modes' icons: a cube whose corners, one edge or one face are drawn bold.
void CubeOutline(VornEngine::UI::IconPainter& p) {
  // The front square runs from 0.14 to 0.64, and the back one is the same square moved by 0.22
  // both ways. The two open lines start and end on corners already drawn, so no edge is stroked
  // twice.
  p.Polyline({{0.14f, 0.14f}, {0.64f, 0.14f}, {0.64f, 0.64f}, {0.14f, 0.64f}}, true);
  p.Polyline({{0.14f, 0.64f}, {0.36f, 0.86f}, {0.86f, 0.86f}, {0.64f, 0.64f}}, false);
  p.Polyline({{0.86f, 0.86f}, {0.86f, 0.36f}, {0.64f, 0.14f}}, false);
}

const std::vector<std::pair<const char*, void (*)(VornEngine::UI::IconPainter&)>>& ToolbarIcons() {
  using Painter = VornEngine::UI::IconPainter;
  // Built on the first call and kept. The lambdas capture nothing, which is what lets them convert
  // to the plain function pointers stored here.
  static const std::vector<std::pair<const char*, void (*)(Painter&)>> icons = {
      {PlykitToolbarTemplate::kObjectIcon,
       [](Painter& p) {
         CubeOutline(p);
         p.Fill({{0.14f, 0.14f}, {0.64f, 0.14f}, {0.64f, 0.64f}, {0.14f, 0.64f}}, 0.45f);
         p.Fill({{0.14f, 0.64f}, {0.36f, 0.86f}, {0.86f, 0.86f}, {0.64f, 0.64f}}, 0.7f);
         p.Fill({{0.64f, 0.14f}, {0.86f, 0.36f}, {0.86f, 0.86f}, {0.64f, 0.64f}}, 0.25f);
       }},
      {PlykitToolbarTemplate::kVertexIcon,
       [](Painter& p) {
         CubeOutline(p);
         // Seven discs for the seven corners the outline shows; the eighth, at 0.36 and 0.36, lies
         // behind the cube.
         for (const IconPoint at : {IconPoint{0.14f, 0.14f}, IconPoint{0.64f, 0.14f}, IconPoint{0.64f, 0.64f},
                                    IconPoint{0.14f, 0.64f}, IconPoint{0.36f, 0.86f}, IconPoint{0.86f, 0.86f},
                                    IconPoint{0.86f, 0.36f}})
           p.Disc(at, 0.085f);
       }},
      {PlykitToolbarTemplate::kEdgeIcon,
       [](Painter& p) {
         CubeOutline(p);
         p.Line({0.64f, 0.14f}, {0.64f, 0.64f}, Painter::kStroke * 3);
       }},
      {PlykitToolbarTemplate::kFaceIcon,
       [](Painter& p) {
         CubeOutline(p);
         p.Fill({{0.14f, 0.14f}, {0.64f, 0.14f}, {0.64f, 0.64f}, {0.14f, 0.64f}});
       }},
  };
  return icons;
}

// A null parent leaves the part at the top of its own tree, as Create needs for the root.
RectTransform* NewPart(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

Toggle* NewToggle(const char* name, const char* icon, RectTransform& row, VornEngine::UI::ToggleGroup* group) {
  RectTransform* rect = NewPart(name, &row);
  rect->SetSizeDelta({PlykitToolbarTemplate::kToggleSize, PlykitToolbarTemplate::kToggleSize});
  rect->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::UI::UIPalette::kControl);
  // The row layout takes its sizes from here, and PlykitView reads the resulting preferred size
  // when it places a copy in a scene window.
  auto* layout = rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  layout->SetPreferredWidth(PlykitToolbarTemplate::kToggleSize);
  layout->SetPreferredHeight(PlykitToolbarTemplate::kToggleSize);
  RectTransform* checkmark = NewPart("Checkmark", rect);
  // Anchored to the parent's corners, the part's size is the parent's plus the delta: 40 - 8 gives
  // a mark of 32, and 40 - 12 below gives an icon of 28.
  checkmark->SetAnchorMin({0, 0});
  checkmark->SetAnchorMax({1, 1});
  checkmark->SetSizeDelta({-8, -8});
  auto* toggle = rect->SceneObject()->AddComponent<Toggle>();
  // The mark is the chosen colour behind the toggle's icon, so the icon reads on and off alike.
  auto* mark = checkmark->SceneObject()->AddComponent<VornEngine::UI::Image>();
  mark->SetColor(VornEngine::UI::UIPalette::kChosen);
  toggle->SetGraphic(mark);
  RectTransform* iconRect = NewPart("Icon", rect);
  iconRect->SetAnchorMin({0, 0});
  iconRect->SetAnchorMax({1, 1});
  iconRect->SetSizeDelta({-12, -12});
  auto* image = iconRect->SceneObject()->AddComponent<VornEngine::UI::Image>();
  image->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(icon));
  image->SetPreserveAspect(true);
  image->SetColor(VornEngine::UI::UIPalette::kMark);
  // The icon lies over the toggle, so it must let the pointer through to the background.
  image->SetRaycastTarget(false);
  if (group) toggle->SetGroup(group);
  return toggle;
}

}  // namespace

SceneObject* PlykitToolbarTemplate::Create() {
  RectTransform* root = NewPart("PlykitToolbar", nullptr);
  root->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  auto* group = root->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  PlykitToolbar::Controls controls;
  controls.objectToggle = NewToggle("Object", kObjectIcon, *root, group);
  controls.vertexToggle = NewToggle("Vertex", kVertexIcon, *root, group);
  controls.edgeToggle = NewToggle("Edge", kEdgeIcon, *root, group);
  controls.faceToggle = NewToggle("Face", kFaceIcon, *root, group);
  // The pivot toggles mean what the tool strip's do, so they show its icons.
  controls.pivotModeToggle = NewToggle("PivotMode", "QvE_Tool_PivotMode", *root, nullptr);
  // Without a group, so the two pivot toggles switch independently of the mode toggles and of each
  // other.
  controls.pivotRotationToggle = NewToggle("PivotRotation", "QvE_Tool_PivotRotation", *root, nullptr);
  controls.toggleGroup = group;
  // Matches the tool's Object mode and gives the group a chosen toggle from the start, without
  // raising a toggle event.
  controls.objectToggle->SetIsOnWithoutNotify(true);
  root->SceneObject()->AddComponent<PlykitToolbar>()->SetControls(controls);
  return root->SceneObject();
}

void PlykitToolbarTemplate::RegisterIcons() {
  for (const auto& [name, draw] : ToolbarIcons()) {
    // The callback holds its own copies of the name and the function pointer, so it does not
    // depend on the loop's variables.
    VornEngine::Resources::Register<VornEngine::Sprite>(name, [name = std::string(name), draw = draw] {
      VornEngine::UI::IconPainter painter;
      draw(painter);
      return painter.ToSprite(name);
    });
  }
}

}  // namespace Arbelt::DeDudaziv
