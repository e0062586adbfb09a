/*
 * Checks how the layer list is loaded, cached per project, repaired and stored as JSON text, and
 * how its editor window changes it. Tests put text into a store double, load through the static
 * LayersEditor functions and compare both the list and the number of writes. The window fixture
 * begins an edit, which selects the loaded list, and then instantiates the list's editor. The
 * cached list is static, so each test starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/ILayersLoader.h"
#include "inspector/EditorsMap.h"
#include "inspector/LayersEditor.h"
#include "inspector/LayersLoader.h"
#include "inspector/StringEditor.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/InputField.h"
#include "project_store/ProjectInfo.h"
#include "project_store/RuntimeTextAsset.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

// Spelled out as text, so a changed key, which would leave the lists of existing projects unread,
// fails these tests.
constexpr const char* kKey = "Arbelt.DaRevadi.LayersInfo";

class LayersEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LayersEditor::ResetForTests();
    OpenProject("First");
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  }
  void TearDown() override {
    // The store is a fixture member, so it leaves the container before the fixture is destroyed.
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    LayersEditor::ResetForTests();
    EngineTest::TearDown();
  }
  // Swaps in a new project info but leaves the stored values alone: a test that wants another list
  // has to call Store as well.
  void OpenProject(const std::string& name) {
    project.projectInfo = std::make_shared<QvSL::ProjectInfo>();
    project.projectInfo->Name = name;
  }
  // Writes straight into the double's values, past its write counter, so valueWrites counts just
  // what the code under test has stored.
  void Store(const std::string& text) {
    auto* asset = VornEngine::DataAsset::Create<QvSL::RuntimeTextAsset>();
    asset->Text = text;
    project.values[kKey] = Reflection::Value(asset);
  }
  // Tells a missing value ("none") from an asset without text ("no text"), so a failed comparison
  // shows which one it was.
  std::string Stored() const {
    auto found = project.values.find(kKey);
    if (found == project.values.end()) return "none";
    const auto* asset = found->second.ReferenceAs<QvSL::RuntimeTextAsset>();
    return asset && asset->Text ? *asset->Text : "no text";
  }
  // Loads and waits; the list called back, or none.
  LayersInfo* Load() {
    LayersInfo* loaded = nullptr;
    // The callback writes to a local by reference, so the load has to finish before this method
    // returns.
    VornEngine::Task<> task = LayersEditor::LoadLayersAsync([&](LayersInfo* layers) { loaded = layers; });
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    lastFaulted = task.IsFaulted();
    if (lastFaulted) (void)task.Exception();  // observed here, so it is not logged as an unhandled failure
    return loaded;
  }
  // Builds the exact text the code is expected to store, so order and spacing count. One layer Fog
  // at 9 gives {"Layers":[{"Name":"Fog","Index":9}]}. Names are not escaped, so they must not
  // contain quotes or backslashes.
  static std::string Json(const std::vector<std::pair<std::string, int>>& layers) {
    std::string json = "{\"Layers\":[";
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (i) json += ",";
      json += "{\"Name\":\"" + layers[i].first + "\",\"Index\":" + std::to_string(layers[i].second) + "}";
    }
    return json + "]}";
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  bool lastFaulted = false;
};

TEST_F(LayersEditorTest, AProjectWithoutAListGetsTheDefaultsStoredAtOnce) {
  LayersInfo* layers = Load();
  ASSERT_NE(layers, nullptr);
  // Four fixed names and fifteen further layers make nineteen entries. Indexes 3, 5 to 7 and 16 to
  // 24 are left out, and 10 is named "UI" whatever the engine calls it.
  std::vector<std::pair<std::string, int>> expected{{"Default", 0}, {"Transparent FX", 1}, {"Ignore Raycast", 2}, {"Water", 4}};
  for (int i : {8, 9, 10, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30, 31})
    expected.emplace_back(i == 10 ? "UI" : VornEngine::LayerMask::LayerToName(i), i);
  EXPECT_EQ(Stored(), Json(expected));
  EXPECT_EQ(project.valueWrites, 1);
  EXPECT_EQ(LayersEditor::LoadedLayers(), layers);
  const auto* asset = project.values[kKey].ReferenceAs<QvSL::RuntimeTextAsset>();
  EXPECT_FALSE(asset->Ext.has_value()) << "the stored text asset has no extension";

  // The same project again: the cache, no second read or write.
  project.values.clear();
  EXPECT_EQ(Load(), layers);
  EXPECT_EQ(project.valueWrites, 1);
}

TEST_F(LayersEditorTest, AnotherProjectLoadsItsOwnListAndEmptyNamesTakeTheEnginesNames) {
  // This load stores the defaults for the first project, which is the one write counted at the
  // end.
  Load();
  OpenProject("Second");
  Store(Json({{"Default", 0}, {"Fog", 9}, {"", 12}}));
  LayersInfo* layers = Load();
  ASSERT_NE(layers, nullptr);
  ASSERT_EQ(layers->Layers.size(), 3u);
  EXPECT_EQ(layers->Layers[1], LayersInfo::Layer("Fog", 9));
  // An empty name is filled in from the engine and the entry stays; an entry with no name at all
  // is dropped, as a later test shows.
  EXPECT_EQ(layers->Layers[2].Name, VornEngine::LayerMask::LayerToName(12));
  EXPECT_EQ(project.valueWrites, 1) << "a stored list is not written back";
}

TEST_F(LayersEditorTest, StoreFailuresOtherThanNotFoundEndTheLoadAndCallNothing) {
  project.valueFailures[kKey] = 5;
  EXPECT_EQ(Load(), nullptr);
  EXPECT_TRUE(lastFaulted);
  // Defaults must not be written after such a failure, since a list may exist that just could not
  // be read.
  EXPECT_EQ(project.valueWrites, 0);
  EXPECT_EQ(LayersEditor::LoadedLayers(), nullptr);
}

TEST_F(LayersEditorTest, BadEntriesAreDroppedAndUnreadableTextKeepsWhatIsStored) {
  // Indexes run from 0 to 31, so 40 and -1 go. The second entry for 0 loses to the first, and the
  // one for 9 has no name. That makes four dropped, with 0 and 31 left.
  Store("{\"Layers\":[{\"Name\":\"Default\",\"Index\":0},{\"Name\":\"Far\",\"Index\":40},{\"Name\":\"Low\",\"Index\":-1},"
        "{\"Name\":\"Twice\",\"Index\":0},{\"Index\":9},{\"Name\":\"Kept\",\"Index\":31}]}");
  LayersInfo* layers = Load();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->Layers, (std::vector<LayersInfo::Layer>{{"Default", 0}, {"Kept", 31}}));
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 4) << "one warning per dropped entry";

  LayersEditor::ResetForTests();
  // Text that can't be parsed is not treated like a missing list: storing the defaults over it
  // would destroy what the project had.
  Store("{not json");
  layers = Load();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->Layers.front(), LayersInfo::Layer("Default", 0)) << "the defaults for this run";
  ExpectLog(VornEngine::LogType::Warning, kKey);
  EXPECT_EQ(Stored(), "{not json") << "what is stored is kept";
  EXPECT_EQ(project.valueWrites, 0);
}

class LayersEditorWindowTest : public LayersEditorTest {
 protected:
  void SetUp() override {
    LayersEditorTest::SetUp();
    map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
    // The list has to be in the store before BeginEdit, which loads it and makes it the active
    // selection for the editor instantiated below.
    Store(Json({{"Default", 0}, {"UI", 5}, {"Fog", 9}}));
    VornEngine::Task<> begin = LayersEditor::BeginEdit();
    EXPECT_TRUE(TickUntil([&] { return begin.IsCompleted(); }));
    auto* selection = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection();
    EXPECT_EQ(selection->ActiveObject(), LayersEditor::LoadedLayers());
    VornEngine::SceneObject* blockTemplate = map->GetObjectEditor(Reflection::TypeOf<LayersInfo>(), true);
    ASSERT_NE(blockTemplate, nullptr);
    editor = VornEngine::Object::Instantiate(blockTemplate)->GetComponent<LayersEditor>();
    Tick();
  }
  // Rows are counted by position, not by layer index: row 2 here is the layer with index 9.
  VornEngine::UI::InputField* Field(int row) const {
    return editor->m_editorsPanel->GetChild(row)->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
  }
  std::string Label(int row) const {
    return editor->m_editorsPanel->GetChild(row)->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)->GetText();
  }

  EditorsMap* map = nullptr;
  LayersEditor* editor = nullptr;
};

TEST_F(LayersEditorWindowTest, OneRowPerLayerTheEnginesOwnReadOnly) {
  ASSERT_EQ(editor->m_editorsPanel->ChildCount(), 3);
  EXPECT_EQ(Label(0), "0: ");
  EXPECT_EQ(Label(2), "9: ");
  EXPECT_EQ(Field(2)->Text(), "Fog");
  EXPECT_TRUE(Field(0)->ReadOnly());
  // Index 5 is fixed although the stored list names it, while index 9 can be edited. The
  // transparent selection color keeps a read-only field from showing a highlight.
  EXPECT_TRUE(Field(1)->ReadOnly()) << "index 5";
  EXPECT_EQ(Field(1)->SelectionColor().a, 0);
  EXPECT_FALSE(Field(2)->ReadOnly());
}

TEST_F(LayersEditorWindowTest, ANameEditIsStoredWhenItEndsAndWhenTheEditorCloses) {
  Field(2)->SetText("Mist");
  // The field writes into the loaded list itself, so the new name is visible at once, before
  // anything reaches the store.
  EXPECT_EQ(LayersEditor::LoadedLayers()->Layers[2].Name, "Mist") << "written in place";
  EXPECT_TRUE(editor->IsDirty());
  EXPECT_EQ(project.valueWrites, 0);
  // The store is written when the edit ends and not per keystroke, hence the count of 0 before and
  // 1 after.
  Field(2)->OnEndEdit().Invoke("Mist");
  Tick();
  EXPECT_EQ(project.valueWrites, 1);
  EXPECT_EQ(Stored(), Json({{"Default", 0}, {"UI", 5}, {"Mist", 9}}));

  VornEngine::Object::Destroy(editor->SceneObject());
  Tick();
  Tick();
  EXPECT_EQ(project.valueWrites, 2) << "closing a changed list stores it";
}

TEST_F(LayersEditorTest, TheLoaderIsTheFallbackWhileItLives) {
  auto* loader = VornEngine::SceneObject::Create("Loader")->AddComponent<LayersLoader>();
  ASSERT_EQ(QvCommon::IOC::Resolve<ILayersLoader>(), loader);
  // Goes through the interface, as a caller that knows nothing of LayersEditor would, and still
  // fills the same static list.
  VornEngine::Task<> task = QvCommon::IOC::Resolve<ILayersLoader>()->LoadLayersAsync();
  EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  EXPECT_NE(LayersEditor::LoadedLayers(), nullptr);
  // Destroyed at once and without a tick, so the loader has to withdraw itself from the container
  // during its destruction.
  VornEngine::Object::DestroyImmediate(loader->SceneObject());
  EXPECT_NE(QvCommon::IOC::Resolve<ILayersLoader>(), static_cast<ILayersLoader*>(loader));
}

}  // namespace
}  // namespace Arbelt::DaRevadi
