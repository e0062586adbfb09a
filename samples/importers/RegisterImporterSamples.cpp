/*
 * Makes the importer class known to reflection and supplies its icon, which is drawn in code
 * instead of loaded from a file.
 */
#include "samples/importers/RegisterImporterSamples.h"

#include <utility>

#include "core/KnownAssemblies.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/IconPainter.h"
#include "samples/importers/JpegImporter.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Tavrin::Samples {

namespace {

// A framed picture: a mountain under the sun.
VornEngine::Sprite* JpgIcon() {
  using Point = VornEngine::UI::IconPainter::Point;
  // Points are fractions of the icon's side, with y growing upwards: the peak at 0.58 lies below
  // the sun's centre at 0.66.
  VornEngine::UI::IconPainter painter;
  painter.Polyline({Point{0.12f, 0.2f}, Point{0.88f, 0.2f}, Point{0.88f, 0.8f}, Point{0.12f, 0.8f}}, true);
  painter.Fill({Point{0.18f, 0.26f}, Point{0.42f, 0.58f}, Point{0.56f, 0.42f}, Point{0.66f, 0.52f}, Point{0.82f, 0.26f}});
  painter.Disc(Point{0.7f, 0.66f}, 0.06f);
  return painter.ToSprite(JpegImporter::kIconPath);
}

}  // namespace

void RegisterImporterSamples() {
  static bool registered = false;
  // The exchange sets the flag and returns its old value, so only the first call gets into the
  // block.
  if (!std::exchange(registered, true)) {
    Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
    constexpr const char* kModule = "Samples.Importers";
    Reflection::Registry::Module(kModule)
        .Class<JpegImporter>("Tavrin.Samples", "JpegImporter")
        .Base<Arbelt::DaRevadi::Models::ProjectFileImporterAsync>();
    Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  }
  // Passes the function itself and not a sprite, so nothing is painted on this line.
  VornEngine::Resources::Register<VornEngine::Sprite>(JpegImporter::kIconPath, &JpgIcon);
}

}  // namespace Tavrin::Samples
