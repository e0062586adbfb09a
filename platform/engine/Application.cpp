/*
 * Forwards static calls to whichever engine is running, so scripts need no engine object. State,
 * events and the data folder come from its ApplicationHost, the frame rate from its clock, and the
 * shipped data folder from where its resources found the assets. No state is kept here.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <string_view>

#include "platform/engine/AppFolders.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/ResourceCache.h"

namespace VornEngine {

namespace {
// Looked up anew at each call; a kept reference would outlive its engine once another one starts.
ApplicationHost& Host() { return Engine::Current().App(); }
}  // namespace

// ---- State ----

void Application::Quit() { Host().RequestQuit(); }
bool Application::IsQuitting() { return Host().QuitRequested(); }
void Application::CancelQuit() { Host().CancelQuit(); }
bool Application::IsFocused() { return Host().IsFocused(); }
bool Application::IsPaused() { return Host().IsPaused(); }
bool Application::IsMobilePlatform() { return Host().IsMobilePlatform(); }
void Application::SetMobilePlatformForTests(bool mobile) { Host().SetMobilePlatformForTests(mobile); }
bool Application::IsInsideAuthoringEditor() { return Host().IsInsideAuthoringEditor(); }
void Application::SetInsideAuthoringEditorForTests(bool inside) { Host().SetInsideAuthoringEditorForTests(inside); }

bool Application::IsDevelopmentBuild() {
#ifndef NDEBUG
  return true;
#else
  // Read at each call, and only the exact text "1" counts: "true" or "01" leaves it off.
  const char* development = std::getenv("TAVRIN_DEVELOPMENT");
  return development != nullptr && std::string_view(development) == "1";
#endif
}

// ---- Frame rate ----

int Application::TargetFrameRate() { return Engine::Current().Clock().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  // Stored on the running engine's clock as given, so the setting lasts no longer than that
  // engine.
  Engine::Current().Clock().targetFrameRate = framesPerSecond;
}

// ---- Folders ----

std::string Application::DataFolder() { return Host().DataFolder().string(); }

std::string Application::ShippedDataFolder() {
  // With assets in "/opt/app/assets" this gives "/opt/app/data".
  return AppFolders::ShippedDataFolder(Engine::Current().Resources().AssetsFolder()).string();
}

// ---- Events ----

Event<bool>& Application::FocusChanged() { return Host().FocusChanged(); }
Event<bool>& Application::PauseChanged() { return Host().PauseChanged(); }
Event<>& Application::Quitting() { return Host().Quitting(); }
Event<>& Application::LowMemory() { return Host().LowMemory(); }

}  // namespace VornEngine
