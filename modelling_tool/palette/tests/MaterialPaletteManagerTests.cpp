/*
 * Checks the palette manager through its events and the resulting entry list, then checks its
 * Alt-digit shortcuts through a tool that records what was asked of it. The first tests seed the
 * palette with SetEntries, call the manager and compare the list with what was announced, because
 * the two can differ. The shortcut tests register the recorder before adding a fresh manager, then
 * feed keys frame by frame. Entry order matters in both groups: it decides which duplicate is
 * removed and which digit reaches which entry.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "mesh/PKBuiltinMaterials.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "modelling_tool/palette/MaterialPaletteManager.h"
#include "modelling_tool/palette/tests/PaletteTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/KeyCode.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::MaterialExt;
using VornEngine::KeyCode;
using VornEngine::Material;

TEST_F(PaletteTest, AScenePaletteIsMadeWithOneDefaultMaterial) {
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(palette->SceneObject()->Name(), "MaterialPalette");
  EXPECT_EQ(VornEngine::SceneObject::Find("MaterialPalette"), palette->SceneObject());
  ASSERT_EQ(palette->Materials.size(), 1u);
  EXPECT_EQ(palette->Materials[0]->Name(), "Default");
  // The entry has to be an object of its own, so that editing it leaves the built-in material
  // alone.
  EXPECT_NE(palette->Materials[0].Get(), PlykitIntegration::PKBuiltinMaterials::DefaultMaterial());
}

TEST_F(PaletteTest, ASceneLoadFindsThePaletteAgainWithoutDestroyedEntries) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  Material* c = NewMaterial("C");
  SetEntries({a, b, c});
  std::vector<MaterialPalette*> changed;
  // The handler captures the vector by reference, so the vector is declared first and outlives the
  // connection.
  VornEngine::ScopedConnection connection =
      manager->PaletteChanged().Subscribe([&](MaterialPalette* found) { changed.push_back(found); });
  VornEngine::Object::DestroyImmediate(b);
  // The load is raised while the list still refers to the destroyed b. The survivors keep their
  // order, [a, b, c] becoming [a, c], and the same palette object is announced once.
  studio->SceneLoaded().Raise();
  EXPECT_EQ(changed, std::vector<MaterialPalette*>{palette});
  EXPECT_EQ(manager->Palette(), palette);
  EXPECT_EQ(Entries(), (std::vector<Material*>{a, c}));

  // A scene whose palette went: a new one is made and announced.
  VornEngine::Object::DestroyImmediate(palette->SceneObject());
  studio->SceneLoaded().Raise();
  // The palette pointer refers to a destroyed object from here on, so the remaining checks go
  // through changed[1] and the manager. The size is asserted because the next lines index into the
  // vector.
  ASSERT_EQ(changed.size(), 2u);
  ASSERT_NE(changed[1], nullptr);
  EXPECT_EQ(changed[1], manager->Palette());
  EXPECT_EQ(changed[1]->Materials.size(), 1u);
}

TEST_F(PaletteTest, CreatedAndRenamedMaterialsTakeTheFirstFreeNameIgnoringCase) {
  SetEntries({NewMaterial("material"), NewMaterial("MATERIAL 2")});
  std::vector<Material*> created;
  std::vector<Material*> added;
  VornEngine::ScopedConnection onCreated =
      manager->MaterialCreated().Subscribe([&](Material* material) { created.push_back(material); });
  VornEngine::ScopedConnection onAdded =
      manager->MaterialAdded().Subscribe([&](Material* material) { added.push_back(material); });

  Material* first = manager->CreateMaterial();
  Material* second = manager->CreateMaterial();
  // "material" blocks the plain name because case is ignored, so numbering starts at "Material 1".
  // The second call finds 1 taken by the first and 2 by "MATERIAL 2", and lands on 3.
  EXPECT_EQ(first->Name(), "Material 1");
  EXPECT_EQ(second->Name(), "Material 3");
  EXPECT_EQ(created, (std::vector<Material*>{first, second}));

  Material* kept = NewMaterial("Kept");
  // With false the name is left as it is and duplicates are accepted: the same material goes in
  // twice and is announced twice.
  manager->AddMaterial(kept, false);
  manager->AddMaterial(kept, false);
  Material* renamed = NewMaterial("Material");
  manager->AddMaterial(renamed, true);
  EXPECT_EQ(kept->Name(), "Kept");
  // The plain name and the numbers 1 to 3 are all in use by now, which leaves 4.
  EXPECT_EQ(renamed->Name(), "Material 4");
  EXPECT_EQ(added, (std::vector<Material*>{kept, kept, renamed}));
  // Two seeded entries, two created, kept twice and renamed once make 7. The created ones raised
  // MaterialCreated but do not appear among the added.
  EXPECT_EQ(Entries().size(), 7u);
}

TEST_F(PaletteTest, ReplacingPutsTheNewMaterialInPlaceOnceAndRefusesAStranger) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  Material* c = NewMaterial("C");
  SetEntries({a, b, c});
  std::vector<std::pair<Material*, Material*>> replaced;
  VornEngine::ScopedConnection connection = manager->MaterialReplaced().Subscribe(
      [&](Material* oldMaterial, Material* newMaterial) { replaced.emplace_back(oldMaterial, newMaterial); });

  Material* d = NewMaterial("D");
  manager->ReplaceMaterial(b, d);
  EXPECT_EQ(Entries(), (std::vector<Material*>{a, d, c}));
  // The replacement is already an entry. [a, d, c] becomes [d, c]: a's slot goes and c stays at
  // its later position instead of appearing twice.
  manager->ReplaceMaterial(a, c);
  EXPECT_EQ(Entries(), (std::vector<Material*>{d, c}));
  // b left the list in the first replacement, so it is a stranger now. The call throws, the list
  // stays as it was, and no third pair is announced.
  EXPECT_THROW(manager->ReplaceMaterial(b, a), VornEngine::ArgumentException);
  EXPECT_EQ(Entries(), (std::vector<Material*>{d, c}));
  EXPECT_EQ(replaced, (std::vector<std::pair<Material*, Material*>>{{b, d}, {a, c}}));
}

TEST_F(PaletteTest, RemovingAnnouncesEvenAMaterialThatWasNotThere) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  SetEntries({a, b, a});
  std::vector<Material*> removed;
  VornEngine::ScopedConnection connection =
      manager->MaterialRemoved().Subscribe([&](Material* material) { removed.push_back(material); });
  manager->RemoveMaterial(a);
  // Only the first occurrence goes, [a, b, a] becoming [b, a], so a material listed twice needs
  // two removals.
  EXPECT_EQ(Entries(), (std::vector<Material*>{b, a}));
  Material* stranger = NewMaterial("Stranger");
  manager->RemoveMaterial(stranger);
  EXPECT_EQ(Entries(), (std::vector<Material*>{b, a}));
  // A listener cannot take this event as proof that the list changed: the stranger is announced
  // although nothing was removed.
  EXPECT_EQ(removed, (std::vector<Material*>{a, stranger}));
}

TEST_F(PaletteTest, ATextureChangeIsOneUndoStepAndTheSameTextureRecordsNothing) {
  Material* a = NewMaterial("A");
  SetEntries({a});
  VornEngine::Texture2D* first = VornEngine::Texture2D::Create(2, 2);
  VornEngine::Texture2D* second = VornEngine::Texture2D::Create(2, 2);

  manager->ApplyTexture(a, first);
  EXPECT_EQ(MaterialExt::MainTexture(a), first);
  manager->ApplyTexture(a, second);
  EXPECT_EQ(MaterialExt::MainTexture(a), second);
  // Showing a selected row's own texture goes through the same call: no step, so undo still reaches the last one.
  manager->ApplyTexture(a, second);
  // The recorded history is null to first, then first to second. Had the repeated call recorded a
  // step, this undo would leave second in place.
  Undo()->Undo();
  EXPECT_EQ(MaterialExt::MainTexture(a), first);
  Undo()->Undo();
  EXPECT_EQ(MaterialExt::MainTexture(a), nullptr);
  // Two undos use up the history, so seeding the entries left no step of its own beneath the
  // texture changes.
  EXPECT_FALSE(Undo()->CanUndo());
  Undo()->Redo();
  EXPECT_EQ(MaterialExt::MainTexture(a), first);
}

// What the shortcuts asked of the tool.
class RecordingTool : public DeDudaziv::Testing::NeutralPlykitTool {
 public:
  bool HasSelection() override { return hasSelection; }
  void ApplyMaterial(Material* material, Callback callback) override {
    // The callback is noted but not invoked. An expected "apply 1" therefore also states that the
    // shortcut passed no callback.
    calls.push_back("apply " + material->Name() + (callback ? " with callback" : ""));
  }
  void SelectFaces(const Material* material) override { calls.push_back("select " + material->Name()); }
  void UnselectFaces(const Material* material) override { calls.push_back("unselect " + material->Name()); }

  bool hasSelection = true;
  std::vector<std::string> calls;
};

// Runs the shortcuts against the recorder, with the palette window active and entries named after
// their one-based position, so a recorded call shows directly which entry was hit.
class PaletteShortcutTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    // Registration has to come before the new manager is added, or that manager could not resolve
    // the recorder.
    QvCommon::IOC::Register<IPlykitTool>(&recorder);
    // A manager of its own, so that it resolves the recording tool.
    VornEngine::Object::DestroyImmediate(tool->SceneObject()->GetComponent<MaterialPaletteManager>());
    VornEngine::SceneObject::Create("Palette Manager")->AddComponent<MaterialPaletteManager>();
    std::vector<Material*> entries;
    // Eleven entries are one more than the ten digit keys can address.
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"})
      entries.push_back(NewMaterial(name));
    SetEntries(entries);
    editor->ActivateWindow(window);
  }
  void TearDown() override {
    // The registration holds a pointer to a member of this fixture, so it is withdrawn before the
    // fixture goes away.
    QvCommon::IOC::Unregister<IPlykitTool>(&recorder);
    PaletteTest::TearDown();
  }
  // Holds the keys for one frame, then lets them go.
  std::vector<std::string> Press(const std::vector<KeyCode>& keys) {
    recorder.calls.clear();
    // All keys go down before the tick, so the manager sees them as one chord in a single frame.
    for (KeyCode key : keys) Input().PressKey(key);
    Tick();
    for (KeyCode key : keys) Input().ReleaseKey(key);
    // The second tick lets the release take effect, so the next Press starts with no key held.
    // Calls made during it would also be returned.
    Tick();
    return recorder.calls;
  }

  RecordingTool recorder;
};

TEST_F(PaletteShortcutTest, AltAndADigitActOnThatEntry) {
  using Calls = std::vector<std::string>;
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha1}), Calls{"apply 1"});
  // Digits 1 to 9 stand for the first nine entries and 0 for the tenth, not for index 0.
  EXPECT_EQ(Press({KeyCode::RightAlt, KeyCode::Alpha0}), Calls{"apply 10"});
  EXPECT_EQ(Press({KeyCode::AltGr, KeyCode::Alpha5}), Calls{"apply 5"});
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::S, KeyCode::Alpha3}), Calls{"select 3"});
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::U, KeyCode::Alpha3}), Calls{"unselect 3"});
  // Several digits in one frame, in key order.
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha9, KeyCode::Alpha2, KeyCode::Alpha0}),
            (Calls{"apply 10", "apply 2", "apply 9"}));
  EXPECT_EQ(Press({KeyCode::Alpha1}), Calls{});
  EXPECT_EQ(Press({KeyCode::LeftControl, KeyCode::Alpha1}), Calls{});
}

TEST_F(PaletteShortcutTest, NothingHappensOutsideItsConditions) {
  using Calls = std::vector<std::string>;
  SetEntries({NewMaterial("1"), NewMaterial("2"), NewMaterial("3"), NewMaterial("4")});
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha5}), Calls{});
  // Digit 4 still works beside 5, which has no entry among the four.
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha5, KeyCode::Alpha4}), Calls{"apply 4"});

  recorder.hasSelection = false;
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha1}), Calls{});
  // Applying needs a selection, while selecting faces by material works without one.
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::S, KeyCode::Alpha1}), Calls{"select 1"});
  // Restored so that the empty results further down cannot be put down to a missing selection.
  recorder.hasSelection = true;

  // A destroyed entry ends the frame's handling.
  VornEngine::Object::DestroyImmediate(palette->Materials[1].Get());
  // Digit 1 is handled first, digit 2 meets the destroyed entry, and digit 3 is not reached
  // although its entry is alive.
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3}), Calls{"apply 1"});

  editor->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha1}), Calls{});
  VornEngine::SceneObject* other = VornEngine::SceneObject::Create("Hierarchy");
  auto* hierarchy = other->AddComponent<QvCommon::RuntimeWindow>();
  hierarchy->SetWindowType(QvCommon::RuntimeWindowType::Hierarchy);
  editor->ActivateWindow(hierarchy);
  // Without this check an empty result could come from having no active window, which the previous
  // case already covers.
  ASSERT_EQ(editor->ActiveWindow(), hierarchy);
  EXPECT_EQ(Press({KeyCode::LeftAlt, KeyCode::Alpha1}), Calls{});
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
