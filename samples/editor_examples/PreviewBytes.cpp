/*
 * Fetches an object's preview from the utility found through IOC and converts it to the optional
 * byte vector callers expect.
 */
#include "samples/editor_examples/PreviewBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/IOC.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Tavrin::Samples {

Arbelt::QvSL::PreviewBytes PreviewBytesOf(VornEngine::Object* object) {
  auto* previews = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IResourcePreviewUtility>();
  if (!previews || !object) return std::nullopt;
  const std::vector<std::byte> data = previews->CreatePreviewData(object, true);
  std::vector<std::uint8_t> bytes(data.size());
  // std::byte does not convert to an integer implicitly. Empty data gives an empty vector, not
  // nullopt.
  std::transform(data.begin(), data.end(), bytes.begin(), [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
  return bytes;
}

}  // namespace Tavrin::Samples
