// The real headless save loop, for the crash-safety test that kills it at random moments: it edits the scene and
// saves on the main thread and on the save thread in turn, printing "start <version>" before each save and
// "saved <version>" once that version is on the disk. The version is stored in the render settings' image width.
//
//   app_documents_crash_child <data folder> <assets folder> <first version>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/documents/RegisterDocumentsTypes.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIRenderSettings.h"
#include "core/ExposeToEditor.h"
#include "mesh/PKShapeGenerator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/RecordingDevice.h"

namespace {

using namespace Tavrin;

void Say(const char* what, int version) {
  std::printf("%s %d\n", what, version);
  std::fflush(stdout);
}

VornEngine::SceneObject* NewCube() {
  VornEngine::SceneObject* cube =
      Arbelt::PlykitIntegration::PKShapeGenerator::CreateShape(Arbelt::PlykitIntegration::PKShapeType::Cube);
  cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return cube;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <data folder> <assets folder> <first version>\n", argv[0]);
    return 2;
  }
  setenv("TAVRIN_DATA_DIR", argv[1], 1);
  setenv("TAVRIN_ASSETS_DIR", argv[2], 1);
  const int first = std::atoi(argv[3]);
  VornEngine::Debug::SetStderrEnabled(false);
  RegisterDocumentsTypes();
  VornEngine::EngineOptions options;
  options.headless = true;
  VornEngine::Engine engine(std::move(options));
  VornEngine::GraphicsDevices::Install(engine, std::make_shared<VornEngine::RecordingDevice>());
  VornEngine::SceneObject::Create("Saver")->AddComponent<StateSaver>();
  VornEngine::SceneObject* moved = NewCube();
  engine.Tick(1.0f / 30.0f);
  for (int version = first;; ++version) {
    moved->Transform()->SetPosition(VornEngine::Vector3(static_cast<float>(version % 7), 0, 0));
    if (version % 5 == 0) NewCube();
    UIRenderSettings::ppSettings.renderResolutionWidth = version;
    const bool thread = version % 2 == 0;
    Say("start", version);
    StateSaver::SaveState(false, false, thread);
    while (StateSaver::LiveSaveThreads() > 0) std::this_thread::yield();
    Say("saved", version);
    engine.Tick(1.0f / 30.0f);
  }
}
