// The terrain settings service: the edited size and resolution applied with undo (its own step, or the grid
// tool's), the position, the default texture kept in a storage that answers, fails, throws or never answers, and
// the texture applied to every terrain as one undo group.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/Toast.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "project_store/IPlayerPrefsStorage.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainSettings.h"
#include "terrain/TerrainSettingsEditor.h"
#include "terrain/tests/BrushFixture.h"
#include "terrain/tests/TerrainWindowFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::LogType;
using VornEngine::Texture2D;

// The project's key-value storage as the settings see it: it answers at once, fails, throws or keeps the callback
// without ever calling it, as the test says.
class SettingsPrefsDouble final : public QvSL::IPlayerPrefsStorage {
 public:
  // Chooses how SetValue behaves; GetValue does not look at it and answers at once in all four
  // cases.
  enum class Answer { Now, Fail, Throw, Never };

  std::shared_ptr<QvSL::ProjectAsyncOperation<Reflection::Value>> GetValue(
      std::string key, const Reflection::TypeInfo&, QvSL::ProjectEventHandler<Reflection::Value> callback) override {
    auto operation = std::make_shared<QvSL::ProjectAsyncOperation<Reflection::Value>>();
    const auto found = values.find(key);
    // An unknown key is reported as E_NotFound with an empty value, which is how the settings
    // learn that no texture was ever stored.
    QvSL::Error error(found == values.end() ? QvSL::Error::E_NotFound : QvSL::Error::OK);
    const Reflection::Value value = found == values.end() ? Reflection::Value() : found->second;
    // The callback runs before the operation is returned, so the caller must be ready for an
    // answer while it is still inside its own call.
    callback(error, value);
    return operation;
  }
  std::shared_ptr<QvSL::ProjectAsyncOperation<>> SetValue(std::string key, Reflection::Value value,
                                                          QvSL::ProjectEventHandler<> callback) override {
    // The exception leaves before an operation exists and before the callback is used, so the
    // caller gets neither and has to recover by itself.
    if (answer == Answer::Throw) throw std::runtime_error("the storage is gone");
    auto operation = std::make_shared<QvSL::ProjectAsyncOperation<>>();
    if (answer == Answer::Never) {
      // The callback is kept so that a test can still answer long after the caller has given up
      // waiting.
      pending.push_back(std::move(callback));
      return operation;
    }
    QvSL::Error error(answer == Answer::Fail ? QvSL::Error::E_Failed : QvSL::Error::OK);
    // The value is stored on success alone, so a failed save leaves an earlier value in place.
    if (answer == Answer::Now) values[key] = std::move(value);
    callback(error);
    return operation;
  }
  std::shared_ptr<QvSL::ProjectAsyncOperation<>> DeleteValue(std::string, QvSL::ProjectEventHandler<>) override {
    return std::make_shared<QvSL::ProjectAsyncOperation<>>();
  }

  Answer answer = Answer::Now;
  std::map<std::string, Reflection::Value> values;
  std::vector<QvSL::ProjectEventHandler<>> pending;
};

// Takes the actions of the settings' step as the grid tool does when it lays its grid out again.
struct SettingsGridToolDouble : GridToolDouble {
  // Keeps both actions for the test to run by hand. The returned value tells the settings who owns
  // the step: true means that the grid tool has recorded it, false that the settings must do so.
  bool Refresh(std::function<void()> redoAction, std::function<void()> undoAction) override {
    redo = std::move(redoAction);
    undo = std::move(undoAction);
    return takes;
  }
  bool takes = true;
  std::function<void()> redo;
  std::function<void()> undo;
};

class TerrainSettingsTest : public BrushFixture {
 protected:
  static constexpr int kRes = 65;

  void SetUp() override {
    BrushFixture::SetUp();
    // The storage has to be registered before a test makes its settings, as they ask it for the
    // default texture.
    QvCommon::IOC::Register<QvSL::IPlayerPrefsStorage>(&prefs);
    data->SetHeightmapResolution(kRes);
    data->SetSize({40, 20, 40});
    std::vector<float> heights(kRes * kRes);
    // The heights repeat after 97 samples, which does not line up with rows of 65, so neighbouring
    // rows differ: row 0 starts at 0 and row 1 at 65 / 97. A block restored with rows shifted or
    // swapped would therefore not compare equal. All values stay below 1.
    for (int i = 0; i < kRes * kRes; ++i) heights[i] = static_cast<float>(i % 97) / 97.0f;
    data->SetHeights(0, 0, kRes, heights);
    terrain->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
    editor->Selection()->SetActiveObject(terrain->SceneObject());
    // The editor's first frame lists the exposed objects; the selection's own step goes, so each test counts its own.
    Tick();
    Undo().Purge();
  }
  void TearDown() override {
    // The storage is a member of this fixture, so the container must drop its pointer before the
    // fixture is destroyed.
    QvCommon::IOC::Unregister<QvSL::IPlayerPrefsStorage>(&prefs);
    BrushFixture::TearDown();
  }

  TerrainSettings* MakeSettings() {
    // Settings are made by each test and not in SetUp, so a test can first register a grid tool or
    // prepare a toast strip.
    return VornEngine::SceneObject::Create("Settings")->AddComponent<TerrainSettings>();
  }
  void MakeToastStrip() {
    auto* toast = VornEngine::SceneObject::Create("Toast")->AddComponent<QvCommon::Toast>();
    // The toast's canvas group and text are wired by hand here, since no prefab provides them.
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    auto* strip = VornEngine::SceneObject::Create("Strip");
    strip->AddComponent<VornEngine::UI::RectTransform>();
    toast->text = strip->AddComponent<VornEngine::UI::Text>();
    Tick();  // the strip takes toasts from its first frame on
  }
  // Reads the whole map, so that two states can be compared sample by sample and exactly.
  std::vector<float> AllHeights() const { return data->GetHeights(0, 0, kRes, kRes); }

  SettingsPrefsDouble prefs;
};

TEST_F(TerrainSettingsTest, RefreshClampsSizeAndRoundsResolutionHalfToEven) {
  struct Case {
    float width, length, resolution;
    float wantWidth, wantLength;
    int wantResolution;
  };
  // Width and length are held between 10 and 500, the resolution between 17 and 2049. A half goes
  // to the even neighbour: 512.5 becomes 512 and 513.5 becomes 514, where rounding halves up would
  // give 513 for the first. In the last row 9.5 becomes 10 by the lower limit, and 3 becomes 17.
  const Case cases[] = {
      {1000, 5, 512.5f, 500, 10, 512},  {40, 40, 513.5f, 40, 40, 514}, {10, 500, 4000, 10, 500, 2049},
      {9.5f, 600, 3, 10, 500, 17},
  };
  TerrainSettings* settings = MakeSettings();
  // Nobody passes a terrain in: the settings take the one that SetUp selected in the editor.
  EXPECT_EQ(settings->Terrain(), terrain);
  EXPECT_EQ(settings->Width(), 40);
  EXPECT_EQ(settings->Resolution(), kRes);
  for (const Case& c : cases) {
    settings->SetWidth(c.width);
    settings->SetLength(c.length);
    settings->SetResolution(c.resolution);
    settings->Refresh();
    // The height of 20 must come through unchanged, as the settings edit width and length alone.
    EXPECT_EQ(data->Size(), VornEngine::Vector3(c.wantWidth, 20, c.wantLength)) << c.resolution;
    EXPECT_EQ(data->HeightmapResolution(), c.wantResolution) << c.resolution;
    EXPECT_EQ(settings->Width(), c.wantWidth) << "the clamped values are read back";
    EXPECT_EQ(settings->Length(), c.wantLength);
    EXPECT_EQ(settings->Resolution(), c.wantResolution);
  }
}

TEST_F(TerrainSettingsTest, AResolutionChangeIsOneStepWhoseUndoBringsTheOldHeightsBack) {
  TerrainSettings* settings = MakeSettings();
  const std::vector<float> before = AllHeights();
  // Two values change before one Refresh, which must put both into the same step.
  settings->SetResolution(33);
  settings->SetWidth(80);
  settings->Refresh();
  ASSERT_EQ(data->HeightmapResolution(), 33);
  Undo().Undo();
  EXPECT_EQ(data->HeightmapResolution(), kRes);
  EXPECT_EQ(data->Size(), VornEngine::Vector3(40, 20, 40));
  // Going from 65 to 33 samples a side drops most of them, and no resampling back to 65 could
  // restore them exactly. The step therefore has to carry a copy of the heights made before the
  // change.
  EXPECT_EQ(AllHeights(), before) << "exactly the heights taken before the change";
  EXPECT_EQ(settings->Resolution(), kRes);
  EXPECT_FALSE(Undo().CanUndo()) << "one step";
  // Redo must bring back the resolution and the width together, as undo took them back together.
  Undo().Redo();
  EXPECT_EQ(data->HeightmapResolution(), 33);
  EXPECT_EQ(data->Size().x, 80);

  // A step replayed after the terrain lost its data warns and leaves the terrain alone.
  terrain->SetTerrainData(nullptr);
  Undo().Undo();
  ExpectLog(LogType::Warning, "lost the data");
}

TEST_F(TerrainSettingsTest, PositionMovesAtOnceAndItsEndOfEditStepChangesNothing) {
  TerrainSettings* settings = MakeSettings();
  settings->SetPosition({5, 6, 7});
  EXPECT_EQ(terrain->Transform()->LocalPosition(), VornEngine::Vector3(5, 6, 7));
  EXPECT_EQ(settings->Position(), VornEngine::Vector3(5, 6, 7));
  // The position is already on the terrain by now. Refresh still records a step, but undoing it
  // restores size and resolution, which did not change, and leaves the position alone.
  settings->Refresh();
  ASSERT_TRUE(Undo().CanUndo());
  Undo().Undo();
  EXPECT_EQ(terrain->Transform()->LocalPosition(), VornEngine::Vector3(5, 6, 7));
  EXPECT_EQ(data->HeightmapResolution(), kRes);

  // Without a selected terrain: the origin, writes ignored, the last values kept, no step.
  editor->Selection()->SetActiveObject(nullptr);
  EXPECT_EQ(settings->Position(), VornEngine::Vector3());
  settings->SetPosition({1, 1, 1});
  EXPECT_EQ(terrain->Transform()->LocalPosition(), VornEngine::Vector3(5, 6, 7));
  EXPECT_EQ(settings->Width(), 40);
  settings->SetWidth(100);
  settings->Refresh();
  EXPECT_EQ(data->Size().x, 40);
}

TEST_F(TerrainSettingsTest, TheGridToolOwnsTheStepWhenItLaysItsGridOutAgain) {
  SettingsGridToolDouble grid;
  // Registered before the settings are made, so that the tool is there whenever they look for it.
  QvCommon::IOC::Register<ITerrainGridTool>(&grid);
  TerrainSettings* settings = MakeSettings();
  const std::vector<float> before = AllHeights();
  settings->SetResolution(129);
  settings->Refresh();
  // The settings apply the change themselves and do not wait for the grid tool to run the redo
  // action.
  EXPECT_EQ(data->HeightmapResolution(), 129) << "applied at once";
  // This double keeps the actions but records nothing, so an empty stack shows that the settings
  // added no step of their own. A step from both sides would make the user undo one edit twice.
  EXPECT_FALSE(Undo().CanUndo()) << "the grid tool recorded the step";
  // Calling an empty std::function throws, so the test stops here if either action was not handed
  // over.
  ASSERT_TRUE(grid.undo && grid.redo);
  grid.undo();
  EXPECT_EQ(data->HeightmapResolution(), kRes);
  EXPECT_EQ(AllHeights(), before);
  grid.redo();
  EXPECT_EQ(data->HeightmapResolution(), 129);

  // The tool is still registered but now declines, so its mere presence must not keep the settings
  // from recording.
  grid.takes = false;
  settings->SetResolution(kRes);
  settings->Refresh();
  EXPECT_TRUE(Undo().CanUndo()) << "a grid that did not record leaves the step to the settings";
  // The double is a local variable and must leave the container before the test returns.
  QvCommon::IOC::Unregister<ITerrainGridTool>(&grid);
}

TEST_F(TerrainSettingsTest, TheDefaultTextureIsStoredAndReadBackWithTheBuiltInOneWhenNoneIsStored) {
  // Loaded through the same path that the settings use and compared by pointer, so both loads have
  // to give the same object.
  Texture2D* grass = VornEngine::Resources::Load<Texture2D>(kBuiltInTerrainTexture);
  ASSERT_NE(grass, nullptr);
  TerrainSettings* first = MakeSettings();
  EXPECT_EQ(first->DefaultTexture(), grass);
  auto* picked = Texture2D::Create(4, 4);
  // The texture starts out hidden and not saved, so the flags found at the end show that the
  // settings cleared them.
  picked->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  first->SetDefaultTexture(picked);
  // The storage answered within the call, so the editor, held busy during a save, is free again on
  // return.
  EXPECT_FALSE(editor->IsBusy());
  ASSERT_EQ(prefs.values.count(TerrainSettings::kTextureKey), 1u);
  // The first settings are gone before the second are made, so the texture can reach the second
  // through the storage alone.
  VornEngine::Object::DestroyImmediate(first->SceneObject());

  TerrainSettings* second = MakeSettings();
  EXPECT_EQ(second->DefaultTexture(), picked);
  EXPECT_EQ(picked->HideFlags(), VornEngine::HideFlags::None) << "listed and saved like any other object";
}

TEST_F(TerrainSettingsTest, ASaveThatFailsThrowsOrNeverAnswersLetsTheEditorGo) {
  struct Case {
    SettingsPrefsDouble::Answer answer;
    // Whether the user is told by a toast. The save that gets no answer leaves just a warning in
    // the log.
    bool toasted;
  };
  // The strip must exist before the first failing save, or there would be nothing to show its
  // toast.
  MakeToastStrip();
  TerrainSettings* settings = MakeSettings();
  for (const Case c : {Case{SettingsPrefsDouble::Answer::Fail, true}, Case{SettingsPrefsDouble::Answer::Throw, true},
                       Case{SettingsPrefsDouble::Answer::Never, false}}) {
    prefs.answer = c.answer;
    // A new texture for each row makes each call a real change that has to be saved.
    settings->SetDefaultTexture(Texture2D::Create(2, 2));
    // A scoped enum cannot be written to a stream directly, so failure messages show its number.
    const int answer = static_cast<int>(c.answer);
    if (c.toasted) {
      EXPECT_FALSE(editor->IsBusy()) << answer;
      EXPECT_TRUE(TakeLog(LogType::Error, "default terrain texture was not saved")) << answer;
      EXPECT_TRUE(TakeToast("Default terrain texture was not saved")) << answer;
      continue;
    }
    EXPECT_TRUE(editor->IsBusy()) << "waiting for the answer";
    // The timeout is counted in frames of a thirtieth of a second. Stopping 5 frames short must
    // find the editor still busy, and the 10 frames that follow end 5 frames past the limit.
    Tick(static_cast<int>(TerrainSettings::kSaveTimeout * 30) - 5, 1.0f / 30.0f);
    EXPECT_TRUE(editor->IsBusy()) << "not before the timeout";
    Tick(10, 1.0f / 30.0f);
    EXPECT_FALSE(editor->IsBusy());
    ExpectLog(LogType::Warning, "has not answered");
    // The failing and the throwing save left nothing behind, so the one callback here belongs to
    // the save that timed out.
    ASSERT_EQ(prefs.pending.size(), 1u);
    // The answer comes after the timeout has already freed the editor.
    prefs.pending[0](QvSL::Error());
    EXPECT_FALSE(editor->IsBusy()) << "a late answer does not let go a second time";
  }
}

TEST_F(TerrainSettingsTest, ApplyingTheDefaultTextureToAllTerrainsIsOneUndoGroup) {
  // Three terrains take part: the selected one, this one with layers of its own, and a bare one
  // without layers. Just the first is selected, so the change has to reach beyond the selection.
  VornEngine::SceneObject* other = TerrainDataExt::CreateTerrain();
  // The component makes the object one that the editor lists; all three terrains carry it.
  other->AddComponent<QvCommon::ExposeToEditor>();
  VornEngine::TerrainData* otherData = other->GetComponent<VornEngine::Terrain>()->TerrainData();
  VornEngine::SceneObject* bare = VornEngine::SceneObject::Create("Bare");
  auto* bareData = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  bare->AddComponent<VornEngine::Terrain>()->SetTerrainData(bareData);
  bare->AddComponent<QvCommon::ExposeToEditor>();

  TerrainSettings* settings = MakeSettings();
  auto* picked = Texture2D::Create(4, 4);
  settings->SetDefaultTexture(picked);
  // The lists hold pointers, so comparing them later checks that the very same layer objects are
  // back and not mere copies.
  const std::vector<VornEngine::TerrainLayer*> ownBefore = data->TerrainLayers();
  const std::vector<VornEngine::TerrainLayer*> otherBefore = otherData->TerrainLayers();
  const std::vector<float> weights = data->GetAlphamaps(0, 0, kSplat, kSplat);
  settings->ApplyDefaultTexture();

  for (VornEngine::TerrainData* edited : {data, otherData}) {
    // Stops the test before the index below, since reading element 0 of an empty vector is
    // undefined.
    ASSERT_FALSE(edited->TerrainLayers().empty());
    EXPECT_EQ(edited->TerrainLayers()[0]->DiffuseTexture(), picked);
  }
  // Writing the texture into the existing layer would pass the check above, but it would also
  // change any other terrain that uses that layer.
  EXPECT_NE(data->TerrainLayers()[0], ownBefore[0]) << "a duplicate: other terrains sharing the layer keep theirs";
  // Just the first layer is replaced; the second stays the same object.
  EXPECT_EQ(data->TerrainLayers()[1], ownBefore[1]);
  EXPECT_EQ(data->GetAlphamaps(0, 0, kSplat, kSplat), weights) << "weights untouched";
  EXPECT_TRUE(bareData->TerrainLayers().empty()) << "a terrain without layers is skipped";

  Undo().Undo();
  EXPECT_EQ(data->TerrainLayers(), ownBefore);
  EXPECT_EQ(otherData->TerrainLayers(), otherBefore);
  // Two terrains were changed, yet one undo restored both. A step for each terrain would leave one
  // on the stack here.
  EXPECT_FALSE(Undo().CanUndo()) << "one group for all terrains";
}

// The Settings page of a terrain window showing the selected terrain, with the settings service the extension adds.
class TerrainSettingsPageTest : public TerrainWindowFixture {
 protected:
  void SetUp() override {
    TerrainWindowFixture::SetUp();
    // The manager must be in the container before the window is made, because the page asks its
    // question about the texture through it.
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    // The settings work on the selected terrain, so it is selected before the page opens. Without
    // it the fields would have no terrain to show.
    Select({terrain->SceneObject()});
    content = NewEditor();
    content->SetTerrain(terrain);
    content->m_toggles[static_cast<int>(TerrainEditor::EditorType::Settings)]->SetIsOn(true);
    // Gives the page a frame to start and fill its fields before a test reads them.
    Tick();
    page = content->m_editors[static_cast<int>(TerrainEditor::EditorType::Settings)]
               ->GetComponent<TerrainSettingsEditor>();
  }
  void TearDown() override {
    // The manager is a member of this fixture, so the container lets go of it before it is
    // destroyed.
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    TerrainWindowFixture::TearDown();
  }

  QvCommon::Testing::RecordingWindowManager windows;
  TerrainEditor* content = nullptr;
  TerrainSettingsEditor* page = nullptr;
};

TEST_F(TerrainSettingsPageTest, TheEditorsApplyAtTheEndOfAnEditAndShowWhatTheTerrainTook) {
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_widthEditor.Get(), nullptr);
  ASSERT_NE(page->m_positionEditor.Get(), nullptr);
  EXPECT_EQ(page->m_widthEditor->Label->GetText(), "Width");
  EXPECT_EQ(page->m_heightmapResolutionEditor->Label->GetText(), "Resolution");
  EXPECT_EQ(page->m_positionEditor->Label->GetText(), "Position");
  VornEngine::UI::InputField* width = page->m_widthEditor->m_input.Get();
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->Text(), "32");
  width->SetText("1000");
  // Setting the text does not end the edit by itself, so the event is raised by hand, as the field
  // does when the user finishes typing. The value is applied at this point.
  width->OnEndEdit().Invoke("1000");
  EXPECT_EQ(data->Size().x, 500);
  // The terrain is clamped at once, but the field catches up with it in the next frame.
  Tick();
  EXPECT_EQ(width->Text(), "500") << "the clamped value read back";
  Undo().Undo();
  EXPECT_EQ(data->Size().x, 32);
  // The undo changes the terrain without telling the page, so the field has to read the terrain
  // again in a later frame.
  Tick();
  EXPECT_EQ(width->Text(), "32") << "the undone value shown";
}

TEST_F(TerrainSettingsPageTest, ANewDefaultTextureAsksAndYesAppliesItToTheScenesTerrains) {
  ASSERT_NE(page, nullptr);
  DaRevadi::TexturePicker* picker = page->m_texturePicker.Get();
  ASSERT_NE(picker, nullptr);
  // The picker must show what the service holds, so the test reads the default from the same
  // service.
  auto* settings = QvCommon::IOC::Resolve<ITerrainSettings>();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->DefaultTexture(), nullptr);
  EXPECT_EQ(picker->Texture(), settings->DefaultTexture());
  ASSERT_NE(picker->m_objectEditor.Get(), nullptr);
  EXPECT_EQ(picker->m_objectEditor->Label->GetText(), "Default Texture");
  EXPECT_NE(picker->m_objectEditor->Input->Text().find(settings->DefaultTexture()->Name()), std::string::npos)
      << "the field names the texture";
  auto* picked = Texture2D::Create(4, 4);
  // The refusal goes first on purpose. After a yes the terrain would already carry the picked
  // texture, and a later no could not show that it changes nothing.
  for (const bool yes : {false, true}) {
    // A different texture in each round, so that each one counts as new and raises the question.
    picker->SetTexture(yes ? picked : Texture2D::Create(2, 2));
    ASSERT_FALSE(windows.asked.empty());
    EXPECT_EQ(windows.asked.back(),
              (std::vector<std::string>{"Default terrain texture changed",
                                        "Would you like to apply this texture to the terrain in the scene?", "Yes",
                                        "No"}));
    // Buttons are numbered in the order of the question's last two entries: 0 is Yes and 1 is No.
    ASSERT_TRUE(windows.Press(yes ? 0 : 1));
    // One comparison serves both rounds: the first layer shows the picked texture after the yes
    // and not after the no.
    EXPECT_EQ(data->TerrainLayers()[0]->DiffuseTexture() == picked, yes);
  }
  EXPECT_EQ(settings->DefaultTexture(), picked);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
