#pragma once
// The GL textures of Texture2D objects, uploaded from AppliedPixels() whenever Texture::Version() changed (Apply,
// LoadImage, Reinitialize, sampling settings; only the changed block after ApplyRegion calls alone), and the
// default textures a declared but unset texture property reads
// ("white", "black", "gray", "bump"). Needs the device's context current.

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Ref.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

class Texture2D;

class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // ---- Textures ----
  unsigned Get(Texture2D& texture);
  // A 1 x 1 texture of the named default; an unknown name gives white.
  unsigned Default(std::string_view name);
  // Filter and wrap of texture onto the bound GL texture (also for render textures).
  static void ApplySampling(const Texture& texture, bool hasMipmaps);
  // Frees the textures of objects that were destroyed.
  void Prune();

 private:
  struct Entry {
    Ref<Texture2D> texture;
    std::uint64_t version = 0;
    unsigned id = 0;
  };

  std::unordered_map<int, Entry> m_entries;  // by instance id
  unsigned m_white = 0, m_black = 0, m_gray = 0, m_bump = 0;
};

}  // namespace VornEngine
