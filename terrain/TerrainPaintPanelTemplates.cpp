/*
 * Builds the panel of one paint tool: a scroll view with the brush panel on top, the tool's own
 * rows below it, and the component that drives them. Build switches the panel's object off,
 * AddPanel adds the component and picks the rows, and the row functions create the controls and
 * store them in the component's fields. Positions are counted in rows from the top of the content,
 * and the count AddPanel returns becomes the content's height. A row added to a list area
 * therefore has to be counted both in that area's height and in AddPanel.
 */
#include "terrain/TerrainPaintPanelTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainBrushEditorTemplate.h"
#include "terrain/TerrainListPaintEditors.h"
#include "terrain/TerrainPanelRows.h"
#include "terrain/TerrainStampEditor.h"

namespace Arbelt::QvTerrain::TerrainPaintPanelTemplates {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using namespace TerrainPanelRows;

// The rows under the brush panel start here.
constexpr float kFirstRow = TerrainBrushEditorTemplate::kHeight / kRow;
// Height of the icon list; the button row follows at row 3 of the area and the properties at row
// 4.
constexpr float kListRows = 3;

// A group of rows whose controls a list editor switches off while nothing is selected.
RectTransform* Group(const char* name, RectTransform& parent, float top, float rows) {
  // The group is a band of its own, so the rows placed in it count from 0 again.
  RectTransform* group = Band(name, parent, top, rows);
  group->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  return group;
}

// The list editor's object, inactive until its fields are set.
template <class Editor>
Editor* ListEditor(const char* name, RectTransform& content, float rows, RectTransform*& area) {
  // The area is handed back as well because the caller places rows in it and must switch it on
  // once the editor's fields are filled.
  area = Band(name, content, kFirstRow, rows);
  area->SceneObject()->SetActive(false);
  return area->SceneObject()->AddComponent<Editor>();
}

void LayerRows(TerrainPaintTextureEditor& panel, RectTransform& content) {
  RectTransform* area = nullptr;
  // Six rows in all: the list takes 0 to 2, the buttons 3 and the tile settings 4 and 5.
  auto* editor = ListEditor<TerrainLayerEditor>("Layers", content, kListRows + 3, area);
  editor->m_layersList = IconList(*Band("List", *area, 0, kListRows), true);
  RectTransform* buttons = ButtonRow("Buttons", *area, kListRows);
  editor->m_createLayer = NamedButton(*buttons, "Add", "Add");
  editor->m_replaceLayer = NamedButton(*buttons, "Replace", "Replace");
  editor->m_removeLayer = NamedButton(*buttons, "Remove", "Remove");
  RectTransform* tiles = Group("Tiles", *area, kListRows + 1, 2);
  editor->m_tileEditorGroup = tiles->SceneObject();
  editor->m_tileSizeEditor = EditorRow<DaRevadi::Vector2Editor>(kVector2, *Band("TileSize", *tiles, 0, 1));
  editor->m_tileOffsetEditor = EditorRow<DaRevadi::Vector2Editor>(kVector2, *Band("TileOffset", *tiles, 1, 1));
  // This sets only the area's own flag; the editor becomes active in the hierarchy when Build
  // switches the panel back on.
  area->SceneObject()->SetActive(true);
  panel.m_terrainLayerEditor = editor;
}

void DetailRows(TerrainPaintDetailsEditor& panel, RectTransform& content) {
  // Has to equal the number of next() calls below. The area is then 3 + 1 + 11 = 15 rows high, the
  // same as the kListRows + 12 that AddPanel adds.
  constexpr float kProperties = 11;
  RectTransform* area = nullptr;
  auto* editor = ListEditor<TerrainDetailEditor>("Details", content, kListRows + 1 + kProperties, area);
  editor->m_detailsList = IconList(*Band("List", *area, 0, kListRows), true);
  RectTransform* buttons = ButtonRow("Buttons", *area, kListRows);
  editor->m_createDetail = NamedButton(*buttons, "Add", "Add");
  editor->m_removeDetail = NamedButton(*buttons, "Remove", "Remove");
  RectTransform* group = Group("Properties", *area, kListRows + 1, kProperties);
  editor->m_detailPropertiesGroup = group->SceneObject();
  float row = 0;
  // Each call takes the following row, so the order of the statements is the order on screen:
  // DetailTexture lands on row 0 and NoiseSpread on row 10.
  const auto next = [&](const char* name) -> RectTransform& { return *Band(name, *group, row++, 1); };
  editor->m_detailTextureEditor = EditorRow<DaRevadi::ObjectEditor>(kObject, next("DetailTexture"));
  editor->m_detailEditor = EditorRow<DaRevadi::ObjectEditor>(kObject, next("Detail"));
  editor->m_renderModeEditor = EditorRow<DaRevadi::EnumEditor>(kEnum, next("RenderMode"));
  editor->m_bendFactorEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, next("BendFactor"));
  editor->m_dryColorEditor = EditorRow<DaRevadi::ColorEditor>(kColor, next("DryColor"));
  editor->m_healthyColorEditor = EditorRow<DaRevadi::ColorEditor>(kColor, next("HealthyColor"));
  editor->m_maxHeightEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, next("MaxHeight"));
  editor->m_maxWidthEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, next("MaxWidth"));
  editor->m_minHeightEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, next("MinHeight"));
  editor->m_minWidthEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, next("MinWidth"));
  editor->m_noiseSpreadEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, next("NoiseSpread"));
  area->SceneObject()->SetActive(true);
  panel.m_terrainDetailEditor = editor;
}

void TreeRows(TerrainPaintTreesEditor& panel, RectTransform& content) {
  RectTransform* area = nullptr;
  auto* editor = ListEditor<TerrainTreeEditor>("Trees", content, kListRows + 3, area);
  editor->m_treeList = IconList(*Band("List", *area, 0, kListRows), true);
  RectTransform* buttons = ButtonRow("Buttons", *area, kListRows);
  editor->m_createTree = NamedButton(*buttons, "Add", "Add");
  editor->m_removeTree = NamedButton(*buttons, "Remove", "Remove");
  RectTransform* group = Group("Properties", *area, kListRows + 1, 2);
  editor->m_treePropertiesGroup = group->SceneObject();
  editor->m_treeEditor = EditorRow<DaRevadi::ObjectEditor>(kObject, *Band("Prefab", *group, 0, 1));
  editor->m_bendFactorEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("BendFactor", *group, 1, 1));
  area->SceneObject()->SetActive(true);
  panel.m_terrainTreeEditor = editor;
  // The size rows belong to the paint panel and not to the list editor. They are placed in the
  // content below the six rows of the list area, outside the Properties group, so they stay usable
  // when that group is switched off. Five of them after the six make the kListRows + 8 rows
  // counted in AddPanel.
  const float sizes = kFirstRow + kListRows + 3;
  panel.m_lockWidthToHeightEditor = EditorRow<DaRevadi::BoolEditor>(kBool, *Band("Lock", content, sizes, 1));
  panel.m_minHeightEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("MinHeight", content, sizes + 1, 1));
  panel.m_maxHeightEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("MaxHeight", content, sizes + 2, 1));
  panel.m_minWidthEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("MinWidth", content, sizes + 3, 1));
  panel.m_maxWidthEditor = EditorRow<DaRevadi::FloatEditor>(kFloat, *Band("MaxWidth", content, sizes + 4, 1));
}

// The panel component, its rows and the height of all of them in rows.
float AddPanel(TerrainEditor::PaintTool tool, SceneObject& object, RectTransform& content,
               TerrainBrushEditor& brushes) {
  using Tool = TerrainEditor::PaintTool;
  TerrainPaintEditor* panel = nullptr;
  // Starts below the brush panel, so the value serves both as the position of the next free row
  // and, at the end, as the total.
  float rows = kFirstRow;
  switch (tool) {
    case Tool::Raise_Or_Lower_Terrain:
      panel = object.AddComponent<TerrainRaiseOrLowerEditor>();
      break;
    case Tool::Smooth_Height:
      panel = object.AddComponent<TerrainSmoothHeightEditor>();
      break;
    case Tool::Paint_Holes:
      panel = object.AddComponent<TerrainPaintHolesEditor>();
      break;
    case Tool::Stamp_Terrain:
    case Tool::Set_Height: {
      // Both tools share the Height row, since TerrainHeightEditor is a kind of
      // TerrainStampEditor; the cast below picks out the one that also has a Flatten button.
      TerrainStampEditor* stamp = tool == Tool::Stamp_Terrain ? object.AddComponent<TerrainStampEditor>()
                                                              : object.AddComponent<TerrainHeightEditor>();
      // The row is used and then counted: Height sits at kFirstRow and Flatten at kFirstRow + 1,
      // giving totals of kFirstRow + 1 for stamping and kFirstRow + 2 for setting the height.
      stamp->m_heightEditor = EditorRow<DaRevadi::RangeEditor>(kRange, *Band("Height", content, rows++, 1));
      if (auto* height = dynamic_cast<TerrainHeightEditor*>(stamp))
        height->m_flattenButton = NamedButton(*ButtonRow("Flatten", content, rows++), "Flatten", "Flatten");
      panel = stamp;
      break;
    }
    case Tool::Paint_Texture: {
      auto* texture = object.AddComponent<TerrainPaintTextureEditor>();
      LayerRows(*texture, content);
      // The same six rows that LayerRows gives its area; too small a count would leave the last
      // rows beyond the end of the scrolled content.
      rows += kListRows + 3;
      panel = texture;
      break;
    }
    case Tool::Paint_Details: {
      auto* details = object.AddComponent<TerrainPaintDetailsEditor>();
      DetailRows(*details, content);
      rows += kListRows + 12;
      panel = details;
      break;
    }
    case Tool::Paint_Trees: {
      auto* trees = object.AddComponent<TerrainPaintTreesEditor>();
      TreeRows(*trees, content);
      rows += kListRows + 8;
      panel = trees;
      break;
    }
  }
  // Each case above sets the panel, and a new tool needs a case of its own because the pointer is
  // used here unconditionally.
  panel->m_terrainBrushEditor = &brushes;
  return rows;
}

}  // namespace

// The object is off while the component is added and its fields are filled, so it is never active
// with only some of them set. Its own flag is saved first, so a panel passed in hidden stays
// hidden.
void Build(TerrainEditor::PaintTool tool, RectTransform& panel) {
  SceneObject* object = panel.SceneObject();
  const bool active = object->ActiveSelf();
  object->SetActive(false);
  VornEngine::UI::ScrollRect* scroll = VornEngine::UI::UIFactory::CreateScrollView(&panel);
  auto* scrollRect = scroll->SceneObject()->GetComponent<RectTransform>();
  Stretch(*scrollRect);
  scroll->SetHorizontal(false);
  RectTransform* content = scroll->Content();
  TerrainBrushEditor* brushes = TerrainBrushEditorTemplate::Create(*content);
  const float rows = AddPanel(tool, *object, *content, *brushes);
  // kFirstRow times kRow is the brush panel's height again, so the texture panel's content is
  // kHeight plus six rows.
  content->SetSizeDelta({0, rows * kRow});
  object->SetActive(active);
}

}  // namespace Arbelt::QvTerrain::TerrainPaintPanelTemplates
