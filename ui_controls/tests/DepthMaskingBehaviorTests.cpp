// Depth masks behind the regions: z values for docked, floating and nested regions, and masks following a drag.

#include <gtest/gtest.h>

#include "ui_controls/DepthMaskingBehavior.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

// The masks are added after a window is already docked, so the behaviour has to take up regions
// that exist before it as well as those added later.
class DepthMaskingBehaviorTest : public Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    AddWindow(Root(), "Docked");
    masks = panel->SceneObject()->AddComponent<DepthMaskingBehavior>();
  }
  Region* AddFloating(const char* name) {
    RectTransform* content = NewContent(name);
    Root().Add(nullptr, name, content, true);
    // The region is looked up from its content, since the test needs the one that really holds it.
    return Region::FindRegion(content);
  }
  DepthMaskingBehavior* masks = nullptr;
};

TEST_F(DepthMaskingBehaviorTest, MasksStepBackByDepthAndOnlyTopLevelFloatingOnesDraw) {
  // The first child is drawn before its siblings, which keeps the masks behind the regions.
  EXPECT_EQ(panel->Free()->Parent()->GetChild(0)->SceneObject()->Name(), "DepthMasks");
  const DepthMaskingBehavior::DepthMask* docked = masks->MaskOf(Root());
  ASSERT_NE(docked, nullptr);
  EXPECT_FALSE(docked->Graphic->Enabled());
  EXPECT_EQ(docked->Transform->LocalPosition().z, 0.0f);

  AddFloating("F1");
  Region* second = AddFloating("F2");
  ASSERT_EQ(second->Depth(), 2);
  const DepthMaskingBehavior::DepthMask* mask = masks->MaskOf(*second);
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->Graphic->Enabled());
  EXPECT_FLOAT_EQ(mask->Transform->LocalPosition().z, -0.1f);
  // At depth 2 the mask sits at -0.1 and its region at -0.125, so the region stays 0.025 clear of
  // its own mask.
  EXPECT_FLOAT_EQ(second->Transform()->LocalPosition().z, -(0.025f + 0.1f));
  EXPECT_FALSE(mask->Graphic->RaycastTarget());

  RectTransform* nestedContent = NewContent("N");
  second->Add(nullptr, "N", nestedContent, false, RegionSplitType::Right);
  Region* nested = Region::FindRegion(nestedContent);
  ASSERT_NE(nested, second);
  // Local z is measured from the parent, and the floating region around it already carries the
  // offset.
  EXPECT_EQ(nested->Transform()->LocalPosition().z, 0.0f);
  EXPECT_FALSE(masks->MaskOf(*nested)->Graphic->Enabled()) << "not a top-level floating region";
}

TEST_F(DepthMaskingBehaviorTest, MasksFollowADragAndGoWithTheirRegion) {
  Region* floating = AddFloating("F");
  const Vector3 before = masks->MaskOf(*floating)->Transform->Position();
  // The drag events are raised by hand, so the test has to move the region itself before it
  // reports the drag.
  Region::BeginDrag.Raise(floating);
  floating->Transform()->SetPosition(floating->Transform()->Position() + Vector3{40, -10, 0});
  Region::Drag.Raise(floating);
  Region::EndDrag.Raise(floating);
  const Vector3 after = masks->MaskOf(*floating)->Transform->Position();
  EXPECT_NEAR(after.x - before.x, 40.0f, 0.01f);
  EXPECT_NEAR(after.y - before.y, -10.0f, 0.01f);

  // A Ref reads as false once its object is destroyed, where a plain pointer would dangle.
  VornEngine::Ref<RectTransform> mask = masks->MaskOf(*floating)->Transform;
  floating->Destroy();
  // Destruction is not immediate, so frames have to pass before the handle is checked.
  Tick();
  Tick();
  EXPECT_FALSE(mask);
  EXPECT_NE(masks->MaskOf(*panel->RootRegion()), nullptr) << "the others stay";
}

}  // namespace
}  // namespace Arbelt::UIControls
