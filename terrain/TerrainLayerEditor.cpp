/*
 * Keeps a list control in step with the layer array of one TerrainData and turns button presses
 * and tile edits into changes with undo records. The list's selection is the only record of which
 * layer is selected; the tile properties, the buttons' state and the operations all read it
 * through SelectedLayer. Adding and removing save the layer array together with the alphamaps,
 * while replacing a texture or editing tiles saves just the values touched. Undo steps hold
 * references to the terrain and its data instead of the editor, and look the editor up by its
 * registered name when they run. A snapshot must therefore be read before the data changes, and
 * the record made after the last change.
 */
#include "terrain/TerrainLayerEditor.h"

#include <memory>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/Vector2Editor.h"
#include "platform/engine/DataAsset.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/Registry.h"
#include "terrain/PrototypeList.h"
#include "terrain/TerrainDataExt.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {
namespace {

using VornEngine::Ref;
using VornEngine::TerrainLayer;

// Keeps one entry per reference, in order. A reference that yields null stays in as null, so the
// layers after it keep their index and their alphamap weights.
std::vector<TerrainLayer*> Raw(const std::vector<Ref<TerrainLayer>>& layers) {
  std::vector<TerrainLayer*> raw;
  for (const auto& layer : layers) raw.push_back(layer.Get());
  return raw;
}

// Without data the result is empty, which clears the list. Each layer is stored as a plain engine
// object, the form from which SelectedLayer casts it back.
UIControls::ItemList Rows(const VornEngine::TerrainData* data) {
  UIControls::ItemList rows;
  if (data)
    for (TerrainLayer* layer : data->TerrainLayers()) rows.emplace_back(static_cast<VornEngine::Object*>(layer));
  return rows;
}

}  // namespace

// ---- Lifecycle ----

void TerrainLayerEditor::OnCreate() {
  // The listeners capture this as a bare pointer, which is why OnDestroy has to remove them.
  if (auto* button = m_createLayer.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { SelectTexture(true); }));
  if (auto* button = m_replaceLayer.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { SelectTexture(false); }));
  if (auto* button = m_removeLayer.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { RemoveSelectedLayer(); }));
  if (UIControls::VirtualizingTreeView* list = m_layersList.Get()) {
    PrototypeList::SetUpList(*list);
    m_selectionChanged =
        list->SelectionChanged.Subscribe([this](VornEngine::Object*, UIControls::SelectionChangedArgs&) {
      // The buttons are brought up to date first, so listeners of SelectedLayerChanged meet an
      // editor that already fits the new selection.
      UpdateVisualState();
      SelectedLayerChanged.Raise();
    });
    // Rows bind as they scroll into view, so only shown rows take a texture.
    m_itemDataBinding = list->ItemDataBinding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          auto* layer = dynamic_cast<TerrainLayer*>(args.Item.EngineObject());
          PrototypeList::BindPreview(args, nullptr, layer ? layer->DiffuseTexture() : nullptr);
        });
  }
  // Both tile editors share these hooks: begin stores the values before an edit, end makes the
  // record from them.
  const auto begin = [this] { BeginRecordLayerProperties(); };
  const auto end = [this] { EndRecordLayerProperties(); };
  PrototypeList::BindRecorded(m_tileSizeEditor.Get(), this, Reflection::Registry::Member(&TerrainLayerEditor::TileSize),
                              "ID_QvTerrain_TerrainLayerEditor_TileSize", "Tile Size", begin, end);
  PrototypeList::BindRecorded(m_tileOffsetEditor.Get(), this,
                              Reflection::Registry::Member(&TerrainLayerEditor::TileOffset),
                              "ID_QvTerrain_TerrainLayerEditor_TileOffset", "Tile Offset", begin, end);
}

void TerrainLayerEditor::OnFirstFrame() {
  // Takes in terrain data and a default index set before the first frame; the list itself was
  // prepared in OnCreate.
  FillList(true);
  UpdateVisualState();
}

void TerrainLayerEditor::OnEnable() { QvCommon::IOC::Register<TerrainLayerEditor>(kRegisteredName, this); }

void TerrainLayerEditor::OnDisable() { QvCommon::IOC::Unregister<TerrainLayerEditor>(kRegisteredName, this); }

void TerrainLayerEditor::OnDestroy() {
  for (const auto& button : {m_createLayer, m_replaceLayer, m_removeLayer})
    if (button) button->OnClick().RemoveAllListeners();
  // The handler of this connection captures this too, so it must not outlive the editor.
  m_selectionChanged.Disconnect();
  m_itemDataBinding.Disconnect();
}

// ---- State ----

void TerrainLayerEditor::SetTerrain(VornEngine::Terrain* terrain) {
  m_terrain = terrain;
  // A null terrain leads to null data and so to an empty list. Two terrains sharing one
  // TerrainData swap m_terrain alone, and the list stays as it is.
  SetTerrainData(terrain ? terrain->TerrainData() : nullptr);
}

void TerrainLayerEditor::SetTerrainData(VornEngine::TerrainData* data) {
  // Setting the same data again must not refill, because the refill below would put the selection
  // back to the default.
  if (m_terrainData.Get() == data) return;
  m_terrainData = data;
  if (!m_layersList) return;
  FillList(true);
  UpdateVisualState();
}

// Null when the list is unset, when nothing is selected, or when the selected item is not a layer.
TerrainLayer* TerrainLayerEditor::SelectedLayer() const {
  const UIControls::VirtualizingTreeView* list = m_layersList.Get();
  return list ? dynamic_cast<TerrainLayer*>(list->SelectedItem().EngineObject()) : nullptr;
}

void TerrainLayerEditor::SetSelectedLayer(TerrainLayer* layer) {
  if (UIControls::VirtualizingTreeView* list = m_layersList.Get())
    list->SetSelectedItem(Reflection::Value(static_cast<VornEngine::Object*>(layer)));
}

VornEngine::Vector2 TerrainLayerEditor::TileSize() const {
  const TerrainLayer* layer = SelectedLayer();
  return layer ? layer->TileSize() : VornEngine::Vector2{0, 0};
}

void TerrainLayerEditor::SetTileSize(const VornEngine::Vector2& size) {
  if (TerrainLayer* layer = SelectedLayer()) layer->SetTileSize(size);
}

VornEngine::Vector2 TerrainLayerEditor::TileOffset() const {
  const TerrainLayer* layer = SelectedLayer();
  return layer ? layer->TileOffset() : VornEngine::Vector2{0, 0};
}

void TerrainLayerEditor::SetTileOffset(const VornEngine::Vector2& offset) {
  if (TerrainLayer* layer = SelectedLayer()) layer->SetTileOffset(offset);
}

// Position of the selected layer in the data's array, or -1 without data, without a selection, or
// when the data no longer contains the layer.
int TerrainLayerEditor::SelectedIndex() const {
  const VornEngine::TerrainData* data = m_terrainData.Get();
  const TerrainLayer* layer = SelectedLayer();
  if (!data || !layer) return -1;
  const std::vector<TerrainLayer*> layers = data->TerrainLayers();
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == layer) return static_cast<int>(i);
  return -1;
}

// With selectDefault the rows are replaced and the default row selected, as for a new terrain.
// Otherwise Refill swaps the rows and keeps the selection, as wanted after undo and redo.
void TerrainLayerEditor::FillList(bool selectDefault) {
  UIControls::VirtualizingTreeView* list = m_layersList.Get();
  if (!list) return;
  UIControls::ItemList rows = Rows(m_terrainData.Get());
  // Counted now, because the rows are moved away before the count is used.
  const int count = static_cast<int>(rows.size());
  if (!selectDefault) return PrototypeList::Refill(*list, std::move(rows));
  list->SetItems(std::move(rows));
  if (count > 0)
    list->SetSelectedIndex(m_defaultSelectedIndex >= 0 && m_defaultSelectedIndex < count ? m_defaultSelectedIndex : 0);
}

void TerrainLayerEditor::UpdateVisualState() {
  // The create button is left out, since adding a layer needs no selection.
  PrototypeList::SetInteractable({m_replaceLayer.Get(), m_removeLayer.Get()}, m_tileEditorGroup.Get(),
                                 SelectedLayer() != nullptr);
}

void TerrainLayerEditor::UpdateLayersList(VornEngine::Terrain* terrain) {
  TerrainLayerEditor* editor = QvCommon::IOC::Resolve<TerrainLayerEditor>(kRegisteredName);
  if (!editor) return;
  // The registered editor may be showing other data, and its list must then stay untouched. The
  // data is compared rather than the terrain, so a change made through another terrain with the
  // same data still refreshes.
  if (editor->m_terrainData.Get() != (terrain ? terrain->TerrainData() : nullptr)) return;
  editor->FillList(false);
  editor->UpdateVisualState();
}

// ---- Add, replace, remove ----

void TerrainLayerEditor::SelectTexture(bool create) {
  auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows) return;
  // The dialog's callback runs later, when the editor may be gone; the reference lets it notice
  // that, where a bare this could not.
  const Ref<TerrainLayerEditor> self(this);
  windows->CreateDialogWindow(
      m_selectTextureWindow, "Select Texture",
      [self, create](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        auto* dialog = QvCommon::IOC::Resolve<DaRevadi::ISelectObjectDialog>();
        TerrainLayerEditor* editor = self.Get();
        if (!dialog || !editor || dialog->IsNoneSelected()) return;
        editor->OnTextureSelected(dynamic_cast<VornEngine::Texture2D*>(dialog->SelectedObject()), create);
      },
      {}, 250, 250, 700, 400, true);
  // Comes after CreateDialogWindow, so that the type limit reaches the picker of the window just
  // opened.
  if (auto* dialog = QvCommon::IOC::Resolve<DaRevadi::ISelectObjectDialog>())
    dialog->SetObjectType(&Reflection::TypeOf<VornEngine::Texture2D>());
}

// Needs m_terrainData to be set; callers check it first. The weights are copied for the whole
// alphamap, one float per cell and layer, so 512 by 512 cells with three layers take 786,432
// floats. The layers are held by reference, so a later change to a layer's texture or tiling is
// not part of the state.
TerrainLayerEditor::State TerrainLayerEditor::ReadState() const {
  const VornEngine::TerrainData* data = m_terrainData.Get();
  State state;
  state.alphamaps = data->GetAlphamaps(0, 0, data->AlphamapWidth(), data->AlphamapHeight());
  for (TerrainLayer* layer : data->TerrainLayers()) state.layers.emplace_back(layer);
  return state;
}

void TerrainLayerEditor::OnTextureSelected(VornEngine::Texture2D* texture, bool create) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  VornEngine::TerrainData* data = m_terrainData.Get();
  // A picked object that is not a Texture2D arrives as null from the cast in SelectTexture and
  // stops here.
  if (!terrain || !data || !texture) return;
  if (!create) {
    TerrainLayer* layer = SelectedLayer();
    if (!layer) return;
    // The layer is changed in place, so the step keeps the textures themselves rather than the layer array.
    const Ref<VornEngine::Texture2D> before(layer->DiffuseTexture());
    const Ref<VornEngine::Texture2D> after(texture);
    layer->SetDiffuseTexture(texture);
    // The list does not change its items here, so the row is bound again to show the new preview.
    if (UIControls::VirtualizingTreeView* list = m_layersList.Get())
      list->DataBindItem(Reflection::Value(static_cast<VornEngine::Object*>(layer)));
    QvCommon::IRuntimeUndo* history = PrototypeList::History();
    if (!history) return;
    // Given a texture, step builds the callback that puts it on the layer; the record gets one for
    // the new texture and one for the old.
    const auto step = [terrain = Ref<VornEngine::Terrain>(terrain), dataRef = Ref<VornEngine::TerrainData>(data),
                       target = Ref<TerrainLayer>(layer)](const Ref<VornEngine::Texture2D>& value) {
      return [=](QvCommon::Record&) {
        TerrainLayer* edited = target.Get();
        // When the terrain's data or the layer is gone, the step changes nothing.
        if (!PrototypeList::LiveData(terrain, dataRef) || !edited) return true;
        edited->SetDiffuseTexture(value.Get());
        // Looked up when the step runs, as this editor may be closed by then. Without a registered
        // editor the layer is still changed and only the row refresh is skipped.
        if (TerrainLayerEditor* editor = QvCommon::IOC::Resolve<TerrainLayerEditor>(kRegisteredName))
          if (UIControls::VirtualizingTreeView* list = editor->m_layersList.Get())
            list->DataBindItem(Reflection::Value(static_cast<VornEngine::Object*>(edited)));
        return true;
      };
    };
    history->CreateRecord(step(after), step(before));
    return;
  }
  // Read before the new layer joins the array; this is what undo returns to.
  State before = ReadState();
  auto* layer = VornEngine::DataAsset::Create<TerrainLayer>();
  layer->SetName("TerrainLayer");
  layer->SetDiffuseTexture(texture);
  std::vector<TerrainLayer*> layers = data->TerrainLayers();
  layers.push_back(layer);
  data->SetTerrainLayers(layers);
  if (UIControls::VirtualizingTreeView* list = m_layersList.Get())
    list->Add(Reflection::Value(static_cast<VornEngine::Object*>(layer)));
  // True when the layer just added is the first. It gets weight 1 in every cell and so covers the
  // whole terrain. Further layers get no weights here, and the painted ones stay as they are.
  if (data->AlphamapLayers() == 1) {
    const int width = data->AlphamapWidth();
    const int height = data->AlphamapHeight();
    TerrainDataExt::SetAlphamaps(*terrain, 0, 0, width, height,
                                 std::vector<float>(static_cast<std::size_t>(width) * height, 1.0f));
  }
  // Must follow the weight fill, because RecordState reads the present state as the one to redo.
  RecordState(std::move(before));
}

void TerrainLayerEditor::RemoveSelectedLayer() {
  VornEngine::TerrainData* data = m_terrainData.Get();
  TerrainLayer* selected = SelectedLayer();
  if (!m_terrain || !data || !selected) return;
  State before = ReadState();
  std::vector<TerrainLayer*> layers = data->TerrainLayers();
  // Erases every entry that points to the selected layer, not just the first.
  std::erase(layers, selected);
  data->SetTerrainLayers(layers);
  if (UIControls::VirtualizingTreeView* list = m_layersList.Get()) list->RemoveSelectedItems();
  RecordState(std::move(before));
  UpdateVisualState();
  // Raised last, when data, list, undo record and buttons all agree.
  SelectedLayerChanged.Raise();
}

// Expects the change to be finished already: the state passed in becomes the undo side, and the
// state read at the end becomes the redo side.
void TerrainLayerEditor::RecordState(State before) {
  QvCommon::IRuntimeUndo* history = PrototypeList::History();
  if (!history) return;
  // The callbacks share their state through a pointer, so copying a callback does not copy the
  // weights. They capture the references by value and not this, so they can run after the editor
  // is destroyed.
  const auto step = [terrain = m_terrain, data = m_terrainData](std::shared_ptr<const State> state) {
    return [=](QvCommon::Record&) {
      VornEngine::TerrainData* live = PrototypeList::LiveData(terrain, data);
      if (!live) return true;
      live->SetTerrainLayers(Raw(state->layers));
      // Follows SetTerrainLayers, because the number of weights per cell has to match the number
      // of layers in place.
      TerrainDataExt::SetAlphamaps(*terrain.Get(), 0, 0, live->AlphamapWidth(), live->AlphamapHeight(),
                                   state->alphamaps);
      UpdateLayersList(terrain.Get());
      return true;
    };
  };
  history->CreateRecord(step(std::make_shared<const State>(ReadState())),
                        step(std::make_shared<const State>(std::move(before))));
}

// ---- Tile edits ----

void TerrainLayerEditor::BeginRecordLayerProperties() {
  // Both values are kept whichever editor is in use, so a change of size also records the
  // unchanged offset.
  m_initialTileOffset = TileOffset();
  m_initialTileSize = TileSize();
}

void TerrainLayerEditor::EndRecordLayerProperties() {
  const int index = SelectedIndex();
  QvCommon::IRuntimeUndo* history = PrototypeList::History();
  if (index < 0 || !history) return;
  // The layer is remembered by its position and looked up again when the step runs.
  const auto step = [terrain = m_terrain, data = m_terrainData, index](VornEngine::Vector2 offset,
                                                                       VornEngine::Vector2 size) {
    return [=](QvCommon::Record&) {
      VornEngine::TerrainData* live = PrototypeList::LiveData(terrain, data);
      // The array may have shrunk since: a step for index 2 does nothing while only two layers
      // exist.
      if (!live || index >= live->AlphamapLayers()) return true;
      TerrainLayer* layer = live->TerrainLayers()[static_cast<std::size_t>(index)];
      if (!layer) return true;
      layer->SetTileOffset(offset);
      layer->SetTileSize(size);
      return true;
    };
  };
  // Redo gets the values as they are now, undo those stored at the start. An edit from size (15,
  // 15) to (10, 10) redoes to (10, 10) and undoes to (15, 15).
  history->CreateRecord(step(TileOffset(), TileSize()), step(m_initialTileOffset, m_initialTileSize));
}

}  // namespace Arbelt::QvTerrain
