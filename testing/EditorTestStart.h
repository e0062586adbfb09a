#pragma once
// The per-test start of the editor libraries that keep state from one test to the next, for the test binaries
// whose libraries link the item controls and the project store (the editor shell and everything above it). Header
// only: the fixture's library links nothing above platform/.

#include <string_view>

#include "core/Toast.h"
#include "platform/engine/Connection.h"
#include "project_store/base/QvSLSettings.h"
#include "testing/EngineTest.h"
#include "ui_controls/ResetUIControlsClassEvents.h"

namespace Tavrin::Testing {

inline void StartEditorLibraries(EngineTest& test) {
  Arbelt::QvSL::QvSLSettings::ResetForTests();
  Arbelt::UIControls::ResetUIControlsClassEvents();
  test.KeepConnection(VornEngine::ScopedConnection(
      Arbelt::QvCommon::Toast::Taken.Subscribe([&test](std::string_view text) { test.RecordToast(text); })));
}

}  // namespace Tavrin::Testing
