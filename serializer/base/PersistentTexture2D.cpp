// The hand-written steps of the 2D texture record: the image travels encoded, PNG (JPEG for 24-bit RGB), so a
// texture the engine keeps only for drawing is encoded through a readable copy.
#include "serializer/base/PersistentTexture2D.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "core/TextureExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/graphics/TextureFormat.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::Texture2D;
using VornEngine::TextureFormat;

// Only a readable texture in one of these four formats goes straight to the encoder; an ARGB32
// texture that is not readable takes the copy in ReadFromImpl.
bool EncodedAsItIs(const Texture2D& texture) {
  const TextureFormat format = texture.Format();
  const bool plain = format == TextureFormat::ARGB32 || format == TextureFormat::RGBA32 ||
                     format == TextureFormat::RGB24 || format == TextureFormat::Alpha8;
  return plain && texture.IsReadable();
}

// sourceFormat is the original texture's format, not necessarily the image's: the copy of an
// unreadable RGB24 texture still becomes JPEG.
std::vector<std::byte> Encode(const Texture2D& image, TextureFormat sourceFormat) {
  return sourceFormat == TextureFormat::RGB24 ? image.EncodeToJPG() : image.EncodeToPNG();
}

}  // namespace

template <class TID>
void PersistentTexture2D<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentTexture<TID>::ReadFromImpl(object);
  Texture2D& texture = PersistentSurrogateBase::Cast<Texture2D>(object);
  // A static resource keeps only what the base step copied; WriteToImpl makes the same test, so
  // its pixels are neither encoded nor loaded.
  if (this->AssetDB().IsStaticResourceID(this->ToID(&texture))) return;
  try {
    std::vector<std::byte> encoded;
    if (EncodedAsItIs(texture)) {
      encoded = Encode(texture, texture.Format());
    } else {
      Texture2D* copy = QvCommon::TextureExtensions::DeCompress(texture);
      try {
        encoded = Encode(*copy, texture.Format());
      } catch (...) {
        // The copy belongs to this block, so it is destroyed on failure too; the rethrow hands the
        // error to the outer handler.
        VornEngine::Object::DestroyImmediate(copy);
        throw;
      }
      VornEngine::Object::DestroyImmediate(copy);
    }
    const auto* first = reinterpret_cast<const std::uint8_t*>(encoded.data());
    m_bytes.emplace(first, first + encoded.size());
    // Says that an image was captured, not that the texture was readable: one encoded through a
    // copy is marked true as well.
    m_isReadable = true;
    m_mipChain = texture.MipmapCount() > 1;
  } catch (const std::exception& e) {
    // A failed encoding does not fail the record: with the flag false, WriteToImpl skips LoadImage
    // and runs the base step alone.
    VornEngine::Debug::LogError(e.what());
    m_bytes.emplace();
    m_isReadable = false;
  }
}

template <class TID>
Reflection::Value PersistentTexture2D<TID>::WriteToImpl(const Reflection::Value& object) {
  Texture2D& texture = PersistentSurrogateBase::Cast<Texture2D>(object);
  if (this->AssetDB().IsStaticResourceID(this->ToID(&texture))) return PersistentTexture<TID>::WriteToImpl(object);
  if (m_isReadable) {
    // An absent m_bytes is handled as an empty image, so it meets the same LoadImage check.
    const std::vector<std::uint8_t> none;
    const std::vector<std::uint8_t>& bytes = m_bytes ? *m_bytes : none;
    // A damaged image fails this texture's load; the texture keeps its pixels and name.
    if (!texture.LoadImage(std::as_bytes(std::span(bytes))))
      throw VornEngine::InvalidDataException("The 2D texture record's m_bytes hold no image that can be loaded.");
  }
  return PersistentTexture<TID>::WriteToImpl(object);
}

template <class TID>
bool PersistentTexture2D<TID>::CanInstantiate(const Reflection::TypeInfo*) {
  return true;
}

template <class TID>
Reflection::Value PersistentTexture2D<TID>::Instantiate(const Reflection::TypeInfo*) {
  // The mip chain is chosen here from the record; the pixels follow in WriteToImpl.
  return Reflection::Value(Texture2D::Create(1, 1, TextureFormat::ARGB32, m_mipChain));
}

template class PersistentTexture2D<std::int64_t>;
template class PersistentTexture2D<Formats::Guid>;

}  // namespace Arbelt::QvSL
