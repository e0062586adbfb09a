/*
 * Teaches Resources to load picture files as textures and to derive sprites from them. LoadTexture
 * decodes the file's bytes, and SpriteOf wraps the loaded texture without reading the file again.
 */
#include "platform/graphics/ImageLoaders.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

namespace {

Object* LoadTexture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Reaching the end of the file is normal and does not set bad(). An empty file passes this test
  // and is left to LoadImage to judge.
  if (!in.is_open() || in.bad()) {
    Debug::LogWarning("The picture " + file.string() + " could not be read.");
    return nullptr;
  }
  Texture2D* texture = Texture2D::Create(1, 1);
  texture->SetName(file.stem().string());
  if (!texture->LoadImage(std::as_bytes(std::span(bytes)))) {
    // The texture object exists before decoding, so a failed decode has to destroy it.
    Object::DestroyImmediate(texture);
    return nullptr;
  }
  return texture;
}

Object* SpriteOf(Object& loaded) {
  auto* texture = dynamic_cast<Texture2D*>(&loaded);
  if (!texture) return nullptr;
  // The rectangle is in pixels: a 64 x 32 picture gives (0, 0, 64, 32).
  VornEngine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Sprite::Create(texture, whole, {0.5f, 0.5f});
}

}  // namespace

void RegisterImageLoaders() {
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    Resources::RegisterLoader(extension, LoadTexture);
    Resources::RegisterDerivedLoader(extension, SpriteOf);
  }
}

}  // namespace VornEngine
