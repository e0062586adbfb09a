/*
 * Builds in code the page for the grid settings and the scene object that runs the grid tool.
 * BuildPage puts a strip of editor rows above a command list, lays the cut-holes panel over the
 * list's area and hands the parts to the page's TerrainGridEditor. CreateGridTool makes a host
 * with the tool and gives it two templates, one for the grid handles and one for the position
 * handle. Both functions switch their object off before adding components; at the end the page
 * returns to its former state, while the host is switched on.
 */
#include "terrain/TerrainGridTemplates.h"

#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "handles/PositionHandle.h"
#include "inspector/BoolEditor.h"
#include "inspector/CustomSelectionComponent.h"
#include "inspector/EditorsMapStorage.h"
#include "inspector/ICustomSelectionComponent.h"
#include "inspector/RangeEditor.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/VeskTextOptions.h"
#include "scene_view/base/GraphicsUtility.h"
#include "terrain/TerrainGridEditor.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTool.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {
namespace {

constexpr float kHandleSide = 1.5f;
constexpr float kRowHeight = 48;
constexpr int kFontSize = 20;
// The editors map's rows are 36 units high: the settings show them at the window's 48.
constexpr float kSettingsScale = 4.0f / 3;
// Three rows of 36, two gaps of 8 and 4 of padding above and below make 132, which is 176 once
// scaled by 4/3, so 8 units stay free. Another row needs a greater height here.
constexpr float kSettingsHeight = 184;
// The slots are positions in the Editors list of the loaded map and have to follow its order.
constexpr int kBoolSlot = 3;
constexpr int kRangeSlot = 10;

using VornEngine::UI::RectTransform;

// The offsets are distances from the anchors, offsetMin for the lower left corner and offsetMax
// for the upper right. Anchored to the top edge, {0, -184} and {0, 0} give a strip 184 high just
// below that edge.
RectTransform* NewPart(const char* name, RectTransform& parent, VornEngine::Vector2 anchorMin,
                       VornEngine::Vector2 anchorMax, VornEngine::Vector2 offsetMin, VornEngine::Vector2 offsetMax) {
  auto* rect = VornEngine::SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  UIControls::RectTransformExtensions::SetAnchors(*rect, anchorMin, anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

// A copy of the editors map's row of the slot, or none.
template <class E>
E* NewEditorRow(int slot, const char* name, RectTransform& section) {
  auto* storage = VornEngine::Resources::Load<DaRevadi::EditorsMapStorage>("Arbelt_EditorsMapTemplate");
  // A map that isn't found, a list too short for the slot and an empty entry all give null, and
  // the page is then built without that row.
  if (!storage || slot >= static_cast<int>(storage->Editors.size())) return nullptr;
  VornEngine::SceneObject* row = storage->Editors[static_cast<std::size_t>(slot)].Get();
  if (!row) return nullptr;
  // The row is copied and the copy renamed, so the loaded map itself stays as it was.
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(row, &section, false);
  copy->SetName(name);
  return copy->GetComponent<E>();
}

VornEngine::UI::Text* NewLabel(RectTransform& parent, const std::string& text) {
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(&parent, text);
  label->SetFontSize(kFontSize);
  label->SetColor({1, 1, 1, 1});
  return label;
}

// The button spans the fractions from to to of the parent's width. It lies between 56 and 104
// units below the top, one row high and 8 under the hint's row; the 4 units taken off each side
// leave 8 between two neighbours.
VornEngine::UI::Button* NewButton(RectTransform& parent, const char* name, const std::string& text, float from,
                                  float to) {
  VornEngine::UI::Button* button = VornEngine::UI::UIFactory::CreateButton(&parent, text);
  button->SceneObject()->SetName(name);
  auto* rect = button->SceneObject()->GetComponent<RectTransform>();
  UIControls::RectTransformExtensions::SetAnchors(*rect, {from, 1}, {to, 1});
  rect->SetOffsetMin({4, -2 * kRowHeight - 8});
  rect->SetOffsetMax({-4, -kRowHeight - 8});
  // The page is still inactive at this point, so the search has to take in inactive objects.
  if (auto* label = button->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true))
    label->SetFontSize(kFontSize);
  return button;
}

TerrainGridHandle* CreateHandleTemplate() {
  VornEngine::SceneObject* object = VornEngine::SceneObject::CreateTemplate("TerrainGridHandle");
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
      QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, {}, kHandleSide));
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvHandles/Shape")));
  // The collider has the side of the cube, so the pointer hits just what is seen.
  object->AddComponent<VornEngine::BoxCollider>()->SetSize({kHandleSide, kHandleSide, kHandleSide});
  auto* exposed = object->AddComponent<QvCommon::ExposeToEditor>();
  exposed->CanDelete = exposed->CanDuplicate = exposed->CanRename = exposed->CanCreatePrefab = false;
  exposed->CanInspect = exposed->ShowSelectionGizmo = exposed->AddColliders = false;
  // Hidden: the hierarchy never lists the handles, and they need no exposed parent.
  exposed->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  // Added after the renderer, which the handle's OnCreate looks up on its own object.
  return object->AddComponent<TerrainGridHandle>();
}

}  // namespace

TerrainGridEditor* TerrainGridTemplates::BuildPage(RectTransform& page) {
  const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  const auto text = [localization](const char* id, const char* fallback) {
    return QvCommon::ILocalizationExt::GetString(localization, id, fallback);
  };
  // Asleep while it is put together: the page wakes with every part set.
  const bool active = page.SceneObject()->ActiveSelf();
  page.SceneObject()->SetActive(false);
  auto* editor = page.SceneObject()->AddComponent<TerrainGridEditor>();

  RectTransform* settings = NewPart("Settings", page, {0, 1}, {1, 1}, {0, -kSettingsHeight}, {0, 0});
  // Scaled about the top left corner, the rows fill the settings' width again.
  RectTransform* rows =
      NewPart("Rows", *settings, {0, 1 - 1 / kSettingsScale}, {1 / kSettingsScale, 1}, {0, 0}, {0, 0});
  // The rows cover 0.75 of the strip from its top left corner, and 0.75 times 4/3 is the whole
  // strip. Scaled about the centre instead, they would spill over the left and top edges.
  rows->SetPivot({0, 1});
  rows->SetLocalScale({kSettingsScale, kSettingsScale, 1});
  auto* layout = rows->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  // The rows keep their own height, on which the strip's height is reckoned; only their width is
  // set by the layout.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(true);
  layout->SetPadding({8, 8, 4, 4});
  layout->SetSpacing(8);
  editor->m_xSpacingEditor = NewEditorRow<DaRevadi::RangeEditor>(kRangeSlot, "XSpacing", *rows);
  editor->m_zSpacingEditor = NewEditorRow<DaRevadi::RangeEditor>(kRangeSlot, "ZSpacing", *rows);
  editor->m_zTestEditor = NewEditorRow<DaRevadi::BoolEditor>(kBoolSlot, "ZTest", *rows);

  // Takes all that is left below the settings, so it follows the page's height while the strip
  // stays fixed.
  RectTransform* listArea = NewPart("CommandsArea", page, {0, 0}, {1, 1}, {0, 0}, {0, -kSettingsHeight});
  UIControls::ItemControlTemplates::Options options;
  options.size = {320, 3 * kRowHeight};
  options.rowHeight = kRowHeight;
  UIControls::VirtualizingTreeView* list =
      UIControls::ItemControlTemplates::CreateVirtualizingTreeView(listArea, options);
  list->SceneObject()->SetName("CommandsList");
  if (auto* rect = list->SceneObject()->GetComponent<RectTransform>())
    UIControls::RectTransformExtensions::Stretch(*rect);
  // The label is changed in the row template, so that rows made from it share the page's font
  // size. A template without an ItemPresenter keeps its own look.
  RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  if (VornEngine::Transform* presenter = row ? row->Find("ItemPresenter") : nullptr)
    if (auto* label = presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()) {
      label->SetFontSize(kFontSize);
      label->SetAlignment(VornEngine::UI::TextAlignmentOptions::Left);
    }
  editor->m_commandsList = list;

  // Shares the list's area, so the two are meant to be shown in turn, not together.
  RectTransform* cutHoles = NewPart("CutHoles", *listArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform* hint = NewPart("Hint", *cutHoles, {0, 1}, {1, 1}, {8, -kRowHeight}, {-8, 0});
  NewLabel(*hint, text("ID_QvTerrain_SelectionHandles_CutHolesHint", "Select the objects to cut out"));
  // Child 0 is the label made just above; nothing else may be added to the hint before this line.
  UIControls::RectTransformExtensions::Stretch(*hint->GetChild(0)->SceneObject()->GetComponent<RectTransform>());
  editor->m_cutHolesApplyButton =
      NewButton(*cutHoles, "Apply", text("ID_QvTerrain_SelectionHandles_Apply", "Apply"), 0, 0.5f);
  editor->m_cutHolesCancelButton =
      NewButton(*cutHoles, "Cancel", text("ID_QvTerrain_SelectionHandles_Cancel", "Cancel"), 0.5f, 1);
  editor->m_cutHolesEditor = cutHoles->SceneObject();
  // Hidden before the page can wake, so the page opens on the list; BeginCutHoles brings the panel
  // up.
  cutHoles->SceneObject()->SetActive(false);
  page.SceneObject()->SetActive(active);
  return editor;
}

// The host stays inactive until both templates are set, so the tool doesn't wake without them.
TerrainGridTool* TerrainGridTemplates::CreateGridTool(VornEngine::Transform* parent) {
  VornEngine::SceneObject* host = VornEngine::SceneObject::Create("TerrainGridTool");
  host->SetActive(false);
  host->Transform()->SetParent(parent, false);
  // A custom selection that is already registered is used as it is; the host brings one of its own
  // only when none is found.
  if (!QvCommon::IOC::Resolve<DaRevadi::ICustomSelectionComponent>())
    host->AddComponent<DaRevadi::CustomSelectionComponent>();
  auto* tool = host->AddComponent<TerrainGridTool>();
  tool->m_handlePrefab = CreateHandleTemplate();
  tool->m_positionHandlePrefab =
      VornEngine::SceneObject::CreateTemplate("TerrainGridPositionHandle")->AddComponent<QvHandles::PositionHandle>();
  host->SetActive(true);
  return tool;
}

}  // namespace Arbelt::QvTerrain
