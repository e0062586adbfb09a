/*
 * Holds the size and sampling state that all textures share, and gives a texture a new version
 * number whenever that state is changed through the methods here. Derived types check sides with
 * CheckSize, store them with SetSize and call BumpVersion after changing anything else a back end
 * uploads. The sampling setters skip the bump when the value stays the same, so a repeated call
 * causes no upload. The last function registers the texture types, Sprite and the image loaders.
 */
#include "platform/graphics/Texture.h"

#include <atomic>
#include <string>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/Cubemap.h"
#include "platform/graphics/ImageLoaders.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Texture2DArray.h"
#include "platform/graphics/Texture3D.h"

namespace VornEngine {

namespace {

// One counter for every texture, so a version is never seen twice: a copy or a texture made in the place of a
// destroyed one can never look unchanged to a back end.
std::uint64_t NextVersion() {
  // Atomic, so textures made or changed on different threads still draw different numbers. The
  // first one handed out is 1, so no texture reports version 0.
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

Texture::Texture() : m_version(NextVersion()) {}

Texture& Texture::operator=(const Texture& other) {
  DataAsset::operator=(other);
  m_width = other.m_width;
  m_height = other.m_height;
  m_filterMode = other.m_filterMode;
  m_wrapMode = other.m_wrapMode;
  m_anisoLevel = other.m_anisoLevel;
  m_mipMapBias = other.m_mipMapBias;
  // The source's version is not copied: the target draws its own, because its content has changed
  // for a back end that knew it before.
  BumpVersion();
  return *this;
}

// ---- Sampling ----

void Texture::SetFilterMode(VornEngine::FilterMode mode) {
  if (mode == m_filterMode) return;
  m_filterMode = mode;
  BumpVersion();
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  if (mode == m_wrapMode) return;
  m_wrapMode = mode;
  BumpVersion();
}

void Texture::SetAnisoLevel(int level) {
  if (level == m_anisoLevel) return;
  m_anisoLevel = level;
  BumpVersion();
}

void Texture::SetMipMapBias(float bias) {
  // A NaN bias never equals itself, so setting NaN bumps the version on each call.
  if (bias == m_mipMapBias) return;
  m_mipMapBias = bias;
  BumpVersion();
}

// ---- For derived types ----

void Texture::SetSize(int width, int height) {
  // Neither checks the sides nor compares them with the old ones. Texture2D::Reset relies on the
  // bump even at an unchanged size, since it has replaced the texels.
  m_width = width;
  m_height = height;
  BumpVersion();
}

void Texture::BumpVersion() { m_version = NextVersion(); }

void Texture::CheckSize(int width, int height) {
  int largest = SystemInfo::MaxTextureSize();
  auto check = [largest](int size, const char* name) {
    if (size < 1 || size > largest) {
      throw ArgumentException("A texture side must be between 1 and " + std::to_string(largest) + " pixels, not " +
                                  std::to_string(size) + ".",
                              name);
    }
  };
  check(width, "width");
  check(height, "height");
}

// ---- Registration ----

void RegisterTextureTypes() {
  RegisterDataAssetType<Texture, DataAsset>({.fullName = "VornEngine.Texture", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Texture2D, Texture>(
      {.fullName = "VornEngine.Texture2D", .moduleName = "VornEngine.CoreModule"});
  // The one registration here that passes its own copyFields function.
  RegisterDataAssetType<RenderTexture, Texture>({.fullName = "VornEngine.RenderTexture",
                                                 .moduleName = "VornEngine.CoreModule",
                                                 .copyFields = &RenderTexture::CopySettings});
  RegisterDataAssetType<Texture3D, Texture>(
      {.fullName = "VornEngine.Texture3D", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Cubemap, Texture>({.fullName = "VornEngine.Cubemap", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Texture2DArray, Texture>(
      {.fullName = "VornEngine.Texture2DArray", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Sprite, DataAsset>({.fullName = "VornEngine.Sprite", .moduleName = "VornEngine.CoreModule"});
  RegisterImageLoaders();
}

}  // namespace VornEngine
