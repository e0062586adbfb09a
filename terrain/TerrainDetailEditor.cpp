/*
 * Shows the detail prototypes of one terrain data as list rows and edits the selected one. A row
 * shares its prototype object with the data's array, so a setter changes that object in place and
 * Refresh stores the array back under the row's index; rows and array must therefore keep the same
 * order. Adding and removing snapshot all prototypes and layers before and after the change, while
 * a property edit keeps one prototype as it was at BeginRecordDetailProperties and at
 * EndRecordDetailProperties. Undo steps hold references to the editor, terrain and data and
 * resolve them again when they run.
 */
#include "terrain/TerrainDetailEditor.h"

#include <utility>

#include "platform/graphics/MeshFilter.h"
#include "platform/reflection/Registry.h"
#include "terrain/PrototypeList.h"

namespace Arbelt::QvTerrain {
namespace {

using VornEngine::DetailPrototype;
using VornEngine::Ref;
using Wrapper = TerrainDetailEditor::DetailPrototypeWrapper;

// Each prototype gets an entry of its own that shares the array's object instead of copying it, so
// an edit through a row reaches the terrain's array. Null data gives an empty list.
UIControls::ItemList Rows(const VornEngine::TerrainData* data) {
  UIControls::ItemList rows;
  if (data)
    for (const auto& prototype : data->DetailPrototypes())
      rows.emplace_back(std::make_shared<Wrapper>(Wrapper{prototype}));
  return rows;
}

// Decides between a mesh detail and a texture detail; a null object counts as having no mesh.
bool HasMesh(const VornEngine::SceneObject* object) {
  return object && object->GetComponent<VornEngine::MeshFilter>() != nullptr;
}

}  // namespace

// ---- Lifecycle ----

void TerrainDetailEditor::OnCreate() {
  if (auto* button = m_createDetail.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { CreateDetail(); }));
  if (auto* button = m_removeDetail.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { RemoveSelectedDetail(); }));
  if (UIControls::VirtualizingTreeView* list = m_detailsList.Get()) {
    PrototypeList::SetUpList(*list);
    m_selectionChanged =
        list->SelectionChanged.Subscribe([this](VornEngine::Object*, UIControls::SelectionChangedArgs&) {
          UpdateVisualState();
          SelectedDetailChanged.Raise();
        });
    m_itemDataBinding = list->ItemDataBinding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          const auto entry = args.Item.SharedAs<Wrapper>();
          const DetailPrototype* prototype = entry ? entry->Prototype.get() : nullptr;
          // A row whose item is no wrapper, or whose wrapper is empty, is still bound, with
          // neither template nor texture.
          if (!prototype) return PrototypeList::BindPreview(args, nullptr, nullptr);
          PrototypeList::BindPreview(args, prototype->usePrototypeMesh ? prototype->prototype.Get() : nullptr,
                                     prototype->prototypeTexture.Get());
        });
  }
  // Every property editor gets the same begin and end pair, which brackets an edit so that it
  // becomes one undo record.
  const auto begin = [this] { BeginRecordDetailProperties(); };
  const auto end = [this] { EndRecordDetailProperties(); };
  const auto bind = [&](DaRevadi::PropertyEditor* editor, const Reflection::MemberInfo& member, const char* id,
                        const char* fallback) {
    PrototypeList::BindRecorded(editor, this, member, id, fallback, begin, end);
  };
  using E = TerrainDetailEditor;
  // The property is looked up by its getter, so the compiler catches a renamed getter here, which
  // a name in a string would not.
  const auto member = [](auto getter) -> const Reflection::MemberInfo& { return Reflection::Registry::Member(getter); };
  bind(m_detailTextureEditor.Get(), member(&E::DetailTexture), "ID_QvTerrain_TerrainDetailEditor_DetailTexture",
       "Detail Texture");
  bind(m_detailEditor.Get(), member(&E::Detail), "ID_QvTerrain_TerrainDetailEditor_Detail", "Detail");
  bind(m_renderModeEditor.Get(), member(&E::RenderMode), "ID_QvTerrain_TerrainDetailEditor_RenderMode", "Render Mode");
  bind(m_bendFactorEditor.Get(), member(&E::BendFactor), "ID_QvTerrain_TerrainDetailEditor_BendFactor", "Bend Factor");
  bind(m_dryColorEditor.Get(), member(&E::DryColor), "ID_QvTerrain_TerrainDetailEditor_DryColor", "Dry Color");
  bind(m_healthyColorEditor.Get(), member(&E::HealthyColor), "ID_QvTerrain_TerrainDetailEditor_HealthyColor",
       "Healthy Color");
  bind(m_maxHeightEditor.Get(), member(&E::MaxHeight), "ID_QvTerrain_TerrainDetailEditor_MaxHeight", "Max Height");
  bind(m_maxWidthEditor.Get(), member(&E::MaxWidth), "ID_QvTerrain_TerrainDetailEditor_MaxWidth", "Max Width");
  bind(m_minHeightEditor.Get(), member(&E::MinHeight), "ID_QvTerrain_TerrainDetailEditor_MinHeight", "Min Height");
  bind(m_minWidthEditor.Get(), member(&E::MinWidth), "ID_QvTerrain_TerrainDetailEditor_MinWidth", "Min Width");
  bind(m_noiseSpreadEditor.Get(), member(&E::NoiseSpread), "ID_QvTerrain_TerrainDetailEditor_NoiseSpread",
       "Noise Spread");
}

// Terrain data may have been set before this, so the list is filled from whatever is held by now.
void TerrainDetailEditor::OnFirstFrame() {
  FillList();
  UpdateVisualState();
}

void TerrainDetailEditor::OnDestroy() {
  // The button listeners and the selection handler capture this, so they are cut here; a later
  // click would otherwise call into a destroyed editor.
  for (const auto& button : {m_createDetail, m_removeDetail})
    if (button) button->OnClick().RemoveAllListeners();
  m_selectionChanged.Disconnect();
  m_itemDataBinding.Disconnect();
}

// ---- State ----

void TerrainDetailEditor::SetTerrain(VornEngine::Terrain* terrain) {
  // Stored ahead of the data comparison: a terrain that shares its data with the previous one
  // causes no refill, but edits must still go through the new terrain.
  m_terrain = terrain;
  SetTerrainData(terrain ? terrain->TerrainData() : nullptr);
}

void TerrainDetailEditor::SetTerrainData(VornEngine::TerrainData* data) {
  if (m_terrainData.Get() == data) return;
  m_terrainData = data;
  // The data is kept even without a list, because CreateDetail works from it and does not need
  // one.
  if (!m_detailsList) return;
  FillList();
  UpdateVisualState();
}

// Gives -1 without a list, which Refresh rejects as out of range.
int TerrainDetailEditor::SelectedIndex() const {
  const UIControls::VirtualizingTreeView* list = m_detailsList.Get();
  return list ? list->SelectedIndex() : -1;
}

// The result is the shared object itself, so writing through it changes the prototype in the
// terrain's array.
std::shared_ptr<DetailPrototype> TerrainDetailEditor::SelectedDetail() const {
  const UIControls::VirtualizingTreeView* list = m_detailsList.Get();
  const auto entry = list ? list->SelectedItem().SharedAs<Wrapper>() : nullptr;
  return entry ? entry->Prototype : nullptr;
}

template <class T>
T TerrainDetailEditor::Get(T DetailPrototype::*field, T none) const {
  const auto detail = SelectedDetail();
  return detail ? (*detail).*field : none;
}

// Writes into the shared prototype first and stores the array afterwards, so Refresh normally
// finds that same object in the slot and skips the copy.
template <class T>
void TerrainDetailEditor::Set(T DetailPrototype::*field, T value) {
  const auto detail = SelectedDetail();
  if (!detail) return;
  (*detail).*field = std::move(value);
  Refresh(m_terrain.Get(), SelectedIndex(), *detail);
}

VornEngine::Texture2D* TerrainDetailEditor::DetailTexture() const {
  const auto detail = SelectedDetail();
  return detail ? detail->prototypeTexture.Get() : nullptr;
}
void TerrainDetailEditor::SetDetailTexture(VornEngine::Texture2D* texture) {
  // The explicit Ref is needed because T is deduced from both arguments, and a bare pointer would
  // not match the field's type.
  Set(&DetailPrototype::prototypeTexture, Ref<VornEngine::Texture2D>(texture));
}
VornEngine::SceneObject* TerrainDetailEditor::Detail() const {
  const auto detail = SelectedDetail();
  return detail ? detail->prototype.Get() : nullptr;
}
// The template and the mesh flag change together before one store; two separate stores would leave
// the new template with the old flag in between. A null object clears the flag.
void TerrainDetailEditor::SetDetail(VornEngine::SceneObject* object) {
  const auto detail = SelectedDetail();
  if (!detail) return;
  detail->prototype = object;
  detail->usePrototypeMesh = HasMesh(object);
  Refresh(m_terrain.Get(), SelectedIndex(), *detail);
}
VornEngine::DetailRenderMode TerrainDetailEditor::RenderMode() const {
  return Get(&DetailPrototype::renderMode, VornEngine::DetailRenderMode{});
}
void TerrainDetailEditor::SetRenderMode(VornEngine::DetailRenderMode mode) { Set(&DetailPrototype::renderMode, mode); }
float TerrainDetailEditor::BendFactor() const { return Get(&DetailPrototype::bendFactor, 0.0f); }
void TerrainDetailEditor::SetBendFactor(float value) { Set(&DetailPrototype::bendFactor, value); }
VornEngine::Color TerrainDetailEditor::DryColor() const { return Get(&DetailPrototype::dryColor, {1, 1, 1, 1}); }
void TerrainDetailEditor::SetDryColor(VornEngine::Color color) { Set(&DetailPrototype::dryColor, color); }
VornEngine::Color TerrainDetailEditor::HealthyColor() const {
  return Get(&DetailPrototype::healthyColor, {1, 1, 1, 1});
}
void TerrainDetailEditor::SetHealthyColor(VornEngine::Color color) { Set(&DetailPrototype::healthyColor, color); }
float TerrainDetailEditor::MaxHeight() const { return Get(&DetailPrototype::maxHeight, 0.0f); }
void TerrainDetailEditor::SetMaxHeight(float value) { Set(&DetailPrototype::maxHeight, value); }
float TerrainDetailEditor::MaxWidth() const { return Get(&DetailPrototype::maxWidth, 0.0f); }
void TerrainDetailEditor::SetMaxWidth(float value) { Set(&DetailPrototype::maxWidth, value); }
float TerrainDetailEditor::MinHeight() const { return Get(&DetailPrototype::minHeight, 0.0f); }
void TerrainDetailEditor::SetMinHeight(float value) { Set(&DetailPrototype::minHeight, value); }
float TerrainDetailEditor::MinWidth() const { return Get(&DetailPrototype::minWidth, 0.0f); }
void TerrainDetailEditor::SetMinWidth(float value) { Set(&DetailPrototype::minWidth, value); }
float TerrainDetailEditor::NoiseSpread() const { return Get(&DetailPrototype::noiseSpread, 0.0f); }
void TerrainDetailEditor::SetNoiseSpread(float value) { Set(&DetailPrototype::noiseSpread, value); }

void TerrainDetailEditor::Refresh(VornEngine::Terrain* terrain, int index, const DetailPrototype& prototype) {
  VornEngine::TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
  // With 3 prototypes the indices 0 to 2 pass; -1, the index without a list, stores nothing.
  if (!data || index < 0 || index >= static_cast<int>(data->DetailPrototypes().size())) return;
  auto prototypes = data->DetailPrototypes();
  auto& slot = prototypes[static_cast<std::size_t>(index)];
  // The entry holds the array's own prototype; storing that object back keeps its detail layer.
  if (slot.get() != &prototype) *slot = prototype;
  data->SetDetailPrototypes(std::move(prototypes));
}

void TerrainDetailEditor::FillList() {
  if (UIControls::VirtualizingTreeView* list = m_detailsList.Get()) list->SetItems(Rows(m_terrainData.Get()));
}

void TerrainDetailEditor::UpdateVisualState() {
  PrototypeList::SetInteractable({m_removeDetail.Get()}, m_detailPropertiesGroup.Get(), SelectedDetail() != nullptr);
}

// ---- Add and remove ----

TerrainDetailEditor::State TerrainDetailEditor::ReadState() const {
  // Callers check the data for null first. The prototypes returned are still the live shared
  // objects, which RecordState later copies; layers[i] belongs to prototypes[i].
  const VornEngine::TerrainData* data = m_terrainData.Get();
  State state{data->DetailPrototypes(), {}};
  for (std::size_t i = 0; i < state.prototypes.size(); ++i)
    state.layers.push_back(data->GetDetailLayer(static_cast<int>(i)));
  return state;
}

void TerrainDetailEditor::CreateDetail() {
  VornEngine::TerrainData* data = m_terrainData.Get();
  if (!m_terrain || !data) return;
  // Read before the array changes. RecordState reads the state after the change itself, so it has
  // to follow the last write. Adding to 2 prototypes gives 2 prototypes with 2 layers before, and
  // 3 with 3 after.
  State before = ReadState();
  auto prototype = std::make_shared<DetailPrototype>();
  prototype->renderMode = VornEngine::DetailRenderMode::Grass;
  prototype->dryColor = {1, 1, 1, 1};
  prototype->healthyColor = {1, 1, 1, 1};
  auto prototypes = data->DetailPrototypes();
  prototypes.push_back(prototype);
  data->SetDetailPrototypes(std::move(prototypes));
  if (UIControls::VirtualizingTreeView* list = m_detailsList.Get()) {
    // The entry shares the object just put in the array, as Rows would have made it, and the same
    // value serves both calls so that the selection names the added row.
    const Reflection::Value entry(std::make_shared<Wrapper>(Wrapper{prototype}));
    list->Add(entry);
    list->SetSelectedItem(entry);
  }
  RecordState(std::move(before));
}

void TerrainDetailEditor::RemoveSelectedDetail() {
  VornEngine::TerrainData* data = m_terrainData.Get();
  const auto selected = SelectedDetail();
  if (!m_terrain || !data || !selected) return;
  // The snapshot includes the densities of every layer, because the removed detail's layer goes
  // with it and undo has to bring it back.
  State before = ReadState();
  auto prototypes = data->DetailPrototypes();
  PrototypeList::EraseFirstEqual(prototypes, *selected);
  data->SetDetailPrototypes(std::move(prototypes));
  if (UIControls::VirtualizingTreeView* list = m_detailsList.Get()) list->RemoveSelectedItems();
  RecordState(std::move(before));
  UpdateVisualState();
  // Raised last, so a listener that reads the terrain finds the removal finished.
  SelectedDetailChanged.Raise();
}

void TerrainDetailEditor::RecordState(State before) {
  QvCommon::IRuntimeUndo* history = PrototypeList::History();
  // Without a history the change stays in the terrain but cannot be undone.
  if (!history || !m_terrainData) return;
  // Builds the replay of one state. It captures references instead of this, so a step can outlive
  // the editor and still restore the terrain.
  const auto step = [self = Ref<TerrainDetailEditor>(this), terrain = m_terrain,
                     dataRef = m_terrainData](std::shared_ptr<const State> state) {
    return [=](QvCommon::Record&) {
      VornEngine::TerrainData* live = PrototypeList::LiveData(terrain, dataRef);
      if (!live) return true;
      // The prototypes are copied so that the edits made after this step do not reach the state it keeps.
      std::vector<std::shared_ptr<DetailPrototype>> prototypes;
      for (const auto& prototype : state->prototypes)
        prototypes.push_back(std::make_shared<DetailPrototype>(*prototype));
      // Prototypes go first, since layer i needs prototype i to be in place before its densities
      // are written.
      live->SetDetailPrototypes(std::move(prototypes));
      for (std::size_t i = 0; i < state->layers.size(); ++i)
        live->SetDetailLayer(static_cast<int>(i), state->layers[i]);
      TerrainDetailEditor* editor = self.Get();
      // The rows are rebuilt when the editor still shows this data, since their old entries point
      // at prototypes that have just been replaced in the array.
      if (editor && editor->m_terrainData.Get() == live) {
        editor->FillList();
        editor->UpdateVisualState();
      }
      return true;
    };
  };
  State after = ReadState();
  // Setters edit prototypes in place, so the state is detached by copying each one; otherwise a
  // later edit would change the recorded values too.
  const auto copy = [](State state) {
    for (auto& prototype : state.prototypes) prototype = std::make_shared<DetailPrototype>(*prototype);
    return std::make_shared<const State>(std::move(state));
  };
  // The first step redoes the change and the second undoes it.
  history->CreateRecord(step(copy(std::move(after))), step(copy(std::move(before))));
}

// ---- Property edits ----

void TerrainDetailEditor::BeginRecordDetailProperties() {
  // Copied by value because setters change the shared object in place. Moving the bend factor from
  // 0.1 to 0.5 leaves 0.1 in m_initial for undo, while the selected prototype holds the 0.5 for
  // redo.
  const auto detail = SelectedDetail();
  m_initial = detail ? *detail : DetailPrototype{};
}

void TerrainDetailEditor::EndRecordDetailProperties() {
  const int index = SelectedIndex();
  const auto detail = SelectedDetail();
  QvCommon::IRuntimeUndo* history = PrototypeList::History();
  // Runs ahead of the early return, so the rows show an edited template or texture even when
  // nothing is recorded.
  if (UIControls::VirtualizingTreeView* list = m_detailsList.Get()) list->DataBindVisible();
  if (!detail || !history) return;
  // The whole prototype is kept, the bend factor with it, so every property the editors show comes back.
  const auto step = [self = Ref<TerrainDetailEditor>(this), terrain = m_terrain, dataRef = m_terrainData,
                     index](DetailPrototype values) {
    return [=](QvCommon::Record&) {
      VornEngine::TerrainData* live = PrototypeList::LiveData(terrain, dataRef);
      // The array may have shrunk since the edit; an index past its end changes nothing.
      if (!live || index >= static_cast<int>(live->DetailPrototypes().size())) return true;
      DetailPrototype prototype = values;
      // Worked out again on replay, as the template may have been destroyed or lost its mesh since
      // the values were taken.
      prototype.usePrototypeMesh = HasMesh(prototype.prototype.Get());
      Refresh(terrain.Get(), index, prototype);
      TerrainDetailEditor* editor = self.Get();
      if (editor && editor->m_terrainData.Get() == live) {
        if (UIControls::VirtualizingTreeView* list = editor->m_detailsList.Get()) {
          // Refilling replaces every entry, so the selection is set again by index; the old entry
          // is no longer in the list.
          editor->FillList();
          list->SetSelectedIndex(index);
        }
      }
      return true;
    };
  };
  history->CreateRecord(step(*detail), step(m_initial));
}

}  // namespace Arbelt::QvTerrain
