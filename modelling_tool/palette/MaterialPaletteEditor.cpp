/*
 * Shows the palette's Materials as rows of a flat tree view and turns button, drop and key input
 * into calls on the palette manager and the modelling tool. Start resolves those services,
 * subscribes to the tree and the manager, then waits; until it sets m_isReady, ShowMaterials does
 * nothing. Manager events lead back to ShowMaterials or BindRows, and the binding handler gives
 * each row its material and label. The tree's selection is the single source for the selected
 * entry and drives the texture picker through SetTexture. A drop edits Materials in place, so only
 * the labels need renewing afterwards.
 */
#include "modelling_tool/palette/MaterialPaletteEditor.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/IInput.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/Registry.h"
#include "scene_view/base/MaterialExt.h"
#include "ui_controls/VirtualizingTreeViewExtension.h"

namespace Arbelt::DeDudaziv {

using VornEngine::Material;
using VornEngine::Ref;
using Entry = Ref<Material>;
using Extension = UIControls::VirtualizingTreeViewExtension<Entry>;

// Copies the four references set by the builder and nothing else: the services, the window, the
// ready flag and the connections are filled in by the copy's own Start. A new builder-set
// reference has to be added here by hand, or copies will lack it.
MaterialPaletteEditor& MaterialPaletteEditor::operator=(const MaterialPaletteEditor& other) {
  ScriptBehaviour::operator=(other);
  m_createMaterialButton = other.m_createMaterialButton;
  m_treeView = other.m_treeView;
  m_texturePicker = other.m_texturePicker;
  m_texturePickerPlaceholder = other.m_texturePickerPlaceholder;
  return *this;
}

void MaterialPaletteEditor::OnCreate() {
  if (DaRevadi::TexturePicker* picker = m_texturePicker.Get()) {
    // Nothing is selected yet, so the picker starts hidden; OnSelectionChanged shows it.
    picker->SceneObject()->SetActive(false);
    // Unrecorded: writing Texture applies it to the selected material through the palette manager, which records
    // that as the one undo step; a record of this property as well would make a drop two steps.
    picker->Init(Reflection::Value(Ref<MaterialPaletteEditor>(this)),
                 &Reflection::Registry::Member(&MaterialPaletteEditor::Texture), false);
  }
}

// Start runs as a routine because it has to wait over several frames for the manager and the
// editor.
void MaterialPaletteEditor::OnFirstFrame() { StartRoutine(Start()); }

VornEngine::Routine MaterialPaletteEditor::Start() {
  // OnUpdate compares this window with the active one to decide whether the Delete key is meant
  // for the palette.
  m_plykitWindow = SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true);
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_plykitTool = QvCommon::InterfaceRef<IPlykitTool>(QvCommon::IOC::Resolve<IPlykitTool>());
  m_paletteManager =
      QvCommon::InterfaceRef<IMaterialPaletteManager>(QvCommon::IOC::Resolve<IMaterialPaletteManager>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());

  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    // The tree's handlers are in place before ShowMaterials first sets items, since rows get their
    // material and label only through the binding event.
    m_itemDataBinding = tree->ItemDataBinding.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          OnItemDataBinding(args);
        });
    m_itemDrop = tree->ItemDrop.Subscribe([this](VornEngine::Object*, UIControls::ItemDropArgs& args) { OnItemDrop(args); });
    m_selectionChanged =
        tree->SelectionChanged.Subscribe([this](VornEngine::Object*, UIControls::SelectionChangedArgs&) { OnSelectionChanged(); });
    // A flat list with at most one selected row: entries may change order but not nest. The tree's
    // own removal is off because Delete must go through RemoveMaterial, which gives the faces
    // another entry.
    tree->CanReparent = false;
    tree->CanReorder = true;
    tree->CanUnselectAll = true;
    tree->CanSelectAll = false;
    tree->CanMultiSelect = false;
    tree->CanEdit = false;
    tree->CanRemove = false;
  }

  IMaterialPaletteManager* manager = m_paletteManager.Get();
  // Without a manager the routine ends here: m_isReady stays false, the list is never filled and
  // the create button gets no listener.
  if (!manager) co_return;
  // A removal moves the later entries up by one, so their shortcut labels must be worked out
  // again. The items themselves are reset by the callback passed in RemoveMaterial.
  const auto rebind = [this](Material*) { BindRows(); };
  m_paletteChanged = manager->PaletteChanged().Subscribe([this](MaterialPalette*) { OnPaletteChanged(); });
  m_materialAdded = manager->MaterialAdded().Subscribe([this](Material*) { ShowMaterials(); });
  m_materialCreated = manager->MaterialCreated().Subscribe([this](Material* material) { OnMaterialCreated(material); });
  m_materialReplaced = manager->MaterialReplaced().Subscribe(
      [this](Material* oldMaterial, Material* newMaterial) { OnMaterialReplaced(oldMaterial, newMaterial); });
  m_materialRemoved = manager->MaterialRemoved().Subscribe(rebind);

  // Both waits also end when the service they ask is gone, so the routine cannot hang on a lost
  // manager or editor. Changes reported meanwhile are not lost: the ShowMaterials call at the end
  // reads the palette as it is by then.
  co_yield VornEngine::WaitUntil([this] { return !m_paletteManager || m_paletteManager->IsReady(); });
  co_yield VornEngine::WaitWhile([this] { return m_editor && m_editor->IsBusy(); });
  if (VornEngine::UI::Button* create = m_createMaterialButton.Get())
    create->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &MaterialPaletteEditor::CreateMaterial));
  // Must come before ShowMaterials, which returns early while this is false.
  m_isReady = true;
  ShowMaterials();
}

// The subscribed lambdas hold a plain this pointer, so the connections must be dropped before the
// object goes. The button's delegate is built again from the same object and method to match the
// one added in Start.
void MaterialPaletteEditor::OnDestroy() {
  m_itemDataBinding = {};
  m_itemDrop = {};
  m_selectionChanged = {};
  if (VornEngine::UI::Button* create = m_createMaterialButton.Get())
    create->OnClick().RemoveListener(VornEngine::Delegate<void()>::Bind(this, &MaterialPaletteEditor::CreateMaterial));
  m_paletteChanged = {};
  m_materialAdded = {};
  m_materialCreated = {};
  m_materialReplaced = {};
  m_materialRemoved = {};
}

MaterialPalette* MaterialPaletteEditor::Palette() const {
  // Asked of the manager on each call instead of being stored, so a change of palette is seen at
  // once. Callers must handle null.
  const IMaterialPaletteManager* manager = m_paletteManager.Get();
  return manager ? manager->Palette() : nullptr;
}

void MaterialPaletteEditor::SetTexture(VornEngine::Texture* value) {
  // Stored before the reload, because the picker reads its value back through the Texture
  // property. With no entry selected the value is only stored and shown.
  m_texture = value;
  if (DaRevadi::TexturePicker* picker = m_texturePicker.Get()) picker->Reload();
  Material* selected = SelectedMaterial();
  if (IMaterialPaletteManager* manager = m_paletteManager.Get(); manager && selected)
    manager->ApplyTexture(selected, value);
}

Material* MaterialPaletteEditor::SelectedMaterial() const {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? tree->SelectedItem().ReferenceAs<Material>() : nullptr;
}

// ---- Row operations ----

void MaterialPaletteEditor::ApplyMaterial(Material* material) {
  if (IPlykitTool* tool = m_plykitTool.Get()) tool->ApplyMaterial(material, IPlykitTool::Callback{});
}

void MaterialPaletteEditor::CreateMaterial() {
  // No row is added here; OnMaterialCreated does that when the manager reports the new material.
  if (IMaterialPaletteManager* manager = m_paletteManager.Get()) manager->CreateMaterial();
}

void MaterialPaletteEditor::ReplaceMaterial(Material* oldMaterial, Material* newMaterial) {
  if (IMaterialPaletteManager* manager = m_paletteManager.Get()) manager->ReplaceMaterial(oldMaterial, newMaterial);
}

void MaterialPaletteEditor::RemoveMaterial(Material* material) {
  MaterialPalette* palette = Palette();
  IPlykitTool* tool = m_plykitTool.Get();
  if (!palette || !tool || !material) return;
  // Takes the first non-null entry other than the removed one: with A, B, C, removing A gives its
  // faces B, while removing B or C gives them A.
  const auto replacement = std::find_if(palette->Materials.begin(), palette->Materials.end(),
                                        [material](const Entry& entry) { return entry && entry.Get() != material; });
  // Faces always need an entry to draw with: the last one stays.
  if (replacement == palette->Materials.end()) return;
  // The undo history keeps the callback longer than this window may live.
  tool->RemoveMaterial(palette, material, replacement->Get(), [self = Ref<MaterialPaletteEditor>(this)] {
    if (MaterialPaletteEditor* live = self.Get()) live->ShowMaterials();
  });
  // Gone from the palette already; the manager's listeners still hear of it.
  if (IMaterialPaletteManager* manager = m_paletteManager.Get()) manager->RemoveMaterial(material);
}

void MaterialPaletteEditor::SelectMaterial(Material* material) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // By the item list: selecting by index does nothing while the index left from an earlier list matches.
  tree->SetSelectedItems(material ? UIControls::ItemList{Reflection::Value(material)} : UIControls::ItemList{});
}

void MaterialPaletteEditor::SelectFacesByMaterial(Material* material) {
  if (IPlykitTool* tool = m_plykitTool.Get()) tool->SelectFaces(material);
}

void MaterialPaletteEditor::UnselectFacesByMaterial(Material* material) {
  if (IPlykitTool* tool = m_plykitTool.Get()) tool->UnselectFaces(material);
}

// ---- The list ----

void MaterialPaletteEditor::ShowMaterials() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  const MaterialPalette* palette = Palette();
  if (!tree || !m_isReady) return;
  // Null entries get no row, yet they still count in the labels: with A, null, B the second row is
  // B at index 2, labelled "Alt + 3". With no palette the list is emptied.
  UIControls::ItemList items;
  if (palette)
    for (const Entry& material : palette->Materials)
      if (material) items.emplace_back(material.Get());
  tree->SetItems(items, true);
  BindRows();
}

void MaterialPaletteEditor::BindRows() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  const MaterialPalette* palette = Palette();
  if (!tree || !palette) return;
  for (const Entry& material : palette->Materials)
    if (material) tree->DataBindItem(Reflection::Value(material.Get()));
}

// Index 0 gives "Alt + 1" and index 9 gives (9 + 1) % 10, so "Alt + 0". Index 10 and above, and -1
// for a material not in the palette, give the Apply text.
std::string MaterialPaletteEditor::LabelFor(int index) const {
  // Entries 1 to 10 have the Alt+digit shortcuts, the tenth on key 0.
  if (index >= 0 && index < 10)
    return QvCommon::ILocalizationExt::GetString(m_localization.Get(), "ID_DeDudaziv_MaterialPalette_Alt", "Alt + ") +
           std::to_string((index + 1) % 10);
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), "ID_DeDudaziv_MaterialPalette_Apply", "Apply");
}

void MaterialPaletteEditor::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  // Set before the early return, so a row without a MaterialPaletteItem is still treated as a
  // leaf.
  args.HasChildren = false;
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  auto* row = presenter ? presenter->GetComponent<MaterialPaletteItem>() : nullptr;
  if (!row) return;
  Material* material = args.Item.ReferenceAs<Material>();
  row->SetMaterial(material);
  const MaterialPalette* palette = Palette();
  int index = -1;
  if (palette) {
    // Finds the first match, so a material listed twice shows the first entry's label on both.
    const auto found = std::find(palette->Materials.begin(), palette->Materials.end(), Entry(material));
    if (found != palette->Materials.end()) index = static_cast<int>(found - palette->Materials.begin());
  }
  row->SetText(LabelFor(index));
}

// The palette is a flat list: every entry is a root, and a drop moves it inside Materials itself.
void MaterialPaletteEditor::OnItemDrop(UIControls::ItemDropArgs& args) {
  MaterialPalette* palette = Palette();
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!palette || !tree) return;
  // A reference to the palette's own vector: the handlers below change the real order, not a copy.
  auto& materials = palette->Materials;
  Extension::ItemDropStdHandler(
      *tree, &args, [](const Entry&) { return Entry(); }, [](const Entry&, const Entry&) {},
      [&materials](const Entry& item, const Entry&) {
        const auto found = std::find(materials.begin(), materials.end(), item);
        return found == materials.end() ? -1 : static_cast<int>(found - materials.begin());
      },
      [&materials](const Entry& item, const Entry&) {
        const auto found = std::find(materials.begin(), materials.end(), item);
        if (found != materials.end()) materials.erase(found);
      },
      [&materials](const Entry& item, const Entry&, int index) {
        // The index is clamped to the vector's present size: with three entries left after the
        // erase, 4 becomes 3 and appends, and -1 becomes 0.
        materials.insert(materials.begin() + std::clamp(index, 0, static_cast<int>(materials.size())), item);
      },
      [&materials](const Entry& item, const Entry&) { materials.push_back(item); });
  // Labels depend on position: moving the third entry to the front turns its "Alt + 3" into "Alt +
  // 1" and shifts the two it passed.
  BindRows();
}

void MaterialPaletteEditor::OnSelectionChanged() {
  Material* selected = SelectedMaterial();
  const bool shown = selected != nullptr;
  if (VornEngine::SceneObject* placeholder = m_texturePickerPlaceholder.Get()) placeholder->SetActive(shown);
  if (DaRevadi::TexturePicker* picker = m_texturePicker.Get()) picker->SceneObject()->SetActive(shown);
  // With nothing selected this clears the picker's texture, and SetTexture finds no material to
  // apply it to.
  SetTexture(shown ? QvCommon::MaterialExt::MainTexture(selected) : nullptr);
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get(); tree && shown)
    tree->ScrollIntoView(Reflection::Value(selected));
}

// ---- Manager events ----

void MaterialPaletteEditor::OnPaletteChanged() {
  // The list is refilled first, since the entry to select must already be among the tree's items.
  // An empty palette, or a null first entry, clears the selection.
  ShowMaterials();
  const MaterialPalette* palette = Palette();
  SelectMaterial(palette && !palette->Materials.empty() ? palette->Materials.front().Get() : nullptr);
}

void MaterialPaletteEditor::OnMaterialCreated(Material* material) {
  ShowMaterials();
  SelectMaterial(material);
}

void MaterialPaletteEditor::OnMaterialReplaced(Material* oldMaterial, Material* newMaterial) {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // Read before ShowMaterials, which drops the old material from the items and its selected state
  // with it.
  const bool wasSelected = tree && tree->IsItemSelected(Reflection::Value(oldMaterial));
  ShowMaterials();
  if (wasSelected) SelectMaterial(newMaterial);
}

// ---- Delete ----

void MaterialPaletteEditor::OnUpdate() {
  QvCommon::IQvE* editor = m_editor.Get();
  IPlykitTool* tool = m_plykitTool.Get();
  // Delete counts only while this window is the active one, so the key pressed in another window
  // leaves the palette alone.
  if (!editor || !tool || !m_plykitWindow || editor->ActiveWindow() != m_plykitWindow.Get()) return;
  const QvCommon::IInput* input = editor->Input();
  if (!input || !input->GetKeyDown(VornEngine::KeyCode::Delete) || !tool->HasSelection()) return;
  DeleteSelected();
}

void MaterialPaletteEditor::DeleteSelected() {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree || !SelectedMaterial() || !tree->SelectedItems()) return;
  // A copy, because RemoveMaterial can refill the list through its callback and so change the
  // tree's selection during the loop.
  const UIControls::ItemList selected = *tree->SelectedItems();
  std::exception_ptr failure;
  for (const Reflection::Value& item : selected) {
    try {
      RemoveMaterial(item.ReferenceAs<Material>());
    } catch (...) {
      // The first failure ends the loop and is thrown again after it; entries removed before it
      // stay removed, and later ones are not tried.
      failure = std::current_exception();
      break;
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Arbelt::DeDudaziv
