#pragma once
// A shell with the real settings service registered, its stored settings cleared before and after each test.

#include "core/IOC.h"
#include "editor_shell/SettingsComponent.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/SettingsStore.h"

namespace Arbelt::DaRevadi::Testing {

class SettingsServiceTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    VornEngine::SettingsStore::DeleteAll();
    settings = VornEngine::SceneObject::Create("Settings")->AddComponent<SettingsComponent>();
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(static_cast<QvCommon::ISettingsComponent*>(settings));
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(static_cast<QvCommon::ISettingsComponent*>(settings));
    VornEngine::SettingsStore::DeleteAll();
    ShellTest::TearDown();
  }

  SettingsComponent* settings = nullptr;
};

}  // namespace Arbelt::DaRevadi::Testing
