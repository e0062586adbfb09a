// The property selection's view-model form: the fallback selection dialog while it lives, the target's members the
// clip lacks, a row's add button taking its member out of the list, and an undo that empties the clip offering the
// member again.
#include <gtest/gtest.h>

#include <memory>

#include "animation/AnimationComponentView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationTemplates.h"
#include "animation/IAnimationSelectPropertiesDialog.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "inspector/EditorsMap.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"
#include "view_models/AnimationSelectPropertiesView.h"
#include "view_models/tests/RecordingStudio.h"

namespace Arbelt::DaRevadi::Views {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using VornEngine::SceneObject;

// Each test starts with an object carrying a Light and a RuntimeAnimation, an empty clip, and the
// selection view in a window of its own. The properties view is the link between clip and
// selection view: it is given the clip, and the selection view is given the properties view.
class AnimationSelectPropertiesViewTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    studio = ViewModels::Testing::RecordingStudio::Start();
    auto* map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    // Light gets its entry in the map before the selection view is given a target, as the test
    // later expects the light's "range" member among the offered ones.
    map->AddMapping(Reflection::TypeOf<VornEngine::Light>(), *SceneObject::CreateTemplate("Editor"), true, false);
    animated = SceneObject::Create("Animated");
    animated->AddComponent<VornEngine::Light>();
    auto* animation = animated->AddComponent<RuntimeAnimation>();
    clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    SceneObject* viewHolder = SceneObject::Create("Properties");
    // The holder stays inactive while Target and the clip are assigned, so the properties view
    // comes to life with both in place.
    viewHolder->SetActive(false);
    properties = viewHolder->AddComponent<AnimationPropertiesView>();
    properties->Target = animation;
    properties->SetClip(clip);
    viewHolder->SetActive(true);

    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    SceneObject* window = SceneObject::Create("SelectAnimationProperties");
    // The same order holds for the window: the tree is built under its rect and assigned to the
    // view before activation, so the view never starts without a tree. The rect has to exist
    // first, because CreateSelectionTree takes it as the parent.
    window->SetActive(false);
    auto* rect = window->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvas->Transform(), false);
    rect->SetSizeDelta({400, 400});
    window->AddComponent<QvCommon::RuntimeWindow>();
    view = window->AddComponent<AnimationSelectPropertiesView>();
    view->m_propertiesTreeView = AnimationTemplates::CreateSelectionTree(rect);
    window->SetActive(true);
    view->SetView(properties);
    view->SetTarget(animated);
    Tick();
  }
  // Looks two levels deep, at the children under each header, and returns the first whose
  // PropertyName matches, or null if there is none. Headers themselves are not matched. Every
  // header's Children is dereferenced, so each must hold a list, even an empty one.
  std::shared_ptr<RuntimeAnimationProperty> Offered(const char* member) const {
    for (const auto& header : view->Items())
      for (const auto& child : *header->Children)
        if (child->PropertyName == member) return child;
    return nullptr;
  }

  ViewModels::Testing::RecordingStudio* studio = nullptr;
  SceneObject* animated = nullptr;
  RuntimeAnimationClip* clip = nullptr;
  AnimationPropertiesView* properties = nullptr;
  AnimationSelectPropertiesView* view = nullptr;
};

TEST_F(AnimationSelectPropertiesViewTest, AnAddedMemberLeavesTheListAndComesBackWhenAnUndoTakesItOut) {
  // The view registers itself as the dialog without any help from the test; the last lines check
  // the other half, that the registration ends with the view.
  ASSERT_EQ(QvCommon::IOC::Resolve<IAnimationSelectPropertiesDialog>(), view);
  const std::shared_ptr<RuntimeAnimationProperty> range = Offered("range");
  ASSERT_NE(range, nullptr);
  UIControls::VirtualizingTreeView* tree = view->m_propertiesTreeView.Get();
  // The member's row sits under its component header, so the header is expanded and a frame run
  // before the row is asked for. Parent is a weak pointer, hence the lock.
  ASSERT_TRUE(tree->Expand(Reflection::Value(range->Parent.lock())));
  Tick();
  UIControls::VirtualizingTreeViewItem* row = tree->GetTreeViewItem(Reflection::Value(range));
  ASSERT_NE(row, nullptr);
  // The click goes through the row's own button, so the whole path from row to clip is exercised.
  // The local shared pointer keeps the property alive after the list has dropped it.
  row->ItemPresenterObject()->GetComponent<AnimationComponentView>()->m_addPropertyButton->OnClick().Invoke();
  ASSERT_EQ(clip->Properties().size(), 1u);
  // No frame runs between the click and this check, so the list must be rebuilt within the click
  // itself.
  EXPECT_EQ(Offered("range"), nullptr);

  // A step whose undo empties the clip, as an undo of the add does.
  studio->Undo()->CreateRecord([](QvCommon::Record&) { return true; },
                               [this](QvCommon::Record&) {
                                 // The clip is emptied in place and the same object is then handed
                                 // to the properties view again, which is how the views get to
                                 // hear of the change.
                                 clip->Clear();
                                 properties->SetClip(clip);
                                 return true;
                               });
  // Runs the second callback of the record just made, since the latest step is undone first.
  studio->Undo()->Undo();
  EXPECT_NE(Offered("range"), nullptr) << "built anew after the undo";

  // Immediate destruction ends the view within this call, so the next line can expect an empty
  // registration without running a frame.
  VornEngine::Object::DestroyImmediate(view->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IAnimationSelectPropertiesDialog>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views
