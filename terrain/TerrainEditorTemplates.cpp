#include "terrain/TerrainEditorTemplates.h"

#include <iterator>
#include <string>

#include "inspector/EnumEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "project_store/base/QvSLIgnore.h"
#include "terrain/TerrainAreaEditor.h"
#include "terrain/TerrainAreaTool.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainBrushEditorTemplate.h"
#include "terrain/TerrainComponentEditor.h"
#include "terrain/TerrainPaintPanelTemplates.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainGridTemplates.h"
#include "terrain/TerrainInit.h"
#include "terrain/TerrainPanelRows.h"
#include "terrain/TerrainSettingsEditor.h"
#include "terrain/TerrainView.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::QvTerrain {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

// A finger's height for the tab row and the selector.
constexpr float kRowHeight = 48;
// The inspector's block: its header, the tabs, the paint tool selector and the brush panel (a panel's own rows
// scroll under it).
constexpr float kBlockHeight = kRowHeight * 3 + TerrainBrushEditorTemplate::kHeight;
constexpr const char* kTabNames[] = {"Paint", "Area", "Grid", "Settings"};
constexpr const char* kPaintToolNames[] = {"Raise_Or_Lower_Terrain", "Paint_Texture", "Stamp_Terrain", "Set_Height",
                                           "Smooth_Height",          "Paint_Holes",   "Paint_Details", "Paint_Trees"};

// Fills the anchors' span of its parent, inset by the offsets (from the lower left and to the upper right).
void Fit(RectTransform& rect, VornEngine::Vector2 anchorMin, VornEngine::Vector2 anchorMax,
         VornEngine::Vector2 offsetMin = {}, VornEngine::Vector2 offsetMax = {}) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
}

RectTransform* Part(const char* name, RectTransform& parent, VornEngine::Vector2 anchorMin,
                    VornEngine::Vector2 anchorMax, VornEngine::Vector2 offsetMin = {},
                    VornEngine::Vector2 offsetMax = {}) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  Fit(*rect, anchorMin, anchorMax, offsetMin, offsetMax);
  return rect;
}

RectTransform* Stretched(const char* name, RectTransform& parent) { return Part(name, parent, {0, 0}, {1, 1}); }

// A tab of the row: the whole cell is the control and lights when chosen, with its caption centred on it (the
// factory's toggle is a small box beside a label, which read as four check boxes and wrapped "Settings").
void LookLikeATab(VornEngine::UI::Toggle& toggle) {
  namespace Palette = VornEngine::UI::UIPalette;
  auto* background = dynamic_cast<VornEngine::UI::Image*>(toggle.TargetGraphic());
  auto* chosen = dynamic_cast<VornEngine::UI::Image*>(toggle.Graphic());
  if (background == nullptr || chosen == nullptr) return;
  Fit(*background->RectTransform(), {0, 0}, {1, 1}, {1, 2}, {-1, -2});
  background->SetColor(Palette::kControl);
  Fit(*chosen->RectTransform(), {0, 0}, {1, 1});
  chosen->SetColor(Palette::kChosen);
  if (auto* label = toggle.SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)) {
    Fit(*label->RectTransform(), {0, 0}, {1, 1}, {2, 0}, {-2, 0});
    label->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  }
}

// The row of tabs: the toggles side by side in equal widths, every one off; a hidden tab leaves no gap.
void BuildTabs(TerrainEditor& editor, RectTransform& root) {
  RectTransform* tabs = Part("Tabs", root, {0, 1}, {1, 1}, {0, -kRowHeight}, {0, 0});
  auto* row = tabs->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  auto* group = tabs->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  editor.m_toggles.resize(std::size(kTabNames) + 1);
  for (std::size_t i = 0; i < std::size(kTabNames); ++i) {
    VornEngine::UI::Toggle* toggle = UIFactory::CreateToggle(tabs, kTabNames[i]);
    toggle->SceneObject()->SetName(kTabNames[i]);
    LookLikeATab(*toggle);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    editor.m_toggles[i + 1] = toggle;
  }
}

// The Area page: the brush panel along its top, the tool following it. Asleep while it is put together, so the page
// wakes with its panel set.
void BuildAreaPage(RectTransform& page) {
  const bool active = page.SceneObject()->ActiveSelf();
  page.SceneObject()->SetActive(false);
  TerrainBrushEditor* panel = TerrainBrushEditorTemplate::Create(page);
  page.SceneObject()->AddComponent<TerrainAreaEditor>()->m_terrainBrushEditor = panel;
  page.SceneObject()->SetActive(active);
}

// The Settings page: the size, resolution and position rows, then the default texture's preview beside its field.
// Asleep while it is put together, so the page wakes with its editors set.
void BuildSettingsPage(RectTransform& page) {
  using namespace TerrainPanelRows;
  const bool active = page.SceneObject()->ActiveSelf();
  page.SceneObject()->SetActive(false);
  auto* editor = page.SceneObject()->AddComponent<TerrainSettingsEditor>();
  editor->m_widthEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("Width", page, 0, 1));
  editor->m_lengthEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("Length", page, 1, 1));
  editor->m_heightmapResolutionEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("Resolution", page, 2, 1));
  editor->m_positionEditor = EditorRow<DaRevadi::Vector3Editor>(kVector3, *Band("Position", page, 3, 1));
  RectTransform* texture = Band("DefaultTexture", page, 4, 3);
  auto* picker = texture->SceneObject()->AddComponent<DaRevadi::TexturePicker>();
  picker->m_objectEditor = EditorRow<DaRevadi::ObjectEditor>(kObject, *Band("Field", *texture, 0, 1));
  RectTransform* preview = Band("Preview", *texture, 1, 2, 0, 0);
  preview->SetOffsetMin({8, -3 * kRow + 8});
  preview->SetOffsetMax({8 + 2 * kRow - 16, -kRow - 8});
  picker->m_texturePreview = preview->SceneObject()->AddComponent<VornEngine::UI::RawImage>();
  editor->m_texturePicker = picker;
  page.SceneObject()->SetActive(active);
}

// The Paint page: the selector along its top, the tools' panels below.
void BuildPaintPage(TerrainEditor& editor, RectTransform& page) {
  RectTransform* row = Part("Tool", page, {0, 1}, {1, 1}, {0, -kRowHeight}, {0, 0});
  auto* selector = row->SceneObject()->AddComponent<DaRevadi::EnumEditor>();
  selector->Label = UIFactory::CreateText(row, "");
  selector->Label->SceneObject()->SetName("Label");
  Fit(*selector->Label->SceneObject()->GetComponent<RectTransform>(), {0, 0}, {0.3f, 1}, {8, 0}, {0, 0});
  selector->m_input = UIFactory::CreateDropdown(row);
  Fit(*selector->m_input->SceneObject()->GetComponent<RectTransform>(), {0.3f, 0}, {1, 1}, {0, 4}, {-8, -4});
  editor.m_paintToolSelector = selector;
  RectTransform* panels = Part("Panels", page, {0, 0}, {1, 1}, {0, 0}, {0, -kRowHeight});
  for (std::size_t i = 0; i < std::size(kPaintToolNames); ++i) {
    RectTransform* panel = Stretched(kPaintToolNames[i], *panels);
    TerrainPaintPanelTemplates::Build(static_cast<TerrainEditor::PaintTool>(i), *panel);
    editor.m_paintTools.emplace_back(panel->SceneObject());
  }
}

// The content under the parent, or as a template of its own without one.
TerrainEditor* BuildContent(RectTransform* parent) {
  SceneObject* object = parent ? SceneObject::Create("TerrainEditor") : SceneObject::CreateTemplate("TerrainEditor");
  auto* root = object->AddComponent<RectTransform>();
  if (parent) root->SetParent(parent, false);
  UIControls::RectTransformExtensions::Stretch(*root);
  auto* editor = object->AddComponent<TerrainEditor>();
  BuildTabs(*editor, *root);
  RectTransform* pages = Part("Pages", *root, {0, 0}, {1, 1}, {0, 0}, {0, -kRowHeight});
  editor->m_editors.emplace_back(Stretched("Empty", *pages)->SceneObject());
  for (const char* name : kTabNames) {
    RectTransform* page = Stretched(name, *pages);
    if (std::string(name) == "Paint") BuildPaintPage(*editor, *page);
    if (std::string(name) == "Grid") TerrainGridTemplates::BuildPage(*page);
    if (std::string(name) == "Area") BuildAreaPage(*page);
    if (std::string(name) == "Settings") BuildSettingsPage(*page);
    editor->m_editors.emplace_back(page->SceneObject());
  }
  return editor;
}

}  // namespace

TerrainEditor* TerrainEditorTemplates::CreateContent() { return BuildContent(nullptr); }

TerrainView* TerrainEditorTemplates::CreateWindow() {
  auto* root = SceneObject::CreateTemplate("TerrainView")->AddComponent<RectTransform>();
  root->SetSizeDelta({320, 480});
  auto* view = root->SceneObject()->AddComponent<TerrainView>();
  view->m_terrainEditorTemplate = CreateContent()->SceneObject();
  return view;
}

TerrainComponentEditor* TerrainEditorTemplates::CreateComponentEditor() {
  auto* root = SceneObject::CreateTemplate("TerrainComponentEditor")->AddComponent<RectTransform>();
  root->SetSizeDelta({300, kBlockHeight});
  // The inspector stacks its blocks by their preferred heights.
  root->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredHeight(kBlockHeight);
  auto* block = root->SceneObject()->AddComponent<TerrainComponentEditor>();
  RectTransform* header = Part("Header", *root, {0, 1}, {1, 1}, {0, -kRowHeight}, {0, 0});
  block->m_headerPanel = header;
  RectTransform* icon = Part("Icon", *header, {0, 0}, {0, 1}, {4, 4}, {kRowHeight - 4, -4});
  block->m_iconImage = UIFactory::CreateImage(icon);
  UIControls::RectTransformExtensions::Stretch(*block->m_iconImage->SceneObject()->GetComponent<RectTransform>());
  RectTransform* title = Part("Title", *header, {0, 0}, {1, 1}, {kRowHeight + 4, 0}, {0, 0});
  block->m_header = UIFactory::CreateText(title, "Terrain");
  RectTransform* body = Part("Body", *root, {0, 0}, {1, 1}, {0, 0}, {0, -kRowHeight});
  block->m_terrainEditor = BuildContent(body);
  RectTransform* notice = Stretched("MultiComponentEditingProhibited", *body);
  UIFactory::CreateText(notice, "Several terrains cannot be edited at once.");
  notice->SceneObject()->SetActive(false);
  block->m_multiComponentEditingProhibited = notice->SceneObject();
  return block;
}

TerrainInit* TerrainEditorTemplates::CreateExtension() {
  SceneObject* host = SceneObject::Create("TerrainInit");
  host->SetActive(false);
  // The extension and its tools are the editor's, not the edited scene's: a new scene would clear them (the inspector
  // lost its Area and Grid tabs) and a save would write them into the scene.
  host->AddComponent<QvSL::QvSLIgnore>();
  auto* init = host->AddComponent<TerrainInit>();
  init->m_terrainView = CreateWindow()->SceneObject();
  init->m_terrainComponentEditor = CreateComponentEditor()->SceneObject();
  TerrainGridTemplates::CreateGridTool(host->Transform());
  SceneObject* areaTool = SceneObject::Create("TerrainAreaTool");
  areaTool->Transform()->SetParent(host->Transform(), false);
  areaTool->AddComponent<TerrainAreaTool>();
  host->SetActive(true);
  return init;
}

}  // namespace Arbelt::QvTerrain
