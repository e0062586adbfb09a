#pragma once
// How a test binary starts the libraries it tests. The fixture links nothing above platform/, so it cannot know
// them: every test binary whose tests use EngineTest defines StartLibraries once, in its tests/TestStart.cpp.

namespace Tavrin::Testing {

class EngineTest;

// Runs in each test's SetUp, before the test's engine starts and before its logs are captured. It calls the
// registration of each library the binary tests (each registration starts the libraries under it first and
// returns at once after its first run), and resets what those libraries keep from one test to the next.
void StartLibraries(EngineTest& test);

}  // namespace Tavrin::Testing
