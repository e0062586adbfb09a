/*
 * Two menu commands that look up what they depend on at the moment of the call, log an error and
 * stop when it is absent, and otherwise hand the work to the terrain tools or the window manager.
 */
#include "samples/editor_examples/TerrainEditorExampleMenu.h"

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "ui_controls/RegionSplitType.h"
#include "terrain/TerrainInit.h"

namespace Tavrin::Samples {

void TerrainEditorExampleMenu::CreateTerrain() {
  // The initializer is only tested for presence; the creation below is a static call that takes no
  // instance.
  if (VornEngine::FindFirst<Arbelt::QvTerrain::TerrainInit>(true) == nullptr) {
    VornEngine::Debug::LogError("Create Terrain: the scene has no terrain initializer");
    return;
  }
  Arbelt::QvTerrain::TerrainInit::CreateTerrain();
}

void TerrainEditorExampleMenu::ImportTexture() {
  auto* wm = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IWindowManager>();
  if (wm == nullptr) {
    VornEngine::Debug::LogError("Import Texture: the editor has no window manager");
    return;
  }
  wm->CreateWindow(Arbelt::DaRevadi::BuiltInWindowNames::ImportFile, true, Arbelt::UIControls::RegionSplitType::None,
                   0.3f, nullptr);
}

}  // namespace Tavrin::Samples
