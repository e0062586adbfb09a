#pragma once
// The single owner of the desktop cursor: whoever set it holds it until they reset it, and nobody else may change
// it meanwhile. Hot spots are fractions of the texture size ((0.5, 0.5) is the centre).

#include <map>

#include "core/KnownCursor.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/CursorMode.h"

namespace Arbelt::QvCommon {

class CursorHelper {
 public:
  // ---- Setting ----
  // False while another owner holds the cursor, and when the texture is the one shown already (nothing changes);
  // otherwise the owner holds the cursor and the result is true. No texture means the default one.
  bool SetCursor(const void* owner, VornEngine::Texture2D* texture, VornEngine::Vector2 hotspot,
                 VornEngine::CursorMode mode);
  bool SetCursor(const void* owner, VornEngine::Texture2D* texture) {
    return SetCursor(owner, texture, {0.5f, 0.5f}, VornEngine::CursorMode::Auto);
  }
  // The texture mapped to the known cursor; none when unmapped.
  bool SetCursor(const void* owner, KnownCursor cursor, VornEngine::Vector2 hotspot, VornEngine::CursorMode mode);
  bool SetCursor(const void* owner, KnownCursor cursor) {
    return SetCursor(owner, cursor, {0.5f, 0.5f}, VornEngine::CursorMode::Auto);
  }
  // Only the holder can reset: the holder is cleared and the default cursor shown.
  void ResetCursor(const void* owner);

  // ---- Textures ----
  void SetCursorTexture(KnownCursor cursor, VornEngine::Texture2D* texture) { Map(cursor, texture); }
  void Map(KnownCursor cursor, VornEngine::Texture2D* texture) { m_knownCursorToTexture[cursor] = texture; }
  void ClearCursorTextures() { Reset(); }
  void Reset() { m_knownCursorToTexture.clear(); }
  // Stores the default and shows it unless someone holds the cursor.
  void SetDefaultCursor(VornEngine::Texture2D* texture, VornEngine::Vector2 hotspot);

 private:
  static void Show(VornEngine::Texture2D* texture, VornEngine::Vector2 hotspot, VornEngine::CursorMode mode);

  // Compared only, never dereferenced.
  const void* m_lock = nullptr;
  VornEngine::Ref<VornEngine::Texture2D> m_texture;
  std::map<KnownCursor, VornEngine::Ref<VornEngine::Texture2D>> m_knownCursorToTexture;
  VornEngine::Ref<VornEngine::Texture2D> m_defaultCursorTexture;
  VornEngine::Vector2 m_defaultCursorHotspot;
};

}  // namespace Arbelt::QvCommon
