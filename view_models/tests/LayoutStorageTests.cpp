/*
 * Checks that a docking layout saved through the storage model comes back from SettingsStore as an
 * equal tree, and pins the keys it is saved under. The fixture starts a shell with two window
 * types and builds LayoutInfo trees from them; the model writes a tree as text and on load turns
 * the text back into windows and tabs. The store is shared by the models, so a test can read its
 * keys directly, plant text in it or put a second model over the same prefix. MakeModel has to run
 * before a test saves anything, since it deletes the layouts it finds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SettingsStore.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Tab.h"
#include "view_models/PlayerPrefsLayoutStorageModel.h"

namespace Arbelt::DaRevadi::Models {
namespace {

using UIControls::LayoutInfo;
using VornEngine::SceneObject;
using VornEngine::SettingsStore;

class LayoutStorageTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start({.windows = {.customWindows = {Type("tool", Template("Tool"), 0), Type("other", Template("Other"), 0)}}});
  }

  // A model made with the prefix (none: the active scene's name).
  PlayerPrefsLayoutStorageModel* MakeModel(const std::string& prefix) {
    // The object stays inactive until the prefix is set, so the component does not wake up with
    // the default prefix.
    SceneObject* object = SceneObject::Create("Storage");
    object->SetActive(false);
    auto* model = object->AddComponent<PlayerPrefsLayoutStorageModel>();
    model->m_keyPrefix = prefix;
    object->SetActive(true);
    // Clears names left under this prefix by an earlier run, which would otherwise turn up in the
    // expected lists.
    for (const std::string& name : model->GetLayouts()) model->DeleteLayout(name);
    return model;
  }
  std::shared_ptr<LayoutInfo> Leaf(const std::string& type) { return manager->CreateLayoutInfo(type); }
  // A null node or one without content gives an empty string, so a failed load shows up as a
  // mismatch instead of a crash.
  std::string TypeOf(const std::shared_ptr<LayoutInfo>& node) const {
    return node && node->Content ? manager->GetWindowTypeName(node->Content.Get()) : std::string();
  }
};

TEST_F(LayoutStorageTest, ASplitOfAWindowAndATabGroupRoundTripsWithItsRatioSwitchesAndArguments) {
  PlayerPrefsLayoutStorageModel* model = MakeModel("Main");
  std::shared_ptr<LayoutInfo> single = Leaf("tool");
  single->Args = "zoom=2";
  single->SetCanClose(false);
  single->IsHeaderVisible = false;
  std::shared_ptr<LayoutInfo> hidden = Leaf("other");
  hidden->SetIsOn(false);
  model->SaveLayout("Persistent", LayoutInfo::Vertical(single, LayoutInfo::Group({Leaf("tool"), hidden}), 0.3f));

  // The two keys are spelled differently: the layout key joins prefix, base and name without dots,
  // while the list key has a dot after the prefix. Layouts already stored are found by these exact
  // texts.
  EXPECT_TRUE(SettingsStore::HasKey("MainArbelt.DaRevadi.LayoutPersistent"));
  EXPECT_EQ(SettingsStore::GetString("Main.Arbelt.DaRevadi.Layout.LayoutsList"), "Persistent");
  EXPECT_EQ(SettingsStore::GetString("MainArbelt.DaRevadi.LayoutPersistent").find('\n'), std::string::npos)
      << "written without indentation";

  std::shared_ptr<LayoutInfo> back = model->LoadLayout("Persistent");
  ASSERT_TRUE(back && back->IsSplit());
  EXPECT_TRUE(back->IsVertical);
  EXPECT_FLOAT_EQ(back->Ratio, 0.3f);
  EXPECT_EQ(TypeOf(back->Child0), "tool");
  EXPECT_EQ(back->Child0->Args, "zoom=2");
  EXPECT_FALSE(back->Child0->CanClose());
  // Closing was switched off before the save and dragging was not, so this shows that the two
  // switches are stored apart.
  EXPECT_TRUE(back->Child0->CanDrag());
  EXPECT_FALSE(back->Child0->IsHeaderVisible);
  EXPECT_EQ(WindowIn(back->Child0->Content.Get())->Args, "zoom=2") << "the window gets its arguments too";
  EXPECT_EQ(back->Child0->Tab->SceneObject()->Name(), "Tab");
  EXPECT_EQ(back->Child0->Tab->Text(), "tool");
  ASSERT_EQ(back->Child1->TabGroup.size(), 2u);
  EXPECT_EQ(TypeOf(back->Child1->TabGroup[0]), "tool");
  EXPECT_EQ(TypeOf(back->Child1->TabGroup[1]), "other");
  EXPECT_FALSE(back->Child1->TabGroup[1]->IsOn());
}

TEST_F(LayoutStorageTest, TheNamesListHoldsEachSavedLayoutOnceAndSurvivesTheModel) {
  PlayerPrefsLayoutStorageModel* model = MakeModel("Main");
  model->SaveLayout("Persistent", Leaf("tool"));
  // Saving under a taken name replaces the layout and must not add the name again. Names keep the
  // order of their first save, joined by semicolons.
  model->SaveLayout("Persistent", Leaf("tool"));
  model->SaveLayout("Other", Leaf("other"));
  EXPECT_EQ(model->GetLayouts(), (std::vector<std::string>{"Persistent", "Other"}));
  EXPECT_EQ(SettingsStore::GetString("Main.Arbelt.DaRevadi.Layout.LayoutsList"), "Persistent;Other");

  model->DeleteLayout("Persistent");
  EXPECT_FALSE(model->LayoutExists("Persistent"));
  EXPECT_EQ(model->GetLayouts(), std::vector<std::string>{"Other"});

  // A second model over the same prefix, made without MakeModel because that would delete the list
  // this part wants to find.
  SceneObject* object = SceneObject::Create("Again");
  object->SetActive(false);
  auto* again = object->AddComponent<PlayerPrefsLayoutStorageModel>();
  again->m_keyPrefix = "Main";
  object->SetActive(true);
  EXPECT_EQ(again->GetLayouts(), std::vector<std::string>{"Other"});
  EXPECT_EQ(again->DefaultLayoutName(), "DefaultLayout");
}

// Both models save under the same layout name, so just the first part of the key keeps "tool" and
// "other" apart.
TEST_F(LayoutStorageTest, WithoutAPrefixLayoutsAreKeptPerScene) {
  const std::string scene = VornEngine::SceneManager::GetActiveScene().Name();
  PlayerPrefsLayoutStorageModel* unnamed = MakeModel("");
  PlayerPrefsLayoutStorageModel* other = MakeModel("OtherScene");
  unnamed->SaveLayout("Persistent", Leaf("tool"));
  other->SaveLayout("Persistent", Leaf("other"));
  EXPECT_TRUE(SettingsStore::HasKey(scene + "Arbelt.DaRevadi.LayoutPersistent"));
  EXPECT_EQ(TypeOf(unnamed->LoadLayout("Persistent")), "tool");
  EXPECT_EQ(TypeOf(other->LoadLayout("Persistent")), "other");
}

TEST_F(LayoutStorageTest, AWindowTypeThatIsGoneComesBackAsAnEmptyTabAndDamagedTextFailsToTheCaller) {
  PlayerPrefsLayoutStorageModel* model = MakeModel("Main");
  // Planted straight into the store and absent from the names list; LoadLayout finds it by key
  // alone.
  SettingsStore::SetString("MainArbelt.DaRevadi.LayoutOld",
                           "<PersistentLayoutInfo><WindowType>gone</WindowType></PersistentLayoutInfo>");
  std::shared_ptr<LayoutInfo> back = model->LoadLayout("Old");
  ExpectLog(VornEngine::LogType::Warning, "gone window was not found");
  ASSERT_TRUE(back && back->Content);
  EXPECT_EQ(back->Content->SceneObject()->Name(), "Empty");
  EXPECT_NE(dynamic_cast<VornEngine::UI::RectTransform*>(back->Content.Get()), nullptr);
  EXPECT_EQ(back->Header, "Empty") << "no type, so no tab template: the tab is made with the text when built";

  // The elements are never closed, so parsing fails. A name with no stored text throws as well,
  // rather than giving null.
  SettingsStore::SetString("MainArbelt.DaRevadi.LayoutBroken", "<PersistentLayoutInfo><Ratio>");
  EXPECT_ANY_THROW(model->LoadLayout("Broken"));
  EXPECT_ANY_THROW(model->LoadLayout("NeverSaved"));
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Models
