// The property tree over its tree control: the rows the tree holds, whole compound properties deleted, components
// found on the animated object, and the add-button row opening the property selection dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationTemplates.h"
#include "animation/AnimationPropertyView.h"
#include "animation/IAnimationSelectPropertiesDialog.h"
#include "animation/RuntimeAnimation.h"
#include "core/IOC.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/EditorsMap.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using VornEngine::SceneObject;

// Full type name, comma, module: the form in which an animation property names its component's
// type. The light test builds the same form from the reflection data.
constexpr const char* kTransformType = "VornEngine.Transform,VornEngine.CoreModule";

// The dialog window the add-button row opens, as it was asked for.
class DialogRecordingWindows : public QvCommon::Testing::RecordingWindowManager {
 public:
  // Joins the request into one string so that a test can compare it whole; sizes are cut to whole
  // numbers and a resizable window adds "|r". The two dialog actions are ignored and no window is
  // returned, so nothing follows the request.
  VornEngine::Transform* CreateDialogWindow(const std::string& type, const std::string& header, DialogAction,
                                            DialogAction, float minWidth, float minHeight, float width, float height,
                                            bool canResize) override {
    opened.push_back(type + "|" + header + "|" + std::to_string(int(minWidth)) + "x" + std::to_string(int(minHeight)) +
                     "|" + std::to_string(int(width)) + "x" + std::to_string(int(height)) + (canResize ? "|r" : ""));
    return nullptr;
  }
  std::vector<std::string> opened;
};

// Keeps the view and the target it is given, so that a test can check what the dialog was opened
// for. Removing a property does nothing.
class SelectionDialogDouble : public IAnimationSelectPropertiesDialog {
 public:
  AnimationPropertiesView* View() const override { return view; }
  void SetView(AnimationPropertiesView* value) override { view = value; }
  SceneObject* Target() const override { return target; }
  void SetTarget(SceneObject* value) override { target = value; }
  void RemoveProperty(const std::shared_ptr<RuntimeAnimationProperty>&) override {}
  AnimationPropertiesView* view = nullptr;
  SceneObject* target = nullptr;
};

class AnimationPropertiesViewTest : public Tavrin::Testing::EngineTest {
 protected:
  // The services come first, then the animated object, and last the view with its tree. The view's
  // object stays inactive until its tree, target and clip are assigned, so it is first activated
  // fully set up.
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    animated = SceneObject::Create("Animated");
    animation = animated->AddComponent<RuntimeAnimation>();
    clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();

    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    SceneObject* holder = SceneObject::Create("Properties");
    holder->SetActive(false);
    holder->Transform()->SetParent(canvas->Transform(), false);
    tree = AnimationTemplates::CreatePropertyTree(static_cast<VornEngine::UI::RectTransform*>(canvas->Transform()));
    view = holder->AddComponent<AnimationPropertiesView>();
    view->m_propertiesTreeView = tree;
    view->Target = animation;
    view->SetClip(clip);
    holder->SetActive(true);
    // Each event replaces the previous list, so removed holds only the latest deletion. A test
    // that expects no event must clear it beforehand.
    view->Rows().PropertiesRemoved.Subscribe(std::function<void(const AnimationPropertyRows::ItemsArg&)>(
        [this](const AnimationPropertyRows::ItemsArg& arg) { removed = arg.Rows; }));
    Tick();
  }
  // The registered window manager is a member of this fixture, so it is unregistered before the
  // fixture goes away.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    EngineTest::TearDown();
  }
  RuntimeAnimationProperty Member(const char* typeName, const char* member) const {
    RuntimeAnimationProperty property;
    property.ComponentTypeName = typeName;
    property.PropertyName = member;
    property.AnimationPropertyName = member;
    // Compares the text, not the pointers. Every type other than the transform gets the animation
    // component, which is why the light test clears the component afterwards.
    property.Component = typeName == std::string(kTransformType) ? Reflection::Value(animated->Transform())
                                                                 : Reflection::Value(animation);
    return property;
  }
  RuntimeAnimationProperty Loop() const { return Member("Arbelt.QvCommon.RuntimeAnimation,Arbelt.QvCommon", "Loop"); }
  RuntimeAnimationProperty Position() const { return Member(kTransformType, "localPosition"); }
  // The tree's items by kind: 's' spacer, 'a' add button, 'p' a property, 'c' a child row.
  std::string TreeRows() const {
    std::string rows;
    // A tree without items yet reads as an empty string, which differs from the "a" of a tree
    // holding only the add button.
    if (!tree->Items()) return rows;
    for (const Reflection::Value& item : *tree->Items()) {
      auto row = item.SharedAs<RuntimeAnimationProperty>();
      // The placeholders are recognised by identity, as the very objects the view's rows hold;
      // only the remaining rows are told apart by whether they have a parent.
      if (row == view->Rows().EmptyTop()) rows += 's';
      else if (row == view->Rows().EmptyBottom()) rows += 'a';
      else rows += row->Parent.expired() ? 'p' : 'c';
    }
    return rows;
  }
  // Indexes the view's own row list, which counts children even while the tree shows them
  // collapsed. With Loop and a position added: 0 is the spacer, 1 Loop, 2 the position, 3 to 5 its
  // x, y and z, and 6 the add button.
  Reflection::Value Item(int row) const { return Reflection::Value(view->Props().at(static_cast<std::size_t>(row))); }

  DialogRecordingWindows windows;
  SceneObject* animated = nullptr;
  RuntimeAnimation* animation = nullptr;
  RuntimeAnimationClip* clip = nullptr;
  UIControls::VirtualizingTreeView* tree = nullptr;
  AnimationPropertiesView* view = nullptr;
  std::vector<int> removed;
};

// Follows the tree through each change: with no properties there is only the add button, and the
// spacer appears together with the first property.
TEST_F(AnimationPropertiesViewTest, TheTreeHoldsTopLevelRowsBetweenTheSpacerAndTheAddButton) {
  EXPECT_EQ(TreeRows(), "a");
  view->AddProperty(Loop());
  EXPECT_EQ(TreeRows(), "spa");
  view->AddProperty(Position());
  EXPECT_EQ(TreeRows(), "sppa") << "children wait for their parent's expansion";
  // Expansion is what brings the three children into the tree, directly below their parent.
  ASSERT_TRUE(tree->Expand(Item(2)));
  EXPECT_EQ(TreeRows(), "sppccca");
  // The same clip bound again shows the same rows, collapsed.
  view->SetClip(clip);
  EXPECT_EQ(TreeRows(), "sppa");
}

TEST_F(AnimationPropertiesViewTest, DeletingAChildRowRemovesItsWholeCompoundPropertyAndTheLastTakesTheSpacer) {
  view->AddProperty(Loop());
  view->AddProperty(Position());
  ASSERT_TRUE(tree->Expand(Item(2)));
  tree->Remove(UIControls::ItemList{Item(4)});  // the position's y
  // Removing row 4 takes its parent, row 2, and all three children with it, so a compound property
  // is never left with some of its parts.
  EXPECT_EQ(removed, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(TreeRows(), "spa");
  // The deletion reaches the clip as well as the rows on screen.
  ASSERT_EQ(clip->Properties().size(), 1u);
  EXPECT_EQ(clip->Properties()[0]->PropertyName, "Loop");

  // The placeholders are never deleted.
  removed.clear();
  // With only Loop left, row 0 is the spacer and row 2 the add button.
  tree->Remove(UIControls::ItemList{Item(0), Item(2)});
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(TreeRows(), "spa");

  tree->Remove(UIControls::ItemList{Item(1)});
  // Row 0 is reported too: once the last property goes, the spacer above it goes as well.
  EXPECT_EQ(removed, (std::vector<int>{0, 1}));
  EXPECT_EQ(TreeRows(), "a");
  EXPECT_TRUE(clip->Properties().empty());
}

// Imitates a clip whose properties know only their component's type name. Binding the clip must
// find the components on the target, and a type the target lacks must stay unresolved without
// failing.
TEST_F(AnimationPropertiesViewTest, RowsFindTheirComponentOnTheTargetAndWaitForAMissingOne) {
  auto position = std::make_shared<RuntimeAnimationProperty>(Position());
  // The children are created while the component is still set; it is cleared on the next line.
  ASSERT_TRUE(position->TryToCreateChildren());
  position->Component = {};
  const Reflection::TypeInfo& lightType = Reflection::TypeOf<VornEngine::Light>();
  auto intensity = std::make_shared<RuntimeAnimationProperty>(
      Member((lightType.FullName() + "," + lightType.Module()).c_str(), "intensity"));
  intensity->Component = {};
  intensity->Curve = std::make_shared<VornEngine::AnimationCurve>();
  // Added straight to the clip, not through the view, so that binding the clip is what has to find
  // the components.
  clip->Add(position);
  clip->Add(intensity);
  view->SetClip(clip);
  EXPECT_EQ(position->Component.EngineObject(), animated->Transform());
  // Child 1 is the position's y: the component found must reach the children, not just the
  // compound property.
  EXPECT_EQ(position->Children->at(1)->Component.EngineObject(), animated->Transform());
  EXPECT_TRUE(intensity->ComponentIsNull()) << "the object has no light yet";

  auto* light = animated->AddComponent<VornEngine::Light>();
  // The test reports the new component itself, and the waiting property then picks it up without
  // the clip being bound again.
  view->OnComponentAdded(*light);
  EXPECT_EQ(intensity->Component.EngineObject(), light);
}

// Follows a click on the add button to the window request and to the dialog, which must receive
// both the view and the animated object.
TEST_F(AnimationPropertiesViewTest, TheAddButtonRowOpensThePropertySelectionDialogForTheTarget) {
  SelectionDialogDouble dialog;
  QvCommon::IOC::Register<IAnimationSelectPropertiesDialog>(&dialog);
  view->AddProperty(Loop());
  // A frame passes before the row's visual item is looked up.
  Tick();
  // With one property, row 2 is the add-button row and row 1 is Loop. Both rows use the same view
  // component, so the button exists in each and only its active state tells them apart.
  auto* rowView = tree->GetTreeViewItem(Item(2))->ItemPresenterObject()->GetComponent<AnimationPropertyView>();
  ASSERT_NE(rowView, nullptr);
  EXPECT_TRUE(rowView->m_addPropertyButton->SceneObject()->ActiveSelf());
  auto* loopRow = tree->GetTreeViewItem(Item(1))->ItemPresenterObject()->GetComponent<AnimationPropertyView>();
  EXPECT_FALSE(loopRow->m_addPropertyButton->SceneObject()->ActiveSelf()) << "only the add-button row has one";
  rowView->m_addPropertyButton->OnClick().Invoke();
  // Type, header, minimum size 250 x 250, initial size 400 x 400, resizable. Comparing the whole
  // list also proves that only one window was requested.
  EXPECT_EQ(windows.opened, std::vector<std::string>{"selectanimationproperties|Select Properties|250x250|400x400|r"});
  EXPECT_EQ(dialog.view, view);
  EXPECT_EQ(dialog.target, animated);
  EXPECT_EQ(clip->Properties().size(), 1u) << "the add-button row adds nothing itself";
  QvCommon::IOC::Unregister<IAnimationSelectPropertiesDialog>(&dialog);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
