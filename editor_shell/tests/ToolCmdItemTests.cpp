/*
 * Follows the tint of one tool item through its pointer events, called directly on the component:
 * pressed beats pointer over, which beats normal.
 */
#include <gtest/gtest.h>

#include "editor_shell/ToolCmdItem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Color;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

using ToolCmdItemTest = Tavrin::Testing::EngineTest;

TEST_F(ToolCmdItemTest, TintsPressedOverPointerOverOverNormal) {
  SceneObject* object = SceneObject::Create("Item");
  // The image is assigned before activation, so that the first tint finds it.
  object->SetActive(false);
  auto* item = object->AddComponent<ToolCmdItem>();
  auto* image = object->AddComponent<UI::Image>();
  // Transparent black differs from the default white, so the next check proves that activation
  // painted the image.
  image->SetColor({0, 0, 0, 0});
  item->m_graphics = image;
  object->SetActive(true);
  EXPECT_EQ(image->Color(), (Color{1, 1, 1, 1})) << "white by default, tinted at creation";

  const Color normal{0.1f, 0.1f, 0.1f, 1}, over{0.5f, 0.5f, 0.5f, 1}, pressed{0.9f, 0, 0, 1};
  item->SetNormalColor(normal);
  item->SetPointerOverColor(over);
  item->SetPressedColor(pressed);
  EXPECT_EQ(image->Color(), normal);

  UI::PointerEventData data(nullptr);
  item->OnPointerEnter(data);
  EXPECT_EQ(image->Color(), over);
  item->OnPointerDown(data);
  EXPECT_EQ(image->Color(), pressed);
  // The exit is remembered although the tint stays, which is why the release below goes to normal
  // and not to pointer over.
  item->OnPointerExit(data);
  EXPECT_EQ(image->Color(), pressed) << "pressed wins while held";
  item->OnPointerUp(data);
  EXPECT_EQ(image->Color(), normal);
  item->OnPointerEnter(data);
  // The item is not held here; the colour is only reused as the new pointer-over tint.
  item->SetPointerOverColor(pressed);
  EXPECT_EQ(image->Color(), pressed) << "a colour change repaints";
}

}  // namespace
}  // namespace Arbelt::DaRevadi
