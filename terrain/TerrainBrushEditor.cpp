/*
 * Runs the brush panel: a list of shapes from the scene's brush source, size and opacity editors,
 * and buttons that add, create or delete shapes. OnCreate resolves the services and subscribes;
 * OnFirstFrame fills the list and restores the stored choice. A selection change updates the
 * preview, the stored index and the buttons. New shapes from a picked texture or from rendered
 * scene objects both end in CreateBrush, which adds them to the source and the list. The create
 * mode swaps the panel's normal controls for its own until it is left.
 */
#include "terrain/TerrainBrushEditor.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/RangeEditor.h"
#include "inspector/RangeIntEditor.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SettingsStore.h"
#include "platform/graphics/TextureWrapMode.h"
#include "platform/reflection/Registry.h"
#include "terrain/TerrainBrushSource.h"
#include "terrain/PrototypeList.h"
#include "terrain/TerrainEditor.h"

namespace Arbelt::QvTerrain {

using VornEngine::Ref;
using VornEngine::Sprite;
using VornEngine::Texture2D;

namespace {

// The first source found under the active scene's roots wins, and one is created only when there
// is none, so shapes already held by the scene are picked up again.
TerrainBrushSource* SceneBrushSource() {
  for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects())
    if (auto* source = root->GetComponentInChildren<TerrainBrushSource>(true)) return source;
  return VornEngine::SceneObject::Create("TerrainBrushSource")->AddComponent<TerrainBrushSource>();
}

UIControls::ItemList Rows(const TerrainBrushSource* source) {
  UIControls::ItemList rows;
  // Each row holds the sprite as an Object pointer, the same form CreateBrush uses for its row,
  // and SelectedBrush casts it back. No source gives an empty list.
  if (source)
    for (Sprite* brush : source->Brushes()) rows.emplace_back(static_cast<VornEngine::Object*>(brush));
  return rows;
}

void Listen(const Ref<VornEngine::UI::Button>& button, std::function<void()> action) {
  if (button) button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda(std::move(action)));
}

void Forget(const Ref<VornEngine::UI::Button>& button) {
  // Clears every listener on the button, including any added by other code.
  if (button) button->OnClick().RemoveAllListeners();
}

void SetActive(const Ref<VornEngine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class Editor>
void SetActive(const Ref<Editor>& editor, bool active) {
  if (editor) editor->SceneObject()->SetActive(active);
}

}  // namespace

// ---- Lifecycle ----

void TerrainBrushEditor::OnCreate() {
  m_terrainEditor = SceneObject()->GetComponentInParent<TerrainEditor>(true);
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  // The handler only sets a flag, and OnUpdate does the work.
  if (editor && editor->Selection())
    m_editorSelectionChanged =
        editor->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { m_buttonsOutdated = true; });
  m_customSelection = QvCommon::InterfaceRef<DaRevadi::ICustomSelectionComponent>(
      QvCommon::IOC::Resolve<DaRevadi::ICustomSelectionComponent>());
  m_terrainCutoutRenderer =
      QvCommon::InterfaceRef<ITerrainCutoutMaskRenderer>(QvCommon::IOC::Resolve<ITerrainCutoutMaskRenderer>());
  if (ITerrainCutoutMaskRenderer* renderer = m_terrainCutoutRenderer.Get(); renderer && editor)
    renderer->SetObjectImageLayer(editor->CameraLayerSettings().ResourcePreviewLayer);

  m_source = SceneBrushSource();

  if (UIControls::VirtualizingTreeView* list = m_brushesList.Get()) {
    // Subscribed before OnFirstFrame fills the list, so the first selection already reaches the
    // preview and the stored index.
    m_listSelectionChanged = list->SelectionChanged.Subscribe(
        [this](VornEngine::Object*, UIControls::SelectionChangedArgs&) { OnSelectionChanged(); });
    m_itemDataBinding = list->ItemDataBinding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          args.HasChildren = false;
          VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
          // The image is looked up in the row's presenter at each binding, and a row whose item is
          // no sprite gets a null sprite.
          if (auto* image = presenter ? presenter->GetComponentInChildren<VornEngine::UI::Image>(true) : nullptr)
            image->SetSprite(dynamic_cast<Sprite*>(args.Item.EngineObject()));
        });
    PrototypeList::SetUpList(*list);
    // A panel always has a shape chosen.
    list->CanUnselectAll = false;
  }
  if (DaRevadi::RangeEditor* size = m_brushSizeEditor.Get()) {
    BrushParamsChanged.Raise();
    size->Min = 0.5f;
    size->Max = 40;
    PrototypeList::BindRecorded(size, this, Reflection::Registry::Member(&TerrainBrushEditor::BrushSize),
                                "ID_QvTerrain_TerrainBrushEditor_BrushSize", "Brush Size", {}, {});
  }
  if (DaRevadi::RangeIntEditor* opacity = m_opacityEditor.Get()) {
    BrushParamsChanged.Raise();
    opacity->SetMin(0);
    opacity->SetMax(100);
    PrototypeList::BindRecorded(opacity, this, Reflection::Registry::Member(&TerrainBrushEditor::BrushOpacity),
                                "ID_QvTerrain_TerrainBrushEditor_BrushOpacity", "Brush Opacity", {}, {});
  }
  Listen(m_beginCreateButton, [this] { BeginCreateBrush(); });
  Listen(m_addButton, [this] { AddBrush(); });
  Listen(m_deleteButton, [this] { DeleteSelectedBrush(); });
}

void TerrainBrushEditor::OnFirstFrame() {
  UIControls::VirtualizingTreeView* list = m_brushesList.Get();
  if (!list) return;
  UIControls::ItemList rows = Rows(m_source.Get());
  // Counted before the rows are moved into the list, since the vector cannot be relied on
  // afterwards.
  const int count = static_cast<int>(rows.size());
  list->SetItems(std::move(rows));
  const int stored = SelectedBrushIndex();
  // The stored index may not fit this list: 7 with five rows falls back to the first row. An empty
  // list selects nothing, but the setting is still reset to 0.
  if (stored >= 0 && stored < count) {
    list->SetSelectedIndex(stored);
  } else {
    if (count > 0) list->SetSelectedIndex(0);
    SetSelectedBrushIndex(0);
  }
  UpdateButtons();
}

// The buttons follow the editor selection at the next frame: the selection also changes while a scene unloads,
// when the controls must not be touched.
void TerrainBrushEditor::OnUpdate() {
  // Reading and clearing the flag in one step folds several selection changes in a frame into one
  // refresh.
  if (std::exchange(m_buttonsOutdated, false)) UpdateButtons();
  if (!InCreateMode()) return;
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  QvCommon::IInput* input = editor ? editor->Input() : nullptr;
  if (input && input->GetKeyDown(VornEngine::KeyCode::Escape)) EndCreateBrush();
}

// Hidden or gone, the panel lets go of the objects it was picking; the cursor is the next panel's business. The
// private selection is switched off only when this panel switched it on: another tool may be using it.
void TerrainBrushEditor::OnDisable() { LeaveCreateMode(); }

// The subscriptions and button listeners capture this panel, so they are all released before it
// goes. The create and cancel buttons are included because they have listeners while the create
// mode is on.
void TerrainBrushEditor::OnDestroy() {
  m_editorSelectionChanged.Disconnect();
  m_listSelectionChanged.Disconnect();
  m_itemDataBinding.Disconnect();
  for (const auto& button : {m_beginCreateButton, m_addButton, m_deleteButton, m_createButton, m_cancelCreateButton})
    Forget(button);
}

// ---- State ----

void TerrainBrushEditor::SetBrushSize(float size) {
  // Only a real change raises the event, so a listener that writes the same size back does not set
  // off another round.
  if (m_brushSize == size) return;
  m_brushSize = size;
  BrushParamsChanged.Raise();
}

void TerrainBrushEditor::SetBrushOpacity(int opacity) {
  if (m_brushOpacity == opacity) return;
  m_brushOpacity = opacity;
  BrushParamsChanged.Raise();
}

Sprite* TerrainBrushEditor::SelectedBrush() const {
  const UIControls::VirtualizingTreeView* list = m_brushesList.Get();
  // Null without a list, without a selected row, or when the row's item is not a sprite.
  return list ? dynamic_cast<Sprite*>(list->SelectedItem().EngineObject()) : nullptr;
}

int TerrainBrushEditor::SelectedBrushIndex() { return VornEngine::SettingsStore::GetInt(kSelectedBrushKey, 0); }

// The choice is kept under one key in the settings store rather than in the panel, so panels share
// it.
void TerrainBrushEditor::SetSelectedBrushIndex(int index) { VornEngine::SettingsStore::SetInt(kSelectedBrushKey, index); }

bool TerrainBrushEditor::IsBuiltInBrush() const {
  const TerrainBrushSource* source = m_source.Get();
  return source && source->IsBuiltInBrush(SelectedBrush());
}

void TerrainBrushEditor::OnSelectionChanged() {
  if (VornEngine::UI::Image* preview = m_brushPreview.Get()) preview->SetSprite(SelectedBrush());
  // A negative index means no selection and is not stored, so the last real choice survives while
  // the list is briefly without one.
  if (const UIControls::VirtualizingTreeView* list = m_brushesList.Get(); list && list->SelectedIndex() >= 0)
    SetSelectedBrushIndex(list->SelectedIndex());
  // Raised after the preview and the stored index are updated, so listeners see the new choice in
  // both.
  SelectedBrushChanged.Raise();
  UpdateButtons();
}

void TerrainBrushEditor::UpdateButtons() {
  // Deleting needs a selected shape that is not built in; creating needs an active object in the
  // editor's selection.
  if (VornEngine::UI::Button* remove = m_deleteButton.Get())
    remove->SetInteractable(SelectedBrush() != nullptr && !IsBuiltInBrush());
  if (VornEngine::UI::Button* begin = m_beginCreateButton.Get()) {
    QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    begin->SetInteractable(editor && editor->Selection() && editor->Selection()->ActiveGameObject());
  }
}

// ---- The create mode ----

bool TerrainBrushEditor::InCreateMode() const { return m_createBrushEditor && m_createBrushEditor->ActiveSelf(); }

void TerrainBrushEditor::SetProjectorActive(bool active) const {
  const TerrainEditor* window = m_terrainEditor.Get();
  if (TerrainProjectorBase* projector = window ? window->Projector() : nullptr)
    projector->SceneObject()->SetActive(active);
}

void TerrainBrushEditor::BeginCreateBrush() {
  const TerrainEditor* window = m_terrainEditor.Get();
  const VornEngine::Terrain* terrain = window ? window->Terrain() : nullptr;
  // The create panel's active flag is the mode itself. Entering twice would add the listeners a
  // second time, and one click on the create button would then run its action twice.
  if (!terrain || !terrain->TerrainData() || !m_createBrushEditor || InCreateMode()) return;
  m_createBrushEditor->SetActive(true);
  SetActive(m_buttonsPanel, false);
  SetActive(m_brushSizeEditor, false);
  SetActive(m_opacityEditor, false);
  Listen(m_createButton, [this] { CreateBrushFromSelection(); });
  Listen(m_cancelCreateButton, [this] { EndCreateBrush(); });
  // The projector is hidden only if there is a private selection to pick with; otherwise it stays
  // as it was.
  if (DaRevadi::ICustomSelectionComponent* custom = m_customSelection.Get()) {
    custom->SetEnabled(true);
    SetProjectorActive(false);
  }
}

void TerrainBrushEditor::LeaveCreateMode() {
  // Outside the create mode nothing is touched, which lets OnDisable call this unconditionally.
  if (!InCreateMode()) return;
  m_createBrushEditor->SetActive(false);
  SetActive(m_buttonsPanel, true);
  SetActive(m_brushSizeEditor, true);
  SetActive(m_opacityEditor, true);
  Forget(m_createButton);
  Forget(m_cancelCreateButton);
  if (DaRevadi::ICustomSelectionComponent* custom = m_customSelection.Get()) custom->SetEnabled(false);
}

// Leaves the mode and shows the projector again. OnDisable uses LeaveCreateMode instead, so a
// panel being hidden does not switch the projector on.
void TerrainBrushEditor::EndCreateBrush() {
  LeaveCreateMode();
  SetProjectorActive(true);
}

void TerrainBrushEditor::CreateBrushFromSelection() {
  DaRevadi::ICustomSelectionComponent* custom = m_customSelection.Get();
  ITerrainCutoutMaskRenderer* renderer = m_terrainCutoutRenderer.Get();
  const TerrainEditor* window = m_terrainEditor.Get();
  const VornEngine::Terrain* terrain = window ? window->Terrain() : nullptr;
  QvCommon::IRuntimeSelection* selection = custom ? custom->Selection() : nullptr;
  std::vector<VornEngine::SceneObject*> objects;
  if (selection)
    for (const Ref<VornEngine::SceneObject>& object : selection->GameObjects())
      if (object) objects.push_back(object.Get());
  // With nothing picked the picture would be empty: a shape that paints nothing.
  if (renderer && terrain && terrain->TerrainData() && !objects.empty()) {
    Texture2D* mask = renderer->CreateMask(terrain->TerrainData(), objects, false);
    CreateBrush(mask);
    // The mask is temporary: CreateBrush copies its alpha into a texture of its own, so the mask
    // can go at once.
    VornEngine::Object::Destroy(mask);
  }
  // Reached on each path, so the mode ends even when no shape was made.
  EndCreateBrush();
}

// ---- Shapes from textures ----

Sprite* TerrainBrushEditor::CreateBrush(const Texture2D* texture) {
  TerrainBrushSource* source = m_source.Get();
  if (!texture || !source) return nullptr;
  if (!texture->IsReadable()) {
    VornEngine::Debug::LogWarningFormat("The texture \"{}\" keeps no pixels to read and makes no brush shape",
                                        texture->Name());
    return nullptr;
  }
  // Read as 8-bit colours whatever the format, so every readable texture gives the same RGBA shape.
  const std::vector<VornEngine::Color32> pixels = texture->GetPixels32();
  const int width = texture->Width();
  const int height = texture->Height();
  // The shape gets a transparent border one texel wide, so a 64 by 64 texture becomes 66 by 66.
  // With clamped wrapping, a sample beyond the edge repeats the border's zero alpha instead of
  // smearing the picture's outermost texels.
  Texture2D* shape = Texture2D::Create(width + 2, height + 2, VornEngine::TextureFormat::RGBA32, false);
  shape->SetWrapMode(VornEngine::TextureWrapMode::Clamp);
  // Every texel starts white and fully transparent, and only alpha is copied in, so the source's
  // colours have no effect on the shape.
  std::vector<VornEngine::Color32> texels(static_cast<std::size_t>(width + 2) * (height + 2), {255, 255, 255, 0});
  // Source pixel (x, y) lands at (x + 1, y + 1): for a width of 4 the rows are 6 long, and pixel
  // (0, 0) goes to index 7.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texels[static_cast<std::size_t>(y + 1) * (width + 2) + (x + 1)].a =
          pixels[static_cast<std::size_t>(y) * width + x].a;
  shape->SetPixels32(texels);
  shape->Apply();
  const VornEngine::Rect whole(0, 0, static_cast<float>(width + 2), static_cast<float>(height + 2));
  Sprite* brush = Sprite::Create(shape, whole, {0.5f, 0.5f});
  std::vector<Sprite*> user = source->UserBrushes();
  user.push_back(brush);
  // The source gets the shape before the list does, so handlers set off by selecting the new row
  // already find it there.
  source->SetUserBrushes(user);
  if (UIControls::VirtualizingTreeView* list = m_brushesList.Get()) {
    const Reflection::Value row(static_cast<VornEngine::Object*>(brush));
    list->Add(row);
    list->SetSelectedItem(row);
    list->ScrollIntoView(row);
  }
  BrushCreated.Raise();
  return brush;
}

void TerrainBrushEditor::AddBrush() {
  auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows) return;
  // The callback holds a reference it checks instead of a bare this, because the panel may be gone
  // by the time the dialog is confirmed.
  const Ref<TerrainBrushEditor> self(this);
  windows->CreateDialogWindow(
      m_selectTextureWindow, "Select Texture",
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        auto* dialog = QvCommon::IOC::Resolve<DaRevadi::ISelectObjectDialog>();
        TerrainBrushEditor* panel = self.Get();
        if (!dialog || !panel || dialog->IsNoneSelected()) return;
        // A chosen object that is not a 2D texture becomes null here, and CreateBrush returns
        // without adding anything.
        panel->CreateBrush(dynamic_cast<Texture2D*>(dialog->SelectedObject()));
      },
      {}, 250, 250, 700, 400, true);
  if (auto* dialog = QvCommon::IOC::Resolve<DaRevadi::ISelectObjectDialog>())
    dialog->SetObjectType(&Reflection::TypeOf<Texture2D>());
}

void TerrainBrushEditor::DeleteSelectedBrush() {
  TerrainBrushSource* source = m_source.Get();
  Sprite* brush = SelectedBrush();
  // Built-in shapes are refused here as well, so the rule does not depend on the delete button's
  // state.
  if (!source || !brush || source->IsBuiltInBrush(brush)) return;
  // Raised while the sprite and its texture still exist, so listeners can let go of them first.
  BrushDestroying.Raise();
  std::vector<Sprite*> user = source->UserBrushes();
  std::erase(user, brush);
  source->SetUserBrushes(user);
  UIControls::VirtualizingTreeView* list = m_brushesList.Get();
  // The row and the source's entry go before the sprite, so neither is left holding a destroyed
  // object.
  if (list) list->RemoveSelectedItems();
  // The texture is reached through the sprite, so it must be destroyed first.
  if (Texture2D* texture = brush->Texture()) VornEngine::Object::Destroy(texture);
  VornEngine::Object::Destroy(brush);
  // The first remaining row is selected to keep a shape chosen; BrushDestroyed follows, so its
  // listeners see the replacement.
  if (list && list->ItemsCount() > 0) list->SetSelectedIndex(0);
  BrushDestroyed.Raise();
}

}  // namespace Arbelt::QvTerrain
