/*
 * Shows cursor images on behalf of one holder at a time: m_lock names the holder, m_texture the
 * image last set, and a request that passes the lock and changes the image reaches the system
 * through Show.
 */
#include "core/CursorHelper.h"

#include "platform/input/Cursor.h"

using VornEngine::CursorMode;
using VornEngine::Texture2D;
using VornEngine::Vector2;

namespace Arbelt::QvCommon {

void CursorHelper::Show(Texture2D* texture, Vector2 hotspot, CursorMode mode) {
  // The system call takes the hot spot in pixels: (0.5, 0.5) on a 32 by 32 texture becomes (16,
  // 16).
  Vector2 pixels = texture ? Vector2{hotspot.x * texture->Width(), hotspot.y * texture->Height()} : Vector2{};
  VornEngine::Cursor::SetCursor(texture, pixels, mode);
}

bool CursorHelper::SetCursor(const void* owner, Texture2D* texture, Vector2 hotspot, CursorMode mode) {
  if (m_lock && m_lock != owner) return false;
  if (!texture) {
    texture = m_defaultCursorTexture.Get();
    hotspot = m_defaultCursorHotspot;
  }
  m_lock = owner;
  // The caller holds the cursor by now; with an unchanged texture a new hot spot or mode is not
  // applied.
  if (m_texture.Get() == texture) return false;
  m_texture = texture;
  // Back to the system cursor first, so a mode change never shows the new image with the old settings.
  VornEngine::Cursor::SetCursor(nullptr, {}, CursorMode::Auto);
  Show(texture, hotspot, mode);
  return true;
}

bool CursorHelper::SetCursor(const void* owner, KnownCursor cursor, Vector2 hotspot, CursorMode mode) {
  auto it = m_knownCursorToTexture.find(cursor);
  return SetCursor(owner, it == m_knownCursorToTexture.end() ? nullptr : it->second.Get(), hotspot, mode);
}

void CursorHelper::ResetCursor(const void* owner) {
  if (m_lock != owner) return;
  m_lock = nullptr;
  m_texture = m_defaultCursorTexture;
  Show(m_defaultCursorTexture.Get(), m_defaultCursorHotspot, CursorMode::Auto);
}

void CursorHelper::SetDefaultCursor(Texture2D* texture, Vector2 hotspot) {
  m_defaultCursorTexture = texture;
  m_defaultCursorHotspot = hotspot;
  // A null owner matches only an unheld cursor, so a holder's image stays until its own reset.
  ResetCursor(nullptr);
}

}  // namespace Arbelt::QvCommon
