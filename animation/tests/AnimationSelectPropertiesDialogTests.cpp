// The property selection: which members of the target's components are offered, and the dialog's rows adding them
// to the clip and leaving the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "animation/AnimatableProperties.h"
#include "animation/AnimationComponentView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationTemplates.h"
#include "animation/AnimationSelectPropertiesDialog.h"
#include "animation/RuntimeAnimation.h"
#include "core/IOC.h"
#include "inspector/EditorsMap.h"
#include "inspector/VoidComponentEditor.h"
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

// Checks which component members can be animated, first as a plain list and then through the
// dialog that shows it. The list holds one header per component, with the offered members as its
// children, and leaves out what the given clip properties already cover. The dialog fixture builds
// on the first one: it adds a properties view with a real clip and opens the dialog window on the
// same object. A click on a row's button then moves a member from the dialog's list to the clip,
// and both sides are compared. Headers and children are looked up by name, so the tests mostly do
// not depend on their order.
class AnimatablePropertiesTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    SceneObject* editorTemplate = SceneObject::CreateTemplate("Editor");
    for (const Reflection::TypeInfo* type :
         {&Reflection::TypeOf<VornEngine::Transform>(), &Reflection::TypeOf<VornEngine::Light>(),
          &Reflection::TypeOf<RuntimeAnimation>()})
      map->AddMapping(*type, *editorTemplate, true, false);
    voidEditor = SceneObject::Create("Void")->AddComponent<VoidComponentEditor>();
    animated = SceneObject::Create("Animated");
    light = animated->AddComponent<VornEngine::Light>();
    animation = animated->AddComponent<RuntimeAnimation>();
  }
  // The map and the lent editor are the fixture's own, so a test varies nothing but the properties
  // counted as being in the clip.
  RuntimeAnimationProperty::List Offered(const RuntimeAnimationProperty::List& inClip) {
    return AnimatableProperties(*animated, inClip, *map, *voidEditor);
  }
  // The returned pointer is owned by the list passed in. Callers keep that list in a local for as
  // long as they use the header.
  static const RuntimeAnimationProperty* Header(const RuntimeAnimationProperty::List& headers, const char* name) {
    const auto found = std::find_if(headers.begin(), headers.end(),
                                    [name](const auto& header) { return header->ComponentDisplayName == name; });
    return found == headers.end() ? nullptr : found->get();
  }
  static const RuntimeAnimationProperty* Child(const RuntimeAnimationProperty* header, const char* member) {
    // A missing header yields null instead of a crash, so the caller's own check reports the
    // failure.
    if (!header) return nullptr;
    for (const auto& child : *header->Children)
      if (child->PropertyName == member) return child.get();
    return nullptr;
  }

  EditorsMap* map = nullptr;
  VoidComponentEditor* voidEditor = nullptr;
  SceneObject* animated = nullptr;
  VornEngine::Light* light = nullptr;
  RuntimeAnimation* animation = nullptr;
};

TEST_F(AnimatablePropertiesTest, ValueMembersAreOfferedUnderTheirComponentUnlessTheClipHasThem) {
  // Only the type name and the property name are filled in, and the component is left unset. That
  // is enough for the member to count as present in the clip.
  auto position = std::make_shared<RuntimeAnimationProperty>();
  position->ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
  position->PropertyName = "localPosition";
  const RuntimeAnimationProperty::List headers = Offered({position});

  const RuntimeAnimationProperty* transform = Header(headers, "Transform");
  ASSERT_NE(transform, nullptr);
  EXPECT_EQ(transform->ComponentTypeName, "VornEngine.Transform,VornEngine.CoreModule");
  // The header is bound to the actual component of the object and not just to its type.
  EXPECT_EQ(transform->Component.EngineObject(), animated->Transform());
  const RuntimeAnimationProperty* headerOfLight = Header(headers, "Light");
  ASSERT_NE(headerOfLight, nullptr);
  EXPECT_EQ(Header(headers, "RuntimeAnimation"), nullptr) << "a script's registered properties are not fields";

  struct Case {
    const RuntimeAnimationProperty* header;
    const char* member;
    const char* animationName;  // null: not offered
  };
  // Each row pairs a member with the name its curve is stored under. For example, "localScale" has
  // to come out as "m_LocalScale", while a null name means the member must not be offered.
  const Case cases[] = {
      {transform, "localPosition", nullptr},  // in the clip already
      {transform, "localScale", "m_LocalScale"},
      {transform, "localRotation", "m_LocalRotation"},
      {transform, "parent", nullptr},  // a reference
      {headerOfLight, "enabled", "m_Enabled"},
      {headerOfLight, "range", "m_Range"},
      {headerOfLight, "color", "m_Color"},
      {headerOfLight, "type", nullptr},    // an enumeration
      {headerOfLight, "cookie", nullptr},  // a texture
  };
  for (const Case& c : cases) {
    const RuntimeAnimationProperty* child = Child(c.header, c.member);
    // Members that must be missing end here, as there is no child whose fields could be compared.
    if (!c.animationName) {
      EXPECT_EQ(child, nullptr) << c.member;
      continue;
    }
    // This has to be an assertion that stops the test, because the next lines read through the
    // pointer.
    ASSERT_NE(child, nullptr) << c.member;
    EXPECT_EQ(child->AnimationPropertyName, c.animationName);
    EXPECT_EQ(child->ComponentTypeName, c.header->ComponentTypeName);
    // The child has to point back to the very header it was found under, compared by address.
    EXPECT_EQ(child->Parent.lock().get(), c.header);
    EXPECT_EQ(child->Component.EngineObject(), c.header->Component.EngineObject()) << c.member;
  }
  EXPECT_TRUE(voidEditor->Components().empty()) << "the lent editor is given back empty";
}

TEST_F(AnimatablePropertiesTest, AComponentWhoseMembersAreAllInTheClipIsLeftOut) {
  // With nothing in the clip, this gives the full offer, from which the light's own members are
  // taken below.
  const RuntimeAnimationProperty::List all = Offered({});
  const RuntimeAnimationProperty* headerOfLight = Header(all, "Light");
  ASSERT_NE(headerOfLight, nullptr);
  // The light's offered members are passed back as if the clip held them all. Nothing is left
  // under its header, so the header goes as well, while the transform's is untouched.
  const RuntimeAnimationProperty::List rest = Offered(*headerOfLight->Children);
  EXPECT_EQ(Header(rest, "Light"), nullptr);
  EXPECT_NE(Header(rest, "Transform"), nullptr);
}

// The dialog window over a real property tree: its rows add to the tree's clip and leave the list.
class AnimationSelectPropertiesDialogTest : public AnimatablePropertiesTest {
 protected:
  // The order matters: the properties view gets its target and clip while inactive, the window is
  // created next, and only then is the dialog given the view and the target. The last frame lets
  // the tree build its rows before a test looks for them.
  void SetUp() override {
    AnimatablePropertiesTest::SetUp();
    clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    SceneObject* viewHolder = SceneObject::Create("Properties");
    // Holding the object inactive delays the view's start until the target and the clip are set.
    viewHolder->SetActive(false);
    view = viewHolder->AddComponent<AnimationPropertiesView>();
    view->Target = animation;
    view->SetClip(clip);
    viewHolder->SetActive(true);

    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    // The window is a copy of the template, so the dialog and the tree have to be fetched from the
    // copy and not from the template.
    SceneObject* window =
        VornEngine::Object::Instantiate(AnimationTemplates::CreateSelectPropertiesContent(), canvas->Transform());
    dialog = window->GetComponent<AnimationSelectPropertiesDialog>();
    tree = dialog->m_propertiesTreeView.Get();
    // The copied dialog has to refer to the tree inside its own window. A reference still leading
    // to the template's tree would leave the visible one empty.
    ASSERT_TRUE(tree && tree->SceneObject()->Transform()->IsChildOf(window->Transform())) << "a tree of its own";
    // The dialog registers itself under its interface once it is instantiated; no call of the test
    // does it.
    EXPECT_EQ(QvCommon::IOC::Resolve<IAnimationSelectPropertiesDialog>(), dialog);
    dialog->SetView(view);
    dialog->SetTarget(animated);
    Tick();
  }
  // The tree finds a row by its item and may have none, for instance when the parent is collapsed.
  // Null is passed on, so callers check it before reading the button.
  AnimationComponentView* RowOf(const std::shared_ptr<RuntimeAnimationProperty>& item) const {
    UIControls::VirtualizingTreeViewItem* row = tree->GetTreeViewItem(Reflection::Value(item));
    return row ? row->ItemPresenterObject()->GetComponent<AnimationComponentView>() : nullptr;
  }
  // The dialog's list is searched anew on each call, so the result is null once the header has
  // been taken out.
  std::shared_ptr<RuntimeAnimationProperty> LightHeader() const {
    for (const auto& header : dialog->Items())
      if (header->ComponentDisplayName == "Light") return header;
    return nullptr;
  }

  RuntimeAnimationClip* clip = nullptr;
  AnimationPropertiesView* view = nullptr;
  UIControls::VirtualizingTreeView* tree = nullptr;
  AnimationSelectPropertiesDialog* dialog = nullptr;
};

TEST_F(AnimationSelectPropertiesDialogTest, ARowsAddButtonCopiesItsMemberIntoTheClipAndAnEmptiedComponentLeaves) {
  const std::shared_ptr<RuntimeAnimationProperty> header = LightHeader();
  ASSERT_NE(header, nullptr);
  // Member rows exist only below an expanded header, and the frame after it lets them be created
  // before they are clicked.
  ASSERT_TRUE(tree->Expand(Reflection::Value(header)));
  Tick();
  ASSERT_NE(RowOf(header), nullptr);
  EXPECT_FALSE(RowOf(header)->m_addPropertyButton->IsInteractable()) << "a component row adds nothing";

  // The count is taken before the first click, since the header's own list shrinks with each
  // member added.
  const std::size_t members = header->Children->size();
  // The shared pointer keeps the member alive after it leaves the header's list, so it can still
  // be used to ask the tree for its row.
  const std::shared_ptr<RuntimeAnimationProperty> range = header->Children->at(1);
  RowOf(range)->m_addPropertyButton->OnClick().Invoke();
  ASSERT_EQ(clip->Properties().size(), 1u);
  EXPECT_EQ(clip->Properties()[0]->PropertyName, range->PropertyName);
  // The clip's entry is bound to the light of the animated object, so the component is carried
  // over along with the names.
  EXPECT_EQ(clip->Properties()[0]->Component.EngineObject(), light);
  EXPECT_EQ(header->Children->size(), members - 1);
  // The row has gone from the tree as well as from the header's list.
  EXPECT_FALSE(tree->GetTreeViewItem(Reflection::Value(range)));

  // Each click has to take the front member out of the list, which is what ends this loop. With
  // four members at the start, the click above leaves three and the loop runs three times.
  while (!header->Children->empty()) {
    // A copy of the pointer is held because the click removes this very element from the list.
    const std::shared_ptr<RuntimeAnimationProperty> next = header->Children->front();
    ASSERT_NE(RowOf(next), nullptr);
    RowOf(next)->m_addPropertyButton->OnClick().Invoke();
  }
  // The header leaves both the dialog's items and the tree when its last child does.
  EXPECT_EQ(LightHeader(), nullptr);
  EXPECT_FALSE(tree->GetTreeViewItem(Reflection::Value(header)));
  // One member from the first click and members - 1 from the loop give the starting count, so none
  // was lost or added twice.
  EXPECT_EQ(clip->Properties().size(), members);
}

TEST_F(AnimationSelectPropertiesDialogTest, TheDialogServesOnlyWhileItLives) {
  // Immediate destruction takes effect within this call, so the registration can be checked
  // without running a frame.
  VornEngine::Object::DestroyImmediate(dialog->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IAnimationSelectPropertiesDialog>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
