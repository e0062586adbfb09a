/*
 * Keeps one GL texture per Texture2D under its instance id and brings it up to date when it is
 * asked for. Get compares the stored version with the texture's: a match returns at once, a known
 * changed block is uploaded into the existing texture, and otherwise the whole picture and its
 * sampling settings are sent again. The solid default textures are made on first request and live
 * until the destructor. Entries of destroyed objects stay until Prune.
 */
#include "platform/graphics/GlTextureCache.h"

#include <epoxy/gl.h>

#include "platform/engine/Color32.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

namespace {

unsigned MakeSolid(Color32 colour) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &colour);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return id;
}

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat: break;
  }
  return GL_REPEAT;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [id, entry] : m_entries) glDeleteTextures(1, &entry.id);
  // The defaults are made on demand, so an id of 0 means that one was never asked for.
  for (unsigned* solid : {&m_white, &m_black, &m_gray, &m_bump}) {
    if (*solid) glDeleteTextures(1, solid);
  }
}

// ---- Textures ----

unsigned GlTextureCache::Get(Texture2D& texture) {
  Entry& entry = m_entries[texture.InstanceId()];
  entry.texture = &texture;
  // A new entry starts with id 0 and version 0, so the id is tested too: the version alone could
  // match before anything was uploaded.
  if (entry.id && entry.version == texture.Version()) return entry.id;
  const auto& pixels = texture.AppliedPixels();
  Texture2D::Region region;
  if (entry.id && texture.RegionsAppliedSince(entry.version, region)) {
    // Only a block changed: upload its rows alone, read in place from the whole applied picture.
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The row length is that of the whole picture, so GL steps over the pixels beside the block.
    // In a picture 10 wide, a block at x 2, y 3 starts at pixel 32 and its next row at 42.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data() + static_cast<std::size_t>(region.y) * texture.Width() + region.x);
    // Unpack settings belong to the context, so later uploads would step through their rows with
    // this length if it stayed set.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (texture.MipmapCount() > 1) glGenerateMipmap(GL_TEXTURE_2D);
    entry.version = texture.Version();
    return entry.id;
  }
  if (!entry.id) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // When the store does not hold exactly width times height pixels, reading it would run past its
  // end, so one transparent pixel is uploaded instead.
  if (pixels.size() == static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) &&
      !pixels.empty()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
  } else {
    const Color32 clear{0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
  }
  bool mipmaps = texture.MipmapCount() > 1;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  ApplySampling(texture, mipmaps);
  entry.version = texture.Version();
  return entry.id;
}

unsigned GlTextureCache::Default(std::string_view name) {
  if (name == "black") return m_black ? m_black : (m_black = MakeSolid({0, 0, 0, 255}));
  if (name == "gray") return m_gray ? m_gray : (m_gray = MakeSolid({128, 128, 128, 128}));
  // A flat normal: (0, 0, 1) packed as (0.5, 0.5, 1).
  if (name == "bump") return m_bump ? m_bump : (m_bump = MakeSolid({128, 128, 255, 255}));
  return m_white ? m_white : (m_white = MakeSolid({255, 255, 255, 255}));
}

void GlTextureCache::ApplySampling(const Texture& texture, bool hasMipmaps) {
  GLint magnify = texture.FilterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint minify = magnify;
  // Mipmap filters are chosen only when the levels exist. Bilinear reads the nearest level, the
  // remaining mode blends two.
  if (hasMipmaps) {
    minify = texture.FilterMode() == FilterMode::Point       ? GL_NEAREST_MIPMAP_NEAREST
             : texture.FilterMode() == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                             : GL_LINEAR_MIPMAP_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.WrapMode()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.WrapMode()));
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, texture.MipMapBias());
}

void GlTextureCache::Prune() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.texture) {
      ++it;
      continue;
    }
    // The id is lost with the entry, so the GL texture is deleted before the erase.
    glDeleteTextures(1, &it->second.id);
    it = m_entries.erase(it);
  }
}

}  // namespace VornEngine
