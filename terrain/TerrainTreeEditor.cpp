/*
 * Edits a terrain's tree prototypes through a list, two property editors and add and remove
 * buttons. The list's rows share the prototype objects of the terrain data, and Prefab and
 * BendFactor read and write the selected row's object. A setter changes that object and then has
 * Refresh hand the array back to the data. Adding and removing record whole arrays, while a
 * property edit records the old and new values between its begin and end callbacks. Undo steps
 * hold references, not the panel itself, so they can run after it is gone.
 */
#include "terrain/TerrainTreeEditor.h"

#include <utility>

#include "core/IOC.h"
#include "platform/engine/Resources.h"
#include "platform/reflection/Registry.h"
#include "terrain/PrototypeList.h"

namespace Arbelt::QvTerrain {
namespace {

using VornEngine::Ref;
using VornEngine::TreePrototype;

// No data gives an empty list, which clears the rows when the terrain goes away.
UIControls::ItemList Rows(const VornEngine::TerrainData* data) {
  UIControls::ItemList rows;
  if (data)
    for (const auto& prototype : data->TreePrototypes()) rows.emplace_back(prototype);
  return rows;
}

}  // namespace

// ---- Lifecycle ----

void TerrainTreeEditor::OnCreate() {
  if (auto* button = m_createTree.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { CreateTree(); }));
  if (auto* button = m_removeTree.Get())
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { RemoveSelectedTree(); }));
  if (UIControls::VirtualizingTreeView* list = m_treeList.Get()) {
    PrototypeList::SetUpList(*list);
    m_selectionChanged =
        list->SelectionChanged.Subscribe([this](VornEngine::Object*, UIControls::SelectionChangedArgs&) {
      // The buttons are brought up to date before listeners outside hear of the new selection.
      UpdateVisualState();
      SelectedTreeChanged.Raise();
    });
    m_itemDataBinding = list->ItemDataBinding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          // A row without a prototype or prefab still gets bound, with a null preview.
          const auto prototype = args.Item.SharedAs<TreePrototype>();
          PrototypeList::BindPreview(args, prototype ? prototype->objectTemplate.Get() : nullptr, nullptr);
        });
  }
  // These two enclose one edit: the first keeps the old values, the second records them with the
  // new ones.
  const auto begin = [this] { BeginRecordDetailProperties(); };
  const auto end = [this] { EndRecordDetailProperties(); };
  PrototypeList::BindRecorded(m_treeEditor.Get(), this, Reflection::Registry::Member(&TerrainTreeEditor::Prefab),
                              "ID_QvTerrain_TerrainTreeEditor_Prefab", "Prefab", begin, end);
  PrototypeList::BindRecorded(m_bendFactorEditor.Get(), this,
                              Reflection::Registry::Member(&TerrainTreeEditor::BendFactor),
                              "ID_QvTerrain_TerrainTreeEditor_BendFactor", "Bend Factor", begin, end);
}

void TerrainTreeEditor::OnFirstFrame() {
  FillList();
  UpdateVisualState();
}

void TerrainTreeEditor::OnDestroy() {
  for (const auto& button : {m_createTree, m_removeTree})
    if (button) button->OnClick().RemoveAllListeners();
  m_selectionChanged.Disconnect();
  m_itemDataBinding.Disconnect();
}

// ---- State ----

void TerrainTreeEditor::SetTerrain(VornEngine::Terrain* terrain) {
  // Stored before the data is compared, because another terrain may share the same data and
  // SetTerrainData then returns early.
  m_terrain = terrain;
  SetTerrainData(terrain ? terrain->TerrainData() : nullptr);
}

void TerrainTreeEditor::SetTerrainData(VornEngine::TerrainData* data) {
  // The same data keeps its rows, and with them the selection.
  if (m_terrainData.Get() == data) return;
  m_terrainData = data;
  if (!m_treeList) return;
  FillList();
  UpdateVisualState();
}

int TerrainTreeEditor::SelectedIndex() const {
  const UIControls::VirtualizingTreeView* list = m_treeList.Get();
  // The -1 also stands for a missing list; Refresh and EndRecordDetailProperties turn negative
  // indices away.
  return list ? list->SelectedIndex() : -1;
}

std::shared_ptr<TreePrototype> TerrainTreeEditor::SelectedTree() const {
  const UIControls::VirtualizingTreeView* list = m_treeList.Get();
  return list ? list->SelectedItem().SharedAs<TreePrototype>() : nullptr;
}

VornEngine::SceneObject* TerrainTreeEditor::Prefab() const {
  const auto tree = SelectedTree();
  return tree ? tree->objectTemplate.Get() : nullptr;
}

void TerrainTreeEditor::SetPrefab(VornEngine::SceneObject* prefab) {
  const auto tree = SelectedTree();
  if (!tree) return;
  // This already changes the shared prototype; Refresh then sets the array on the data again, so
  // that the terrain gets told.
  tree->objectTemplate = prefab;
  Refresh(m_terrain.Get(), SelectedIndex(), *tree);
}

float TerrainTreeEditor::BendFactor() const {
  const auto tree = SelectedTree();
  return tree ? tree->bendFactor : 0.0f;
}

void TerrainTreeEditor::SetBendFactor(float bendFactor) {
  const auto tree = SelectedTree();
  if (!tree) return;
  tree->bendFactor = bendFactor;
  Refresh(m_terrain.Get(), SelectedIndex(), *tree);
}

void TerrainTreeEditor::Refresh(VornEngine::Terrain* terrain, int index, const TreePrototype& prototype) {
  VornEngine::TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
  // Undo steps call this with an index saved earlier, and the array may have become shorter since.
  if (!data || index < 0 || index >= static_cast<int>(data->TreePrototypes().size())) return;
  // This copies the pointers only, so the other slots keep their prototype objects.
  Prototypes prototypes = data->TreePrototypes();
  auto& slot = prototypes[static_cast<std::size_t>(index)];
  // The row holds the array's own prototype; a new object is made only for one that is not that row.
  if (slot.get() != &prototype) slot = std::make_shared<TreePrototype>(prototype);
  data->SetTreePrototypes(std::move(prototypes));
}

void TerrainTreeEditor::FillList() {
  if (UIControls::VirtualizingTreeView* list = m_treeList.Get()) list->SetItems(Rows(m_terrainData.Get()));
}

void TerrainTreeEditor::RefreshList() {
  if (UIControls::VirtualizingTreeView* list = m_treeList.Get())
    PrototypeList::Refill(*list, Rows(m_terrainData.Get()));
  // The new rows may lack the prototype that was selected, so the remove button and the properties
  // are checked again.
  UpdateVisualState();
}

void TerrainTreeEditor::UpdateVisualState() {
  PrototypeList::SetInteractable({m_removeTree.Get()}, m_treePropertiesGroup.Get(), SelectedTree() != nullptr);
}

// ---- Add and remove ----

void TerrainTreeEditor::CreateTree() {
  VornEngine::TerrainData* data = m_terrainData.Get();
  if (!m_terrain || !data) return;
  // Kept aside for the undo step, as the data is about to get the longer array.
  Prototypes before = data->TreePrototypes();
  auto prototype = std::make_shared<TreePrototype>();
  prototype->objectTemplate = VornEngine::Resources::Load<VornEngine::SceneObject>(kDefaultTree);
  Prototypes prototypes = before;
  prototypes.push_back(prototype);
  data->SetTreePrototypes(std::move(prototypes));
  if (UIControls::VirtualizingTreeView* list = m_treeList.Get()) {
    // The same pointer goes into the array and the row, which is what lets later edits of the row
    // reach the terrain. It is added first so that it can be selected.
    list->Add(Reflection::Value(prototype));
    list->SetSelectedItem(Reflection::Value(prototype));
  }
  // Comes after the array is set, because RecordState reads the redo state from the data.
  RecordState(std::move(before));
}

void TerrainTreeEditor::RemoveSelectedTree() {
  VornEngine::TerrainData* data = m_terrainData.Get();
  // The shared pointer keeps the prototype alive after the array and the list have let go of it.
  const auto selected = SelectedTree();
  if (!m_terrain || !data || !selected) return;
  Prototypes before = data->TreePrototypes();
  Prototypes prototypes = before;
  PrototypeList::EraseFirstEqual(prototypes, *selected);
  data->SetTreePrototypes(std::move(prototypes));
  if (UIControls::VirtualizingTreeView* list = m_treeList.Get()) list->RemoveSelectedItems();
  RecordState(std::move(before));
  UpdateVisualState();
  SelectedTreeChanged.Raise();
}

void TerrainTreeEditor::RecordState(Prototypes before) {
  QvCommon::IRuntimeUndo* history = PrototypeList::History();
  VornEngine::TerrainData* data = m_terrainData.Get();
  // Without a history the change stands, only it can't be undone.
  if (!history || !data) return;
  // Each state is an array of shared pointers, not of copied prototypes. The terrain and its data
  // are captured too, so a step doesn't depend on what the panel shows later.
  const auto step = [self = Ref<TerrainTreeEditor>(this), terrain = m_terrain,
                     dataRef = m_terrainData](Prototypes state) {
    return [=](QvCommon::Record&) {
      VornEngine::TerrainData* live = PrototypeList::LiveData(terrain, dataRef);
      if (!live) return true;
      live->SetTreePrototypes(state);
      // The terrain is restored in either case; the rows are rebuilt only if the panel still shows
      // this data.
      if (TerrainTreeEditor* editor = self.Get(); editor && editor->m_terrainData.Get() == live) editor->RefreshList();
      return true;
    };
  };
  history->CreateRecord(step(data->TreePrototypes()), step(std::move(before)));
}

// ---- Property edits ----

void TerrainTreeEditor::BeginRecordDetailProperties() {
  // The setters write into the prototype during the edit, so the old values have to be saved here.
  m_initialPrefab = Prefab();
  m_initialBendFactor = BendFactor();
}

void TerrainTreeEditor::EndRecordDetailProperties() {
  const int index = SelectedIndex();
  QvCommon::IRuntimeUndo* history = PrototypeList::History();
  UIControls::VirtualizingTreeView* list = m_treeList.Get();
  // Done before the early return, so the rows show the new prefab even when nothing is recorded.
  if (list) list->DataBindVisible();
  if (index < 0 || !history) return;
  // The step keeps the index and not the prototype, because the object in that slot can be
  // replaced between undo and redo.
  const auto step = [self = Ref<TerrainTreeEditor>(this), terrain = m_terrain, dataRef = m_terrainData,
                     index](Ref<VornEngine::SceneObject> prefab, float bendFactor) {
    return [=](QvCommon::Record&) {
      VornEngine::TerrainData* live = PrototypeList::LiveData(terrain, dataRef);
      if (!live || index >= static_cast<int>(live->TreePrototypes().size())) return true;
      // Working on a copy makes Refresh put a new object into the slot, so arrays held by other
      // undo steps keep theirs unchanged.
      TreePrototype prototype = *live->TreePrototypes()[static_cast<std::size_t>(index)];
      prototype.objectTemplate = prefab;
      prototype.bendFactor = bendFactor;
      Refresh(terrain.Get(), index, prototype);
      TerrainTreeEditor* editor = self.Get();
      if (editor && editor->m_terrainData.Get() == live) {
        if (UIControls::VirtualizingTreeView* list = editor->m_treeList.Get()) {
          editor->FillList();
          // FillList sets new items, so the edited row is selected again and the property editors
          // have a target.
          list->SetSelectedIndex(index);
        }
      }
      return true;
    };
  };
  // A bend factor taken from 0 to 0.5 gives a redo step with 0.5 and an undo step with 0; both
  // carry the prefab as well.
  history->CreateRecord(step(Prefab(), BendFactor()), step(m_initialPrefab, m_initialBendFactor));
}

}  // namespace Arbelt::QvTerrain
