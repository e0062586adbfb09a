/*
 * Keeps the cursor's brush in step with the item selected in a layer, detail or tree list. A
 * selection change runs InitializeTerrainBrush, which comes back through CreateBrush() to the
 * subclass's SelectedIndex and CreateBrush(index). The index is looked up in the terrain's arrays
 * at each use and not stored, so it follows changes to them. The trees panel also owns a size
 * range, which it copies into new brushes and writes through to the brush already on the cursor.
 */
#include "terrain/TerrainListPaintEditors.h"

#include <algorithm>
#include <vector>

#include "platform/reflection/Registry.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TreePrototype.h"
#include "terrain/PrototypeList.h"
#include "terrain/TerrainDetailsBrush.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainTextureBrush.h"
#include "terrain/TerrainTreesBrush.h"

namespace Arbelt::QvTerrain {
namespace {

const VornEngine::TerrainData* DataOf(const VornEngine::Terrain* terrain) {
  return terrain ? terrain->TerrainData() : nullptr;
}

// The first element equal to the selected one, as the terrain compares them; -1 when none is.
template <class T>
int PositionOf(const std::vector<std::shared_ptr<T>>& items, const std::shared_ptr<T>& selected) {
  if (!selected) return -1;
  // Compares the objects, not the pointers, so a separate but equal copy still matches. Empty
  // entries never match but keep their place: in {null, A, A} a selected A gives 1.
  const auto equal =
      std::find_if(items.begin(), items.end(), [&](const std::shared_ptr<T>& item) { return item && *item == *selected; });
  return equal == items.end() ? -1 : static_cast<int>(equal - items.begin());
}

}  // namespace

// ---- Following a list ----

void TerrainListPaintEditor::SetCursorOn(int index) const {
  if (TerrainProjectorBase* projector = Projector()) projector->SceneObject()->SetActive(index >= 0);
}

// The base class asks for a brush without knowing of a list; this looks up the index once and uses
// it for both the cursor's state and the brush.
std::shared_ptr<Brush> TerrainListPaintEditor::CreateBrush() {
  const int index = SelectedIndex();
  SetCursorOn(index);
  return CreateBrush(index);
}

// The base call already installs a brush, from whatever the list has selected at that moment. The
// default index is handed over before the terrain, and the subscription comes before
// SetListTerrain, so a selection made while the list takes the terrain reaches the handler. The
// last line settles the cursor if no event came.
void TerrainListPaintEditor::OnEnable() {
  TerrainPaintEditor::OnEnable();
  BeforeFollowing();
  if (TerrainEvent<>* changed = ListSelectionChanged())
    m_listSelectionChanged = changed->Subscribe([this] { OnListSelectionChanged(); });
  if (VornEngine::Terrain* terrain = Terrain()) SetListTerrain(terrain);
  SetCursorOn(SelectedIndex());
}

// SetCursorOn does not check that the panel is shown, so a hidden panel still subscribed would
// switch the window's shared cursor for another tool.
void TerrainListPaintEditor::OnDisable() {
  TerrainPaintEditor::OnDisable();
  m_listSelectionChanged.Disconnect();
}

void TerrainListPaintEditor::OnListSelectionChanged() {
  InitializeTerrainBrush();
  const int index = SelectedIndex();
  // InitializeTerrainBrush returns early while the panel is inactive and then never reaches
  // CreateBrush, so the cursor is set here as well.
  SetCursorOn(index);
  AfterSelectionChanged(index);
}

// The subscription lasts from OnCreate to OnDestroy, so this also runs while the panel is hidden.
// A terrain without data is passed to the list as no terrain.
void TerrainListPaintEditor::OnTerrainChanged() {
  VornEngine::Terrain* terrain = Terrain();
  SetListTerrain(DataOf(terrain) ? terrain : nullptr);
}

// ---- Textures ----

int TerrainPaintTextureEditor::SelectedIndex() const {
  const TerrainLayerEditor* list = m_terrainLayerEditor.Get();
  const VornEngine::TerrainData* data = DataOf(Terrain());
  const VornEngine::TerrainLayer* selected = list ? list->SelectedLayer() : nullptr;
  if (!data || !selected) return -1;
  // Held in a local so that begin() and end() belong to one vector. Layers are matched by pointer,
  // unlike details and trees, which are matched by value.
  const std::vector<VornEngine::TerrainLayer*> layers = data->TerrainLayers();
  const auto found = std::find(layers.begin(), layers.end(), selected);
  return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

// The index can be -1; the brush is still made, and the caller has switched the cursor off by
// then.
std::shared_ptr<Brush> TerrainPaintTextureEditor::CreateBrush(int index) {
  auto brush = std::make_shared<TerrainTextureBrush>();
  brush->TerrainLayerIndex = index;
  return brush;
}

// The event is a member of the list editor, so the pointer is good only as long as that editor
// lives.
TerrainEvent<>* TerrainPaintTextureEditor::ListSelectionChanged() const {
  TerrainLayerEditor* list = m_terrainLayerEditor.Get();
  return list ? &list->SelectedLayerChanged : nullptr;
}

void TerrainPaintTextureEditor::SetListTerrain(VornEngine::Terrain* terrain) {
  if (TerrainLayerEditor* list = m_terrainLayerEditor.Get()) list->SetTerrain(terrain);
}

void TerrainPaintTextureEditor::BeforeFollowing() {
  if (TerrainLayerEditor* list = m_terrainLayerEditor.Get()) list->SetDefaultSelectedIndex(s_defaultLayerIndex);
}

// Clearing the selection keeps the remembered layer: selecting 2 and then nothing leaves 2 as the
// default for the next texture panel.
void TerrainPaintTextureEditor::AfterSelectionChanged(int index) {
  if (index != -1) s_defaultLayerIndex = index;
}

// ---- Details ----

int TerrainPaintDetailsEditor::SelectedIndex() const {
  const TerrainDetailEditor* list = m_terrainDetailEditor.Get();
  const VornEngine::TerrainData* data = DataOf(Terrain());
  return list && data ? PositionOf(data->DetailPrototypes(), list->SelectedDetail()) : -1;
}

std::shared_ptr<Brush> TerrainPaintDetailsEditor::CreateBrush(int index) {
  auto brush = std::make_shared<TerrainDetailsBrush>();
  brush->TerrainDetailIndex = index;
  return brush;
}

TerrainEvent<>* TerrainPaintDetailsEditor::ListSelectionChanged() const {
  TerrainDetailEditor* list = m_terrainDetailEditor.Get();
  return list ? &list->SelectedDetailChanged : nullptr;
}

void TerrainPaintDetailsEditor::SetListTerrain(VornEngine::Terrain* terrain) {
  if (TerrainDetailEditor* list = m_terrainDetailEditor.Get()) list->SetTerrain(terrain);
}

// ---- Trees ----

void TerrainPaintTreesEditor::OnCreate() {
  TerrainListPaintEditor::OnCreate();
  // The controls differ only in member, text id and fallback label; the edited object is this
  // panel in each case.
  const auto bind = [this](DaRevadi::PropertyEditor* editor, const Reflection::MemberInfo& member, const char* id,
                           const char* fallback) {
    PrototypeList::BindRecorded(editor, this, member, id, fallback, {}, {});
  };
  using Self = TerrainPaintTreesEditor;
  bind(m_lockWidthToHeightEditor.Get(), Reflection::Registry::Member(&Self::LockWidthToHeight),
       "ID_QvTerrain_TerrainPaintTreesEditor_LockWidthToHeight", "Lock Width to Height");
  bind(m_minHeightEditor.Get(), Reflection::Registry::Member(&Self::MinHeight),
       "ID_QvTerrain_TerrainPaintTreesEditor_MinTreeHeight", "Min Tree Height");
  bind(m_maxHeightEditor.Get(), Reflection::Registry::Member(&Self::MaxHeight),
       "ID_QvTerrain_TerrainPaintTreesEditor_MaxTreeHeight", "Max Tree Height");
  bind(m_minWidthEditor.Get(), Reflection::Registry::Member(&Self::MinWidth),
       "ID_QvTerrain_TerrainPaintTreesEditor_MinTreeWidth", "Min Tree Width");
  bind(m_maxWidthEditor.Get(), Reflection::Registry::Member(&Self::MaxWidth),
       "ID_QvTerrain_TerrainPaintTreesEditor_MaxTreeWidth", "Max Tree Width");
}

int TerrainPaintTreesEditor::SelectedIndex() const {
  const TerrainTreeEditor* list = m_terrainTreeEditor.Get();
  const VornEngine::TerrainData* data = DataOf(Terrain());
  return list && data ? PositionOf(data->TreePrototypes(), list->SelectedTree()) : -1;
}

// The size range is copied from the panel because each selection change makes a new brush, which
// would otherwise lose what the user has set.
std::shared_ptr<Brush> TerrainPaintTreesEditor::CreateBrush(int index) {
  auto brush = std::make_shared<TerrainTreesBrush>();
  brush->TerrainTreeIndex = index;
  brush->MinHeight = m_minHeight;
  brush->MaxHeight = m_maxHeight;
  brush->MinWidth = m_minWidth;
  brush->MaxWidth = m_maxWidth;
  brush->LockWidthToHeight = m_lockWidthToHeight;
  return brush;
}

TerrainEvent<>* TerrainPaintTreesEditor::ListSelectionChanged() const {
  TerrainTreeEditor* list = m_terrainTreeEditor.Get();
  return list ? &list->SelectedTreeChanged : nullptr;
}

void TerrainPaintTreesEditor::SetListTerrain(VornEngine::Terrain* terrain) {
  if (TerrainTreeEditor* list = m_terrainTreeEditor.Get()) list->SetTerrain(terrain);
}

// The cursor is shared by the tools, so it may hold another kind of brush or none; both give null.
// The projector keeps ownership, so the pointer is for immediate use.
TerrainTreesBrush* TerrainPaintTreesEditor::CursorBrush() const {
  const TerrainProjectorBase* projector = Projector();
  return projector ? dynamic_cast<TerrainTreesBrush*>(projector->TerrainBrush().get()) : nullptr;
}

// The field is stored first and regardless of the cursor: without a trees brush there, the value
// waits for the next CreateBrush. The size setters below work the same way.
void TerrainPaintTreesEditor::SetLockWidthToHeight(bool value) {
  m_lockWidthToHeight = value;
  if (TerrainTreesBrush* brush = CursorBrush()) brush->LockWidthToHeight = value;
}

void TerrainPaintTreesEditor::SetMinHeight(float value) {
  m_minHeight = value;
  if (TerrainTreesBrush* brush = CursorBrush()) brush->MinHeight = value;
}

void TerrainPaintTreesEditor::SetMaxHeight(float value) {
  m_maxHeight = value;
  if (TerrainTreesBrush* brush = CursorBrush()) brush->MaxHeight = value;
}

void TerrainPaintTreesEditor::SetMinWidth(float value) {
  m_minWidth = value;
  if (TerrainTreesBrush* brush = CursorBrush()) brush->MinWidth = value;
}

void TerrainPaintTreesEditor::SetMaxWidth(float value) {
  m_maxWidth = value;
  if (TerrainTreesBrush* brush = CursorBrush()) brush->MaxWidth = value;
}

}  // namespace Arbelt::QvTerrain
