/*
 * Pins the defaults of the inspector settings and the life of the shared window settings. The
 * first test builds the settings through several constructors and checks that whatever the caller
 * leaves out stays visible; the second takes the shared default through reuse and reset. That
 * default is shared beyond a single test, so the second test ends by resetting it.
 */
#include <gtest/gtest.h>

#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/InspectorSettings.h"

namespace Arbelt::DaRevadi {
namespace {

using ComponentEditorSettings = InspectorSettings::ComponentEditorSettings;

TEST(InspectorSettingsTest, ConstructorsShowEverythingUnlessToldAndLeaveExpansionUnset) {
  InspectorSettings plain;
  EXPECT_TRUE(plain.ShowAddComponentButton());
  const auto& object = *plain.GameObjectEditor();
  EXPECT_TRUE(object.ShowName && object.ShowIsActiveToggle && object.ShowLayers);
  const ComponentEditorSettings& component = *plain.ComponentEditor();
  EXPECT_TRUE(component.ShowResetButton && component.ShowEnableButton && component.ShowRemoveButton &&
              component.ShowExpander && component.ShowIcon);
  EXPECT_FALSE(component.IsExpandedByDefault.has_value());
  EXPECT_EQ(component.Icon, nullptr);

  EXPECT_FALSE(InspectorSettings(false).ShowAddComponentButton());
  EXPECT_TRUE(InspectorSettings(false).GameObjectEditor()->ShowName);

  // The seven-argument order: expander, reset, enable, remove, expanded, icon shown, icon.
  auto given = std::make_shared<ComponentEditorSettings>(false, true, false, true, false, false, nullptr);
  InspectorSettings withEditor(given, false);
  EXPECT_EQ(withEditor.ComponentEditor(), given);
  EXPECT_FALSE(withEditor.ShowAddComponentButton());
  EXPECT_TRUE(withEditor.GameObjectEditor()->ShowLayers);
  EXPECT_FALSE(given->ShowExpander);
  EXPECT_TRUE(given->ShowResetButton);
  EXPECT_FALSE(given->ShowEnableButton);
  EXPECT_TRUE(given->ShowRemoveButton);
  // IsExpandedByDefault is optional, and an unset optional does not equal false. This passes only
  // if the fifth argument was really stored, unlike the default-built settings above, where there
  // is no value.
  EXPECT_EQ(given->IsExpandedByDefault, false);
}

TEST(InspectorSettingsTest, TheSharedDefaultIsOneInstanceUntilReset) {
  const auto first = BuiltInWindowsSettings::Default();
  EXPECT_EQ(BuiltInWindowsSettings::Default(), first);
  EXPECT_TRUE(first->Inspector->ShowAddComponentButton());
  BuiltInWindowsSettings::ResetDefault();
  EXPECT_NE(BuiltInWindowsSettings::Default(), first);
  // The comparison above was handed a new default; this drops it so that it is not carried into
  // another test.
  BuiltInWindowsSettings::ResetDefault();
}

}  // namespace
}  // namespace Arbelt::DaRevadi
