#include "samples/importers/JpegImporter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SystemInfo.h"
#include "platform/formats/Jpeg.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::Models::FileImporterException;

const Reflection::TypeInfo& JpegImporter::TargetType() const { return Reflection::TypeOf<VornEngine::Texture2D>(); }

VornEngine::Texture2D* JpegImporter::Decode(std::span<const std::uint8_t> bytes, const std::string& filePath) {
  const auto side = static_cast<std::uint32_t>(std::max(1, VornEngine::SystemInfo::MaxTextureSize()));
  Formats::JpegLimits limits;
  limits.MaxSide = std::min(limits.MaxSide, side);
  Formats::JpegImage image;
  try {
    image = Formats::Jpeg::Decode(bytes, limits);
  } catch (const std::exception& e) {
    throw FileImporterException("Unable to decode " + filePath + ": " + e.what(), std::current_exception());
  }
  const auto width = static_cast<int>(image.Width);
  const auto height = static_cast<int>(image.Height);
  std::vector<VornEngine::Color32> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = image.Rgb.data() + static_cast<std::size_t>(height - 1 - y) * width * 3;
    VornEngine::Color32* out = texels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) out[x] = VornEngine::Color32(row[3 * x], row[3 * x + 1], row[3 * x + 2], 255);
  }
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(width, height);
  texture->SetPixels32(texels);
  texture->Apply();
  return texture;
}

VornEngine::Task<> JpegImporter::ImportAsync(std::string filePath, std::string targetPath,
                                             Arbelt::QvSL::IProjectAsync& project,
                                             VornEngine::CancellationToken cancelToken) {
  const std::size_t slash = targetPath.rfind('/');
  const std::string folderPath = slash == std::string::npos ? std::string() : targetPath.substr(0, slash);
  std::string name = targetPath.substr(slash == std::string::npos ? 0 : slash + 1);
  std::shared_ptr<Arbelt::QvSL::ProjectItem> root = project.State().RootFolder();
  std::shared_ptr<Arbelt::QvSL::ProjectItem> folder = folderPath.empty() || !root ? root : root->Get(folderPath);
  if (!folder) throw FileImporterException("The folder " + folderPath + " is not in the project");

  const std::vector<std::uint8_t> bytes = co_await DownloadBytesAsync(filePath, cancelToken);
  VornEngine::Texture2D* texture = Decode(bytes, filePath);
  texture->SetName(name);
  // The store keeps its own copy of what it saves: the decoded texture goes however the save ends.
  struct DestroyTexture {
    VornEngine::Texture2D* texture;
    ~DestroyTexture() { VornEngine::Object::DestroyImmediate(texture); }
  } destroy{texture};
  Arbelt::QvSL::ProjectItems folders{folder};
  std::vector<Arbelt::QvSL::PreviewBytes> previews(1);
  Arbelt::QvSL::VornObjects objects{VornEngine::Ref<VornEngine::Object>(texture)};
  std::vector<std::string> names{std::move(name)};
  co_await project.Safe().SaveAsync(std::move(folders), std::move(previews), std::move(objects), std::move(names),
                                    true, cancelToken);
}

}  // namespace Tavrin::Samples
