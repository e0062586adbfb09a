#pragma once
// The sample importer: a ".jpg" file (a JPEG, or a PNG under that name) becomes a 2D texture asset of the project,
// with its preview. The file comes from outside, so the image is decoded within limits and a damaged one fails the
// import instead of reaching the texture.

#include <cstdint>
#include <span>
#include <string>

#include "view_models/ProjectFileImporterAsync.h"

namespace VornEngine {
class Texture2D;
}

namespace Tavrin::Samples {

class JpegImporter : public Arbelt::DaRevadi::Models::ProjectFileImporterAsync {
 public:
  std::string FileExt() const override { return ".jpg"; }
  static constexpr const char* kIconPath = "Importers/Jpg";
  std::string IconPath() const override { return kIconPath; }
  const Reflection::TypeInfo& TargetType() const override;
  using ProjectFileImporterAsync::ImportAsync;

  // A texture of the image, rows turned into the texture's bottom-up order; malformed data or an image over the
  // decoder's limits or the device's texture size throws FileImporterException("Unable to load image " + path).
  static VornEngine::Texture2D* Decode(std::span<const std::uint8_t> bytes, const std::string& filePath);

 protected:
  VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath, Arbelt::QvSL::IProjectAsync& project,
                                 VornEngine::CancellationToken cancelToken) override;
};

}  // namespace Tavrin::Samples
