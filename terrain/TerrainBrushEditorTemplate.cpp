/*
 * Builds the brush panel as a stack of bands, using the row helpers, and hands each created
 * control to the matching template field. The new object stays inactive until every field is
 * filled, and is switched on as the last step, so the finished panel goes live in one go. The rows
 * from the top are the list with the preview, the two sliders and the buttons.
 */
#include "terrain/TerrainBrushEditorTemplate.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainPanelRows.h"

namespace Arbelt::QvTerrain::TerrainBrushEditorTemplate {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
using namespace TerrainPanelRows;

TerrainBrushEditor* Create(RectTransform& parent) {
  RectTransform* root = Band("TerrainBrushEditor", parent, 0, kHeight / kRow);
  SceneObject* object = root->SceneObject();
  object->SetActive(false);
  auto* panel = object->AddComponent<TerrainBrushEditor>();

  // The list and the preview share rows 0 to 2: the list takes the left 65 percent of the width
  // and the preview the rest.
  panel->m_brushesList = IconList(*Band("Brushes", *root, 0, 3, 0, 0.65f), false);
  RectTransform* previewBand = Band("Preview", *root, 0, 3, 0.65f, 1);
  panel->m_brushPreview = UIFactory::CreateImage(previewBand);
  Stretch(*static_cast<RectTransform*>(panel->m_brushPreview->Transform()), 8);
  panel->m_brushPreview->SetPreserveAspect(true);

  panel->m_brushSizeEditor = EditorRow<DaRevadi::RangeEditor>(kRange, *Band("BrushSize", *root, 3, 1));
  panel->m_opacityEditor = EditorRow<DaRevadi::RangeIntEditor>(kRangeInt, *Band("BrushOpacity", *root, 4, 1));

  RectTransform* buttons = ButtonRow("Buttons", *root, 5);
  panel->m_buttonsPanel = buttons->SceneObject();
  panel->m_beginCreateButton = NamedButton(*buttons, "BeginCreate", "Create");
  panel->m_addButton = NamedButton(*buttons, "Add", "Add");
  panel->m_deleteButton = NamedButton(*buttons, "Delete", "Delete");

  // Placed on row 5 like the buttons above, so the two rows overlap and only one may be active at
  // a time. It starts hidden, which matches a panel outside the create mode.
  RectTransform* create = ButtonRow("CreateBrush", *root, 5);
  panel->m_createBrushEditor = create->SceneObject();
  panel->m_createButton = NamedButton(*create, "Create", "Make Shape");
  panel->m_cancelCreateButton = NamedButton(*create, "Cancel", "Cancel");
  create->SceneObject()->SetActive(false);

  object->SetActive(true);
  return panel;
}

}  // namespace Arbelt::QvTerrain::TerrainBrushEditorTemplate
