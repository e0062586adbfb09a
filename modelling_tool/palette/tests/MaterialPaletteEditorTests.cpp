/*
 * Runs the built palette page against a real manager, tool and undo history and checks layout,
 * selection, shortcut labels, texture picking and removal. The fixture builds the page in a host
 * window, and Fill puts named entries into the palette and raises the scene-loaded event, which
 * makes the manager announce the palette and the page show its rows. Layout and start-up work
 * happens on frames, so tests call Tick before they measure or use new parts. Rows are looked up
 * by material each time, because replacing, removing or undoing can change which row shows an
 * entry.
 */
#include <array>
#include <string>
#include <vector>

#include "core/IDragDrop.h"
#include "core/RuntimeWindow.h"
#include "ui_controls/test_support/RowSelectionLook.h"
#include "inspector/IObjectEditorLoader.h"
#include "inspector/TexturePickerDropArea.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteEditorBuilder.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "modelling_tool/palette/tests/PaletteTest.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "testing/UiBox.h"
#include "scene_view/base/MaterialExt.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Material;

class PaletteEditorTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    // A tall window, so the twelve entries' rows all show.
    SetScreen(1280, 1300, 96);
    // An event system left by the base fixture is kept; a second one is not wanted.
    if (!VornEngine::UI::EventSystem::Current()) VornEngine::UI::UIFactory::CreateEventSystem();
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    SceneObject* host = SceneObject::Create("Palette Window");
    auto* rect = host->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvas, false);
    // The page fills its window: a window of no size would show no rows.
    rect->SetSizeDelta({360, 1200});
    hostWindow = host->AddComponent<QvCommon::RuntimeWindow>();
    paletteEditor = MaterialPaletteEditorBuilder::Build(rect);
    // Two frames, so that parts made during the first have also started before a test uses them.
    Tick();
    Tick();
  }
  // Entries named A, B, … with their rows shown.
  std::vector<Material*> Fill(int count) {
    std::vector<Material*> entries;
    // One letter for each entry: index 0 is A and index 11, the last of twelve, is L.
    for (int i = 0; i < count; ++i) entries.push_back(NewMaterial(std::string(1, static_cast<char>('A' + i)).c_str()));
    SetEntries(entries);
    // The list was filled behind the manager's back, so this event is what makes it raise
    // PaletteChanged and the page rebuild its rows.
    studio->SceneLoaded().Raise();
    // New rows start on the frame after they are made.
    Tick();
    Tick();
    return entries;
  }
  // Null when the tree has no row for the material, which the removal test relies on.
  MaterialPaletteItem* Row(Material* material) const {
    auto* row = paletteEditor->TreeView()->GetTreeViewItem(Reflection::Value(material));
    return row ? row->ItemPresenter->GetComponent<MaterialPaletteItem>() : nullptr;
  }
  // Goes through the palette's order and not the tree's, so a label on the wrong entry shows up. A
  // missing row gives "no row" at its place and fails the comparison instead of crashing it.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const auto& material : palette->Materials) {
      const MaterialPaletteItem* row = Row(material.Get());
      labels.push_back(row ? row->Text() : "no row");
    }
    return labels;
  }

  QvCommon::RuntimeWindow* hostWindow = nullptr;
  MaterialPaletteEditor* paletteEditor = nullptr;
};

// The page reads from the top across its window: the create button, the selected entry's texture, then the entries,
// each in two fingertip lines (its field and Apply, then Select, Unselect and Remove) with every caption whole. Built at
// no size with bare parts, the page showed nothing.
TEST_F(PaletteEditorTest, ThePageStacksTheButtonThePickerAndTwoLineEntriesFromTheTop) {
  using PaletteBox = Tavrin::Testing::UiBox;
  const auto paletteBoxOf = Tavrin::Testing::UiBoxOf;
  const std::vector<Material*> entries = Fill(2);
  // The picker's slot takes up room only while an entry is selected, so one is chosen before
  // anything is measured.
  paletteEditor->SelectMaterial(entries[0]);
  Tick();
  const PaletteBox window = paletteBoxOf(*hostWindow);
  const PaletteBox create = paletteBoxOf(*paletteEditor->CreateMaterialButton());
  EXPECT_FLOAT_EQ(create.top, window.top);
  EXPECT_FLOAT_EQ(create.left, window.left);
  EXPECT_FLOAT_EQ(create.right, window.right);
  EXPECT_GE(create.top - create.bottom, 36.0f - 0.01f);
  ASSERT_TRUE(paletteEditor->m_texturePicker->SceneObject()->ActiveInHierarchy());
  const PaletteBox picker = paletteBoxOf(*paletteEditor->m_texturePicker);
  // Tops and bottoms are compared with a small tolerance for rounding; the parts may touch but not
  // overlap.
  EXPECT_LE(picker.top, create.bottom + 0.01f);
  const PaletteBox list = paletteBoxOf(*paletteEditor->TreeView());
  EXPECT_LE(list.top, picker.bottom + 0.01f);
  // The list is the one part with flexible height, so it has to take all that is left down to the
  // window's edge.
  EXPECT_FLOAT_EQ(list.bottom, window.bottom);

  const MaterialPaletteItem* row = Row(entries[0]);
  ASSERT_NE(row, nullptr);
  std::vector<const VornEngine::UI::Button*> buttons{paletteEditor->CreateMaterialButton(), row->m_applyButton.Get(),
                                                     row->m_selectButton.Get(), row->m_unselectButton.Get(),
                                                     row->m_removeButton.Get()};
  for (const VornEngine::UI::Button* button : buttons) {
    SCOPED_TRACE(button->SceneObject()->Name());
    const PaletteBox box = paletteBoxOf(*button);
    // A row is 84 units high, so each half has 42; less 4 at the row's edge and 2 towards the
    // other line, 36 remain for the button.
    EXPECT_GE(box.top - box.bottom, 36.0f - 0.01f);
    EXPECT_GE(box.bottom, list.bottom - 0.01f);
    auto* caption = button->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
    ASSERT_NE(caption, nullptr);
    // A caption wider than its box would be cut off or wrapped.
    EXPECT_LE(caption->PreferredWidth(), paletteBoxOf(*caption).Width()) << caption->GetText();
  }
  const PaletteBox field = paletteBoxOf(*row->m_objectEditor);
  const PaletteBox select = paletteBoxOf(*row->m_selectButton);
  EXPECT_GE(field.top - field.bottom, 36.0f - 0.01f);
  EXPECT_LE(select.top, field.bottom + 0.01f) << "the second line below the first";
}

// A palette entry never has children: its row sat an expander's square in from the list's left edge. Its parts stand
// as far in from the list's left edge as from its right, the gap that frames the entry.
TEST_F(PaletteEditorTest, EntriesSpanTheListsWholeWidth) {
  const auto paletteBoxOf = Tavrin::Testing::UiBoxOf;
  const std::vector<Material*> entries = Fill(2);
  const Tavrin::Testing::UiBox list = paletteBoxOf(*paletteEditor->TreeView());
  for (Material* entry : entries) {
    const MaterialPaletteItem* row = Row(entry);
    ASSERT_NE(row, nullptr);
    // Apply's distance from the right edge is taken as the measure, so the test holds for other
    // gap sizes too, as long as all sides match.
    const float frame = list.right - paletteBoxOf(*row->m_applyButton).right;
    EXPECT_GT(frame, 0.0f);
    EXPECT_NEAR(paletteBoxOf(*row->m_removeButton).right, list.right - frame, 0.5f);
    EXPECT_NEAR(paletteBoxOf(*row->m_objectEditor).left, list.left + frame, 0.5f);
    EXPECT_NEAR(paletteBoxOf(*row->m_selectButton).left, list.left + frame, 0.5f);
  }
}

// The selected entry stands out as the selected row of every other list does, in the gaps around and between its
// parts: those cover the rest of the row, and hid the highlight under them.
TEST_F(PaletteEditorTest, TheSelectedEntryIsHighlightedAroundItsParts) {
  using Tavrin::Testing::RowLook;
  const std::vector<Material*> entries = Fill(3);
  const UIControls::ItemList items{Reflection::Value(entries[0]), Reflection::Value(entries[1]),
                                   Reflection::Value(entries[2])};
  paletteEditor->SelectMaterial(entries[1]);
  Tick();
  EXPECT_EQ(Tavrin::Testing::RowLooks(*paletteEditor->TreeView(), items),
            (std::vector{RowLook::Clear, RowLook::Highlighted, RowLook::Clear}));
  // Moving the selection shows that the highlight also leaves the row it was on.
  paletteEditor->SelectMaterial(entries[2]);
  Tick();
  EXPECT_EQ(Tavrin::Testing::RowLooks(*paletteEditor->TreeView(), items),
            (std::vector{RowLook::Clear, RowLook::Clear, RowLook::Highlighted}));
}

// The picker's two rows stayed empty above the entries while none was selected, and a selected entry without a
// texture showed them empty as well.
TEST_F(PaletteEditorTest, ThePickerTakesItsRowsOnlyWhileAnEntryIsSelectedAndShowsWhereItsTextureGoes) {
  using PaletteBox = Tavrin::Testing::UiBox;
  const auto paletteBoxOf = Tavrin::Testing::UiBoxOf;
  const std::vector<Material*> entries = Fill(2);
  DaRevadi::TexturePicker& picker = *paletteEditor->m_texturePicker;
  const PaletteBox create = paletteBoxOf(*paletteEditor->CreateMaterialButton());

  // Filling the palette selects the first entry, so the selection has to be cleared to see the
  // page without its picker.
  paletteEditor->SelectMaterial(nullptr);
  Tick();
  ASSERT_FALSE(picker.SceneObject()->ActiveInHierarchy());
  EXPECT_NEAR(paletteBoxOf(*paletteEditor->TreeView()).top, create.bottom, 0.01f) << "no room kept for the picker";

  paletteEditor->SelectMaterial(entries[1]);
  Tick();
  ASSERT_TRUE(picker.SceneObject()->ActiveInHierarchy());
  ASSERT_EQ(picker.Texture(), nullptr);
  const PaletteBox shown = paletteBoxOf(picker);
  EXPECT_NEAR(shown.top, create.bottom, 0.01f);
  // Two rows of 36 units.
  EXPECT_NEAR(shown.Height(), 72.0f, 0.01f);
  EXPECT_NEAR(paletteBoxOf(*paletteEditor->TreeView()).top, shown.bottom, 0.01f);
  // Without a texture the picker still shows where one goes and that there is none.
  const VornEngine::Transform* well = picker.Transform()->Find("Well");
  ASSERT_NE(well, nullptr);
  EXPECT_TRUE(well->SceneObject()->ActiveInHierarchy());
  const PaletteBox wellBox = paletteBoxOf(*well);
  // The well is 72 less 4 on each side, 64 units square.
  EXPECT_GT(wellBox.Width(), 36.0f);
  EXPECT_GE(wellBox.left, shown.left);
  ASSERT_NE(picker.m_objectEditor, nullptr);
  const VornEngine::UI::Text& name = *picker.m_objectEditor->m_text;
  EXPECT_FALSE(name.GetText().empty());
  EXPECT_LE(name.PreferredWidth(), paletteBoxOf(name).Width()) << name.GetText();
  // The well ends 4 + 64 = 68 units in and the field starts at 72, which leaves 4 between them.
  EXPECT_GE(paletteBoxOf(*picker.m_objectEditor).left, wellBox.right);

  // Deselected again, the entries take the picker's rows back.
  paletteEditor->SelectMaterial(nullptr);
  Tick();
  EXPECT_NEAR(paletteBoxOf(*paletteEditor->TreeView()).top, create.bottom, 0.01f);
}

// Checks that the labels match what the manager's shortcuts do: the first nine entries answer to
// keys 1 to 9, the tenth to 0, and later ones have no key and read just Apply.
TEST_F(PaletteEditorTest, LabelsNameTheShortcutsAndFollowAReorder) {
  // Twelve rows of 84 units take 1008; with 36 for the button and 72 for the picker that makes
  // 1116, which fits the host's 1200.
  const std::vector<Material*> entries = Fill(12);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Alt + 1", "Alt + 2", "Alt + 3", "Alt + 4", "Alt + 5", "Alt + 6",
                                                "Alt + 7", "Alt + 8", "Alt + 9", "Alt + 0", "Apply", "Apply"}));
  EXPECT_EQ(paletteEditor->SelectedMaterial(), entries[0]);

  // Entry 3 dragged to the top.
  UIControls::ItemDropArgs drop({Reflection::Value(entries[3])}, Reflection::Value(entries[0]),
                                UIControls::ItemDropAction::SetPrevSibling, false, nullptr);
  // D goes in front of A, giving D, A, B, C, E and so on. C, once third, is now fourth, while E
  // and everything after it keep their numbers.
  paletteEditor->TreeView()->ItemDrop.Raise(paletteEditor->TreeView(), drop);
  EXPECT_EQ(Entries()[0], entries[3]);
  EXPECT_EQ(Entries()[1], entries[0]);
  EXPECT_EQ(Row(entries[3])->Text(), "Alt + 1");
  EXPECT_EQ(Row(entries[0])->Text(), "Alt + 2");
  EXPECT_EQ(Row(entries[2])->Text(), "Alt + 4");
  EXPECT_EQ(Row(entries[4])->Text(), "Alt + 5");
}

TEST_F(PaletteEditorTest, OnlyAPickInTheObjectFieldReplacesTheEntry) {
  const std::vector<Material*> entries = Fill(3);
  Material* picked = NewMaterial("Picked");
  // A display binding only shows the material.
  Row(entries[1])->SetMaterial(picked);
  // The row shows another material, yet the palette's list is unchanged.
  EXPECT_EQ(Entries(), entries);

  // Puts the row back on its own entry, since the pick below takes the material shown at that
  // moment as the one to replace.
  Row(entries[1])->SetMaterial(entries[1]);
  // Goes through the field as a user's pick does: OnPicking remembers B, the new material is
  // written, and OnPicked has B replaced at its old position.
  Row(entries[1])->m_objectEditor->SetValue(picked);
  EXPECT_EQ(Entries(), (std::vector<Material*>{entries[0], picked, entries[2]}));
  // The row is now found under the new material, since that is the tree's item.
  ASSERT_NE(Row(picked), nullptr);
  EXPECT_EQ(Row(picked)->Text(), "Alt + 2");
  EXPECT_EQ(Row(picked)->m_objectEditor->Value(), picked);

  // A press inside the object field selects its row.
  auto* relay = Row(entries[2])->m_objectEditor->SceneObject()->GetComponentInChildren<ObjectEditorEventHandler>(true);
  ASSERT_NE(relay, nullptr);
  VornEngine::UI::PointerEventData press(VornEngine::UI::EventSystem::Current());
  // Calls the relay directly, with no pointer hit test: its PointerDown event reaches the row,
  // which asks the editor to select its material.
  relay->OnPointerDown(press);
  EXPECT_EQ(paletteEditor->SelectedMaterial(), entries[2]);
}

TEST_F(PaletteEditorTest, ACreatedMaterialIsSelectedWithItsTextureShown) {
  // The entries are named A and B, so the name Material is still free and the new one gets it
  // without a suffix.
  Fill(2);
  paletteEditor->CreateMaterialButton()->OnClick().Invoke();
  ASSERT_EQ(Entries().size(), 3u);
  Material* created = Entries()[2];
  EXPECT_EQ(created->Name(), "Material");
  EXPECT_EQ(paletteEditor->SelectedMaterial(), created);
  EXPECT_EQ(paletteEditor->Texture(), nullptr);
  EXPECT_TRUE(paletteEditor->m_texturePicker->SceneObject()->ActiveSelf());
  EXPECT_TRUE(paletteEditor->m_texturePickerPlaceholder->ActiveSelf());

  // Selecting a textured entry shows its texture and records nothing; picking another is one step.
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
  // Set straight on the material, past the manager, so that this preparation leaves no undo
  // record.
  QvCommon::MaterialExt::MainTexture(Entries()[0], texture);
  // Earlier steps may already have left something to undo, so the state is compared with itself
  // and not with false.
  const bool couldUndo = Undo()->CanUndo();
  paletteEditor->SelectMaterial(Entries()[0]);
  EXPECT_EQ(paletteEditor->Texture(), texture);
  EXPECT_EQ(paletteEditor->m_texturePicker->Texture(), texture);
  EXPECT_EQ(Undo()->CanUndo(), couldUndo);
  VornEngine::Texture2D* other = VornEngine::Texture2D::Create(2, 2);
  paletteEditor->m_texturePicker->SetTexture(other);
  EXPECT_EQ(QvCommon::MaterialExt::MainTexture(Entries()[0]), other);
  // A single undo has to bring back the texture from before the pick, not an empty one.
  Undo()->Undo();
  EXPECT_EQ(QvCommon::MaterialExt::MainTexture(Entries()[0]), texture);

  paletteEditor->SelectMaterial(nullptr);
  EXPECT_FALSE(paletteEditor->m_texturePicker->SceneObject()->ActiveSelf());
  EXPECT_EQ(paletteEditor->Texture(), nullptr);
}

// Gives every dragged item as the one texture, at once.
class TextureLoader : public DaRevadi::IObjectEditorLoader {
 public:
  // Calls back before returning a finished task, so a drop is complete without waiting for frames.
  VornEngine::Task<> Load(Reflection::Value, const Reflection::TypeInfo*, LoadedCallback callback) override {
    callback(texture);
    return VornEngine::Task<>::CompletedTask();
  }
  const Reflection::TypeInfo* GetObjectType(const Reflection::Value&, const Reflection::TypeInfo*) override {
    return &Reflection::TypeOf<VornEngine::Texture2D>();
  }
  VornEngine::Texture2D* texture = nullptr;
};

TEST_F(PaletteEditorTest, ATextureDroppedOnThePickerIsOneUndoStepOfTheSelectedEntry) {
  Fill(2);
  paletteEditor->SelectMaterial(Entries()[1]);
  // Taken after the selection, so that only the drop can make a difference.
  const bool couldUndo = Undo()->CanUndo();
  TextureLoader loader;
  loader.texture = VornEngine::Texture2D::Create(2, 2);
  QvCommon::IOC::Register<DaRevadi::IObjectEditorLoader>(&loader);
  VornEngine::UI::PointerEventData data(nullptr);
  // The dragged value 7 is arbitrary: the loader ignores it and hands out its own texture. A drag
  // must be under way for Drop to have something to take.
  editor->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of({Reflection::Value(7)}), data,
                                     QvCommon::KnownCursor::None);
  VornEngine::Task<> drop = paletteEditor->m_texturePicker->Drop();
  ASSERT_TRUE(drop.IsCompleted());
  // The loader is a local variable, so its address must not stay registered after the test. It can
  // go now because the drop has already finished.
  QvCommon::IOC::Unregister<DaRevadi::IObjectEditorLoader>(&loader);
  EXPECT_EQ(QvCommon::MaterialExt::MainTexture(Entries()[1]), loader.texture);
  EXPECT_EQ(paletteEditor->m_texturePicker->Texture(), loader.texture);

  Undo()->Undo();
  EXPECT_EQ(QvCommon::MaterialExt::MainTexture(Entries()[1]), nullptr);
  // If there was nothing to undo before, a second record from the same drop would still be left
  // here and make this true.
  EXPECT_EQ(Undo()->CanUndo(), couldUndo) << "one step per drop";
}

// The picker had no drop area: a texture dragged over it and let go there went nowhere.
TEST_F(PaletteEditorTest, ATextureLetGoOverThePickerGoesToTheSelectedEntry) {
  // The drop area takes the loader there is when it is made: the page is made again with the test's.
  TextureLoader loader;
  loader.texture = VornEngine::Texture2D::Create(2, 2);
  QvCommon::IOC::Register<DaRevadi::IObjectEditorLoader>(&loader);
  // Runs on every way out, including a failed ASSERT, and before the loader itself is destroyed,
  // as it is declared later.
  VornEngine::ScopeGuard unregister([&loader] { QvCommon::IOC::Unregister<DaRevadi::IObjectEditorLoader>(&loader); });
  // Removed at once and not at the end of the frame, so that the old page is gone before the new
  // one is built in the same window.
  SceneObject::DestroyImmediate(paletteEditor->SceneObject());
  paletteEditor = MaterialPaletteEditorBuilder::Build(static_cast<VornEngine::UI::RectTransform*>(hostWindow->Transform()));
  Tick();
  Tick();
  // The new page has no rows of its own yet, so the entries are filled in again.
  Fill(2);
  paletteEditor->SelectMaterial(Entries()[1]);
  Tick();
  DaRevadi::TexturePickerDropArea* area = paletteEditor->m_texturePicker->m_dropArea.Get();
  ASSERT_NE(area, nullptr);
  VornEngine::Texture2D* texture = loader.texture;
  VornEngine::UI::PointerEventData data(nullptr);
  editor->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of({Reflection::Value(7)}), data,
                                     QvCommon::KnownCursor::None);
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<VornEngine::UI::RectTransform*>(area->Transform())->GetWorldCorners(corners);
  // Opposite corners average to the centre: the middle of the area is the point furthest from its
  // edges.
  Input().MoveMouse({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
  // The pointer's new position is picked up on a frame; without it the area would not yet know
  // that the drag is over it.
  Tick();
  EXPECT_TRUE(area->IsPointerOver()) << "the pointer reaches the area";
  EXPECT_TRUE(area->m_highlight->ActiveSelf());
  // Ends the drag with the pointer still over the area, which then takes the texture.
  editor->DragDrop()->RaiseDrop(data);
  Tick();
  EXPECT_EQ(QvCommon::MaterialExt::MainTexture(Entries()[1]), texture);
  EXPECT_EQ(paletteEditor->m_texturePicker->Texture(), texture);
}

TEST_F(PaletteEditorTest, RemovingGivesTheFacesAnotherEntryAsOneUndoStep) {
  const std::vector<Material*> entries = Fill(3);
  PKMesh* cube = Cube();
  // Puts B on the cube, so that removing this entry leaves faces in need of another material.
  tool->AssignPaintableMaterial(cube->SceneObject(), entries[1], {});
  std::vector<Material*> removed;
  VornEngine::ScopedConnection connection =
      manager->MaterialRemoved().Subscribe([&](Material* material) { removed.push_back(material); });

  Row(entries[1])->m_removeButton->OnClick().Invoke();
  EXPECT_EQ(Entries(), (std::vector<Material*>{entries[0], entries[2]}));
  // The faces go to A, the first entry.
  EXPECT_EQ(Slots(*cube), std::vector<Material*>{entries[0]});
  EXPECT_EQ(Row(entries[1]), nullptr);
  // C moves up from third to second place, and its label follows.
  EXPECT_EQ(Row(entries[2])->Text(), "Alt + 2");
  EXPECT_EQ(removed, std::vector<Material*>{entries[1]});

  // One undo must restore the entry at its old place, its row, the labels and the cube's material
  // together.
  Undo()->Undo();
  EXPECT_EQ(Entries(), entries);
  EXPECT_EQ(Slots(*cube), std::vector<Material*>{entries[1]});
  ASSERT_NE(Row(entries[1]), nullptr);
  EXPECT_EQ(Row(entries[2])->Text(), "Alt + 3");
  Undo()->Redo();
  EXPECT_EQ(Entries(), (std::vector<Material*>{entries[0], entries[2]}));
  EXPECT_EQ(Row(entries[1]), nullptr);

  // The last entry stays.
  paletteEditor->RemoveMaterial(entries[2]);
  paletteEditor->RemoveMaterial(entries[0]);
  EXPECT_EQ(Entries(), std::vector<Material*>{entries[0]});

  // Undo still works once the window has gone.
  VornEngine::Object::Destroy(paletteEditor->SceneObject());
  Tick();
  // The refused removal left no record, so the newest step is the removal of C, and undoing it
  // needs only the palette and not the page.
  Undo()->Undo();
  EXPECT_EQ(Entries(), (std::vector<Material*>{entries[0], entries[2]}));
}

// Delete needs two things at once: the palette's window must be active and the tool must have a
// selection. Each is left out in turn before both are given.
TEST_F(PaletteEditorTest, DeleteRemovesTheSelectionOnlyInItsWindowWithAToolSelection) {
  const std::vector<Material*> entries = Fill(3);
  PKMesh* cube = Cube();
  Tick();
  paletteEditor->SelectMaterial(entries[1]);
  // Released again with a frame of its own, so that the next call counts as a new press.
  const auto pressDelete = [this] {
    Input().PressKey(VornEngine::KeyCode::Delete);
    Tick();
    Input().ReleaseKey(VornEngine::KeyCode::Delete);
    Tick();
  };

  editor->ActivateWindow(hostWindow);
  pressDelete();
  EXPECT_EQ(Entries(), entries);  // no tool selection

  SelectInFaceMode(*cube, {0});
  editor->ActivateWindow(window);
  pressDelete();
  EXPECT_EQ(Entries(), entries);  // another window

  // With the face still selected, only the active window changes from the try before.
  editor->ActivateWindow(hostWindow);
  pressDelete();
  EXPECT_EQ(Entries(), (std::vector<Material*>{entries[0], entries[2]}));
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
