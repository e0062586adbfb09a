#pragma once
// A target that cameras, blits and clears draw into, with its pixels kept in a CPU store (PixelBuffer) that the
// recording back end draws into and Texture2D::ReadPixels reads. Also the one active target, the pool of
// temporaries and the hidden screen target. Nothing converts colour: the read/write space is stored and reported
// only. Main thread only.
//
// The pixel seam: a device that keeps the real pixels elsewhere (the GL back end keeps them on the GPU) installs a
// PixelSource. Before every CPU read (CpuPixels) the source fills the store from the device, only the colours of the
// block read when a read asks for part of the target (the rest may stay stale, and a later whole read fills it). In the other direction
// the store is the truth whenever Version() changed since the device last looked: a target made, released, resized
// or reset on the CPU (a fresh temporary, cleared to (0, 0, 0, 0) with depth 1), so the device then clears or
// uploads its copy. A pooled temporary handed out again is cleared by the device instead when it installed a
// DeviceClear that accepts it: the store keeps stale pixels then, and the device's copy is the truth until the next
// CPU read fills the store from it.

#include <functional>

#include "platform/engine/RenderTextureFormat.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTextureReadWrite.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

class RenderTexture : public Texture {
 public:
  // ---- Construction ----
  // Describes a target; the device makes it on Create() or on first use. A size below 1 or above
  // SystemInfo::MaxTextureSize(), or depth bits other than 0, 16, 24 or 32, throw ArgumentException.
  static RenderTexture* Create(int width, int height, int depthBits,
                               RenderTextureFormat format = RenderTextureFormat::Default,
                               RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  // A 0 x 0 description, as Instantiate makes before copying settings into it; code uses the Create above.
  RenderTexture() = default;

  // ---- Settings ----
  int DepthBits() const { return m_depthBits; }
  RenderTextureFormat Format() const { return m_format; }
  RenderTextureReadWrite ReadWrite() const { return m_readWrite; }
  int AntiAliasing() const { return m_antiAliasing; }
  // 1, 2, 4 or 8 samples; other counts throw ArgumentException.
  void SetAntiAliasing(int samples);
  bool UseMipMap() const { return m_useMipMap; }
  void SetUseMipMap(bool value);
  bool AutoGenerateMips() const { return m_autoGenerateMips; }
  void SetAutoGenerateMips(bool value);
  bool EnableRandomWrite() const { return m_enableRandomWrite; }
  void SetEnableRandomWrite(bool value) { m_enableRandomWrite = value; }

  // ---- On the device ----
  // Makes the target, cleared to (0, 0, 0, 0) with depth 1; true when it is made. An unsupported format or a target
  // larger than the device's memory logs an error naming the target and returns false.
  bool Create();
  // Frees the device target and the CPU store; the description stays, and using it makes it again.
  void Release();
  bool IsCreated() const { return m_created; }

  // ---- The active target ----
  // Where ReadPixels reads from; null is the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* target);

  // ---- Temporaries ----
  // A free pooled target of exactly this description, or a new one; either way cleared to (0, 0, 0, 0) with
  // depth 1. Sizes and depth bits are checked as in Create; a target the device cannot make logs its error and comes
  // back uncreated.
  static RenderTexture* GetTemporary(int width, int height, int depthBits = 0,
                                     RenderTextureFormat format = RenderTextureFormat::Default,
                                     RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                     int antiAliasing = 1);
  // Back to the pool. Releasing one twice, or a target that is no temporary, logs a warning and does nothing;
  // null does nothing.
  static void ReleaseTemporary(RenderTexture* target);
  // Called by the render loop once a frame: pooled targets left unused for kFramesKept calls are destroyed.
  static void CollectUnusedTemporaries();
  static constexpr int kFramesKept = 3;

  // ---- The screen ----
  // The hidden target the screen is drawn into, kept at Screen::Width() x Screen::Height() with 24 depth bits.
  static RenderTexture& ScreenTarget();

  // ---- CPU pixels ----
  // The store that CPU back ends draw into, made (Create) on first use; 0 x 0 when the target cannot be made.
  PixelBuffer& Pixels();
  // The store as a CPU read must see it: filled by the pixel source first when one is installed.
  const PixelBuffer& CpuPixels();
  // The same for a read of the block's colours alone (inside the store): depths, and colours outside it, may be
  // stale.
  const PixelBuffer& CpuPixels(const PixelBuffer::Block& block);
  using PixelSource =
      std::function<void(const RenderTexture& target, PixelBuffer& pixels, const PixelBuffer::Block& block)>;
  // Installed by a device that keeps pixels elsewhere; an empty function removes it.
  static void SetPixelSource(PixelSource source);
  // Clears the device's copy of a target to (0, 0, 0, 0) with depth 1 and answers true; false when the device holds
  // no current copy, and the CPU store is cleared instead. Installed beside the pixel source; empty removes it.
  using DeviceClear = std::function<bool(RenderTexture& target)>;
  static void SetDeviceClear(DeviceClear clear);

 private:
  friend void RegisterTextureTypes();
  // Instantiate copies the description only: the copy is made on the device when it is first used.
  static void CopySettings(const Object& from, Object& to);
  void ClearContents();

  int m_depthBits = 0;
  RenderTextureFormat m_format = RenderTextureFormat::Default;
  RenderTextureReadWrite m_readWrite = RenderTextureReadWrite::Default;
  int m_antiAliasing = 1;
  bool m_useMipMap = false;
  bool m_autoGenerateMips = true;
  bool m_enableRandomWrite = false;
  bool m_created = false;
  PixelBuffer m_pixels;
};

}  // namespace VornEngine
