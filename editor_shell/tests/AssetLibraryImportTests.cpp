/*
 * Checks two controls used on asset import rows: a status icon that swaps sprites, and a check box
 * that drives the tree's multi-selection. The status test assigns sprites by hand and walks
 * through the values. The tree test plants the check box in the row template, feeds a small
 * ProjectItem hierarchy through the expanding and binding events, then flips boxes and compares
 * the selection. Rows exist only after the items are set, expanded and ticked, so that order
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_shell/AssetLibraryImportStatus.h"
#include "editor_shell/AssetLibraryImportToggle.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "project_store/ProjectItem.h"
#include "testing/EngineTest.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvSL::ImportStatus;
using QvSL::ProjectItem;
using VornEngine::SceneObject;
using ItemPtr = std::shared_ptr<ProjectItem>;

class AssetLibraryImportTest : public Tavrin::Testing::EngineTest {
 protected:
  static VornEngine::Sprite* NewSprite() {
    return VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
  }
};

TEST_F(AssetLibraryImportTest, TheStatusShowsItsSprite) {
  SceneObject* object = SceneObject::Create("Status");
  // Kept inactive until the four sprites are assigned, so the status already has them when
  // activation applies the initial None sprite.
  object->SetActive(false);
  auto* image = object->AddComponent<VornEngine::UI::Image>();
  auto* status = object->AddComponent<AssetLibraryImportStatus>();
  // The loop below indexes this array with the numeric value of the status, so the order here must
  // match the ImportStatus values, with None at 0.
  VornEngine::Sprite* sprites[] = {NewSprite(), NewSprite(), NewSprite(), NewSprite()};
  status->m_statusNone = sprites[0];
  status->m_statusNew = sprites[1];
  status->m_statusWarning = sprites[2];
  status->m_statusOverwrite = sprites[3];
  object->SetActive(true);
  EXPECT_EQ(image->Sprite(), sprites[0]);
  for (ImportStatus s : {ImportStatus::New, ImportStatus::Conflict, ImportStatus::Overwrite, ImportStatus::None}) {
    status->SetCurrent(s);
    EXPECT_EQ(status->Current(), s);
    EXPECT_EQ(image->Sprite(), sprites[static_cast<int>(s)]);
    EXPECT_TRUE(image->Enabled());
  }
  // A status the template gives no sprite shows nothing, not the image's plain square.
  status->m_statusNone = nullptr;
  // The loop ended on None, so the status goes to New and back to make None apply again, now with
  // its sprite gone.
  status->SetCurrent(ImportStatus::New);
  status->SetCurrent(ImportStatus::None);
  EXPECT_FALSE(image->Enabled());
  status->SetCurrent(ImportStatus::Conflict);
  EXPECT_TRUE(image->Enabled());
}

TEST_F(AssetLibraryImportTest, TheToggleSelectsDownTheTreeAndUpToAncestorsWhoseChildrenAreAll) {
  SetScreen(800, 600, 96.0f);
  VornEngine::UI::UIFactory::CreateEventSystem();
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  auto* canvasRect = canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  UIControls::ItemControlTemplates::Options options;
  options.size = {300, 400};
  // The tree stays inactive so that the check box can go into the row template first; rows made
  // from the template then each carry one.
  options.activate = false;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(canvasRect, options);
  auto* presenter = static_cast<VornEngine::UI::RectTransform*>(
      tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate()->Find("ItemPresenter"));
  VornEngine::UI::UIFactory::CreateToggle(presenter)->SceneObject()->AddComponent<AssetLibraryImportToggle>();
  tree->SceneObject()->SetActive(true);

  // "Root" > "A" > "a1", "a2"; "B"
  auto root = std::make_shared<ProjectItem>("Root");
  ItemPtr a = root->AddChild(std::make_shared<ProjectItem>("A"));
  ItemPtr a1 = a->AddChild(std::make_shared<ProjectItem>("a1"));
  ItemPtr a2 = a->AddChild(std::make_shared<ProjectItem>("a2"));
  ItemPtr b = root->AddChild(std::make_shared<ProjectItem>("B"));
  // Children is optional: an item without a list yields an empty one here and reports HasChildren
  // as false in the binding handler.
  tree->ItemExpanding.Subscribe([](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
    UIControls::ItemList children;
    for (const ItemPtr& child : args.Item.SharedAs<ProjectItem>()->Children.value_or(std::vector<ItemPtr>{}))
      children.emplace_back(child);
    args.Children = children;
  });
  tree->ItemDataBinding.Subscribe([](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
    args.HasChildren = args.Item.SharedAs<ProjectItem>()->Children.has_value();
  });
  tree->SetItems(UIControls::ItemList{Reflection::Value(ItemPtr(root))});
  Tick();
  // Root is expanded before A because A gets its row as Root's child. With both open the tree has
  // Root, A, a1, a2 and B, the five items asserted below.
  tree->Expand(Reflection::Value(ItemPtr(root)));
  tree->Expand(Reflection::Value(a));
  Tick(2, 1.0f / 30.0f);
  const auto toggleOf = [&](const ItemPtr& item) {
    auto* row = tree->GetItemContainer(Reflection::Value(item));
    auto* box = row ? row->SceneObject()->GetComponentInChildren<AssetLibraryImportToggle>(true) : nullptr;
    return box ? box->SceneObject()->GetComponent<VornEngine::UI::Toggle>() : nullptr;
  };
  const auto selected = [&] {
    std::vector<std::string> names;
    for (const auto& item : tree->SelectedItems().value_or(UIControls::ItemList{}))
      names.push_back(*item.SharedAs<ProjectItem>()->Name());
    // Selection order is not under test. Sorting puts upper case before lower, hence A, B, Root,
    // a1, a2.
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_EQ(tree->ItemsCount(), 5);
  ASSERT_NE(toggleOf(a1), nullptr);
  struct Step {
    ItemPtr item;
    bool on;
    std::vector<std::string> selection;
  };
  // The steps build on each other. Checking a2 completes A, but Root waits for B; checking B then
  // completes Root. Unchecking a1 drops A and Root yet leaves B and a2. Checking A brings back a1
  // and, with B still on, Root; unchecking Root clears everything.
  for (const Step& s : std::vector<Step>{{a1, true, {"a1"}},
                                         {a2, true, {"A", "a1", "a2"}},
                                         {b, true, {"A", "B", "Root", "a1", "a2"}},
                                         {a1, false, {"B", "a2"}},
                                         {a, true, {"A", "B", "Root", "a1", "a2"}},
                                         {root, false, {}}}) {
    toggleOf(s.item)->SetIsOn(s.on);
    EXPECT_EQ(selected(), s.selection) << *s.item->Name() << (s.on ? " on" : " off");
  }
  // Here the selection changes from the tree's side, so the box has to follow without being
  // clicked.
  tree->SetSelectedItems(UIControls::ItemList{Reflection::Value(b)});
  EXPECT_TRUE(toggleOf(b)->IsOn()) << "the box follows its own row";
  EXPECT_FALSE(toggleOf(a2)->IsOn());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
