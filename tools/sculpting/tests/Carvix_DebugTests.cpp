/*
 * Checks that messages reach the log at the right level and with the sender's name, also from a
 * second thread, and that starting the libraries puts the sculpting status back to idle. The log
 * tests write first and then take the expected line through the engine fixture.
 */
#include <thread>

#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "testing/EngineTest.h"
#include "testing/TestStart.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix {
namespace {

using Type = Carvix_Debug::DebugType;
using VornEngine::LogType;

class Carvix_DebugTest : public Tavrin::Testing::EngineTest {};

TEST_F(Carvix_DebugTest, NamesTheSenderOrUnknownAtEachLevel) {
  auto* filter = VornEngine::SceneObject::Create("Rock")->AddComponent<VornEngine::MeshFilter>();
  struct Case {
    Type type;
    LogType logged;
  };
  for (const Case& c : {Case{Type::Error, LogType::Error}, Case{Type::Warning, LogType::Warning},
                        Case{Type::Information, LogType::Log}}) {
    Carvix_Debug::Debug(filter, "with sender", c.type);
    // Without a sender there is neither a type nor an object to name, so the placeholder stands in
    // both places.
    Carvix_Debug::Debug(nullptr, "without sender", c.type);
    EXPECT_TRUE(TakeLog(c.logged, "MeshFilter [Rock]: with sender"));
    EXPECT_TRUE(TakeLog(c.logged, "(Unknown sender) [(Unknown sender)]: without sender"));
  }
}

TEST_F(Carvix_DebugTest, LogsFromAnotherThread) {
  // Joined at once, so the message has been handed over before the log is searched.
  std::thread([] { Carvix_Debug::Debug(nullptr, "from the worker", Type::Information); }).join();
  EXPECT_TRUE(TakeLog(LogType::Log, "(Unknown sender) [(Unknown sender)]: from the worker"));
}

TEST_F(Carvix_DebugTest, EveryTestStartsIdle) {
  // Both start away from their idle values; otherwise the checks below would pass without any
  // reset.
  SculptStatus::threadDone = false;
  SculptStatus::threadProgress = 0.5f;
  // What the binary starts for each test.
  Tavrin::Testing::StartLibraries(*this);
  EXPECT_TRUE(SculptStatus::threadDone);
  EXPECT_EQ(SculptStatus::threadProgress, 0.0f);
}

}  // namespace
}  // namespace Carvix
