/*
 * Turns the bytes of a picture file into a texture and saves that texture as a project item. The
 * leading bytes choose the decoder, both decoders deliver their pixels in one common shape, and
 * Decode copies those into 32-bit texels with the row order reversed. ImportAsync settles the
 * target folder and name before it reads the file, then decodes, makes a preview and saves. A
 * standard exception from the decoding onwards comes out as a FileImporterException with the first
 * failure kept inside it.
 */
#include "samples/importers/JpegImporter.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SystemInfo.h"
#include "platform/formats/Jpeg.h"
#include "platform/formats/Png.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IProjectAsyncSafe.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::Models::FileImporterException;

const Reflection::TypeInfo& JpegImporter::TargetType() const { return Reflection::TypeOf<VornEngine::Texture2D>(); }

namespace {

// Rows top to bottom, `channels` bytes a pixel (RGB or RGBA).
struct Decoded {
  int width = 0;
  int height = 0;
  // 4 for a PNG, whose decoder hands over RGBA, and 3 for a JPEG.
  int channels = 3;
  // Holds width * height * channels bytes with no padding between rows, which Decode relies on
  // when it steps from row to row: 8 x 8 RGB is 192 bytes.
  std::vector<std::uint8_t> pixels;
};

bool IsPng(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The size test has to come first, as std::equal would read past the end of a shorter input.
  // Empty input is therefore simply not a PNG.
  return bytes.size() >= sizeof(kSignature) && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Both decoders check the header's size against the limits before they allocate the pixels.
Decoded DecodeAny(std::span<const std::uint8_t> bytes, std::uint32_t maxSide) {
  if (IsPng(bytes)) {
    Formats::PngLimits limits;
    // The smaller limit wins, so a device can tighten the decoder's own limit but not widen it.
    limits.MaxSide = std::min(limits.MaxSide, maxSide);
    Formats::PngImage image = Formats::Png::Decode(bytes, limits);
    return {static_cast<int>(image.Width), static_cast<int>(image.Height), 4, std::move(image.Rgba)};
  }
  // Whatever lacks the PNG signature is taken for a JPEG, so unknown data fails in this decoder
  // and needs no check of its own.
  Formats::JpegLimits limits;
  limits.MaxSide = std::min(limits.MaxSide, maxSide);
  Formats::JpegImage image = Formats::Jpeg::Decode(bytes, limits);
  return {static_cast<int>(image.Width), static_cast<int>(image.Height), 3, std::move(image.Rgb)};
}

}  // namespace

VornEngine::Texture2D* JpegImporter::Decode(std::span<const std::uint8_t> bytes, const std::string& filePath) {
  // Raised to 1 before the cast, since a negative size would turn into a huge unsigned limit: -1
  // would become 4294967295.
  const auto side = static_cast<std::uint32_t>(std::max(1, VornEngine::SystemInfo::MaxTextureSize()));
  Decoded image;
  try {
    image = DecodeAny(bytes, side);
  } catch (const std::exception&) {
    throw FileImporterException("Unable to load image " + filePath, std::current_exception());
  }
  const int width = image.width;
  const int height = image.height;
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(image.channels);
  std::vector<VornEngine::Color32> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Texture rows run from the bottom up and file rows from the top down. With 8 rows of 24
    // bytes, y = 0 reads file row 7, at byte 168.
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    VornEngine::Color32* out = texels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + static_cast<std::size_t>(x) * image.channels;
      // RGB data has no fourth byte to read, so its alpha is filled in as opaque.
      out[x] = VornEngine::Color32(p[0], p[1], p[2], image.channels == 4 ? p[3] : 255);
    }
  }
  // The caller has to destroy the returned texture; ImportAsync does so through its local guard.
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
  // "Assets/Pics/photo" gives the folder "Assets/Pics" and the name "photo". Without a slash the
  // whole path is the name and the folder stays empty.
  std::string name = targetPath.substr(slash == std::string::npos ? 0 : slash + 1);
  std::shared_ptr<Arbelt::QvSL::ProjectItem> root = project.State().RootFolder();
  // An empty folder path means the root itself. A null root stays null and ends in the exception
  // below, before the file is read.
  std::shared_ptr<Arbelt::QvSL::ProjectItem> folder = folderPath.empty() || !root ? root : root->Get(folderPath);
  if (!folder) throw FileImporterException("The folder " + folderPath + " is not in the project");

  // A failed read or download reaches the caller as it is.
  const std::vector<std::uint8_t> bytes = co_await DownloadBytesAsync(filePath, cancelToken);
  // Stays null when the save succeeds, so the throw after the try block is passed over.
  std::exception_ptr failure;
  std::string message;
  try {
    VornEngine::Texture2D* texture = Decode(bytes, filePath);
    texture->SetName(name);
    // The store keeps its own copy of what it saves: the decoded texture goes however the save ends.
    struct DestroyTexture {
      // The guard lives in the coroutine's frame, so the texture outlasts the suspension in
      // SaveAsync.
      VornEngine::Texture2D* texture;
      ~DestroyTexture() { VornEngine::Object::DestroyImmediate(texture); }
    } destroy{texture};
    auto* previews = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IResourcePreviewUtility>();
    // One entry, matching the single folder, object and name passed with it. With no preview
    // service it stays as constructed, and the import goes on.
    std::vector<Arbelt::QvSL::PreviewBytes> previewBytes(1);
    if (previews != nullptr) {
      const std::vector<std::byte> preview = previews->CreatePreviewData(texture, true);
      const auto* first = reinterpret_cast<const std::uint8_t*>(preview.data());
      previewBytes[0] = std::vector<std::uint8_t>(first, first + preview.size());
    }
    Arbelt::QvSL::ProjectItems folders{folder};
    Arbelt::QvSL::VornObjects objects{VornEngine::Ref<VornEngine::Object>(texture)};
    std::vector<std::string> names{std::move(name)};
    // Safe() holds the store's lock across the save and lets it go however the save ends.
    co_await project.Safe().SaveAsync(std::move(folders), std::move(previewBytes), std::move(objects),
                                      std::move(names), true, cancelToken);
  } catch (const std::exception& e) {
    message = e.what();
    failure = std::current_exception();
  }
  if (failure) throw FileImporterException(message, failure);
}

}  // namespace Tavrin::Samples
