/*
 * Makes, clears, pools and frees render targets whose pixels sit in a CPU store, with a device
 * able to step in through two installed functions. A target starts as a description; the member
 * Create() checks it and allocates the store, and the pixel accessors call that first, so use
 * makes the target. Making, releasing or clearing on the CPU bumps the version. The pool, the
 * active and screen targets and the device's functions share one static Targets object.
 */
#include "platform/graphics/RenderTexture.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace VornEngine {

namespace {

// An entry stays in the pool while its target is lent out; releasedAt has meaning only while inUse
// is false.
struct PooledTarget {
  Ref<RenderTexture> target;
  bool inUse = true;
  int releasedAt = 0;  // the collection count when it was last released
};

// Process-wide, but every target is held through a Ref: those of an engine that stopped read as gone, and are
// dropped or made again.
struct Targets {
  Ref<RenderTexture> active;
  Ref<RenderTexture> screen;
  std::vector<PooledTarget> pool;
  int collections = 0;
  RenderTexture::PixelSource pixelSource;
  RenderTexture::DeviceClear deviceClear;
};

Targets& TheTargets() {
  static Targets targets;
  return targets;
}

// Runs before the pool is searched or aged, because both then use the entries' targets without a
// null test.
void DropDestroyed(std::vector<PooledTarget>& pool) {
  std::erase_if(pool, [](const PooledTarget& entry) { return !entry.target; });
}

void CheckDepthBits(int depthBits) {
  if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) {
    throw ArgumentException("A render texture has 0, 16, 24 or 32 depth bits, not " + std::to_string(depthBits) + ".",
                            "depthBits");
  }
}

void CheckAntiAliasing(int samples) {
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
    throw ArgumentException("A render texture takes 1, 2, 4 or 8 samples, not " + std::to_string(samples) + ".",
                            "antiAliasing");
  }
}

// Colour bytes per pixel for the memory estimate in Create(); a depth-only target has none.
int ColourBytes(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGBHalf: return 8;
    case RenderTextureFormat::ARGBFloat: return 16;
    case RenderTextureFormat::Depth: return 0;
    case RenderTextureFormat::Default:
    case RenderTextureFormat::ARGB32: break;
  }
  return 4;
}

constexpr Color32 kClearColour{0, 0, 0, 0};
constexpr float kFarDepth = 1.0f;

}  // namespace

// ---- Construction ----

RenderTexture* RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format,
                                     RenderTextureReadWrite readWrite) {
  // Checked before the object exists, so a throw leaves no half-described asset behind.
  CheckSize(width, height);
  CheckDepthBits(depthBits);
  auto* target = DataAsset::Create<RenderTexture>();
  target->m_depthBits = depthBits;
  target->m_format = format;
  target->m_readWrite = readWrite;
  target->SetSize(width, height);
  return target;
}

void RenderTexture::CopySettings(const Object& from, Object& to) {
  const auto& original = static_cast<const RenderTexture&>(from);
  auto& copy = static_cast<RenderTexture&>(to);
  // Assigns the base part alone; assigning the whole object would also carry over m_created and
  // the pixels.
  copy.Texture::operator=(original);
  copy.m_depthBits = original.m_depthBits;
  copy.m_format = original.m_format;
  copy.m_readWrite = original.m_readWrite;
  copy.m_antiAliasing = original.m_antiAliasing;
  copy.m_useMipMap = original.m_useMipMap;
  copy.m_autoGenerateMips = original.m_autoGenerateMips;
  copy.m_enableRandomWrite = original.m_enableRandomWrite;
}

// ---- Settings ----

void RenderTexture::SetAntiAliasing(int samples) {
  CheckAntiAliasing(samples);
  // An unchanged value keeps the version, so the device is given no cause to look again.
  if (samples == m_antiAliasing) return;
  m_antiAliasing = samples;
  BumpVersion();
}

void RenderTexture::SetUseMipMap(bool value) {
  if (value == m_useMipMap) return;
  m_useMipMap = value;
  BumpVersion();
}

void RenderTexture::SetAutoGenerateMips(bool value) {
  if (value == m_autoGenerateMips) return;
  m_autoGenerateMips = value;
  BumpVersion();
}

// ---- On the device ----

bool RenderTexture::Create() {
  // A made target keeps its pixels, which lets every accessor call this freely.
  if (m_created) return true;
  std::string what = "The render texture '" + Name() + "' of " + std::to_string(Width()) + " x " +
                     std::to_string(Height()) + " pixels cannot be made: ";
  if (Width() < 1 || Height() < 1) {
    Debug::LogError(what + "it has no size.");
    return false;
  }
  if (!SystemInfo::SupportsRenderTextureFormat(m_format)) {
    Debug::LogError(what + "the device does not support its format.");
    return false;
  }
  // Widened to 64 bits before multiplying, as large targets overflow an int. For 1920 x 1080 in
  // ARGBHalf with 24 depth bits and 4 samples: 2073600 * (8 + 3) * 4 = 91238400 bytes, which
  // rounds up to 88 MB.
  std::uint64_t bytes = std::uint64_t(Width()) * std::uint64_t(Height()) *
                        std::uint64_t(ColourBytes(m_format) + m_depthBits / 8) * std::uint64_t(m_antiAliasing);
  std::uint64_t megabytes = (bytes + (1u << 20) - 1) >> 20;
  // A negative size would turn into a huge unsigned number and let every target pass.
  std::uint64_t available = static_cast<std::uint64_t>(std::max(0, SystemInfo::GraphicsMemorySize()));
  if (megabytes > available) {
    Debug::LogError(what + "it needs " + std::to_string(megabytes) + " MB, more than the device's " +
                    std::to_string(available) + " MB.");
    return false;
  }
  // The estimate covers device memory only, so the CPU allocation can still fail; m_created is
  // then still false and the next use tries again.
  try {
    m_pixels.Reset(Width(), Height(), kClearColour, kFarDepth);
  } catch (const std::bad_alloc&) {
    Debug::LogError(what + "there is no memory for its pixels.");
    return false;
  }
  m_created = true;
  BumpVersion();
  return true;
}

void RenderTexture::Release() {
  if (!m_created) return;
  m_pixels = {};
  m_created = false;
  BumpVersion();
}

void RenderTexture::ClearContents() {
  // A device that keeps the pixels clears its own copy: filling the store would make it upload the whole target.
  const DeviceClear& deviceClear = TheTargets().deviceClear;
  // On success the version must stay as it is: a bump would make the device take the stale store
  // for the truth.
  if (m_created && deviceClear && deviceClear(*this)) return;
  // For a target already made, Create() returns true without clearing, so the fill below is still
  // needed.
  if (!Create()) return;
  m_pixels.Fill(kClearColour, kFarDepth);
  BumpVersion();
}

// ---- The active target ----

RenderTexture* RenderTexture::Active() { return TheTargets().active.Get(); }

// Held by Ref, so a destroyed active target reads back as null, the screen.
void RenderTexture::SetActive(RenderTexture* target) { TheTargets().active = target; }

// ---- Temporaries ----

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format,
                                           RenderTextureReadWrite readWrite, int antiAliasing) {
  CheckSize(width, height);
  CheckDepthBits(depthBits);
  CheckAntiAliasing(antiAliasing);
  Targets& targets = TheTargets();
  DropDestroyed(targets.pool);
  for (PooledTarget& entry : targets.pool) {
    RenderTexture& pooled = *entry.target;
    // Every compared setting must be equal: a free 512 x 512 target with 24 depth bits does not
    // serve a request for 0.
    if (!entry.inUse && pooled.Width() == width && pooled.Height() == height && pooled.m_depthBits == depthBits &&
        pooled.m_format == format && pooled.m_readWrite == readWrite && pooled.m_antiAliasing == antiAliasing) {
      entry.inUse = true;
      pooled.ClearContents();
      return &pooled;
    }
  }
  RenderTexture* made = Create(width, height, depthBits, format, readWrite);
  // Set before the target is made, so that the memory estimate counts the samples.
  made->m_antiAliasing = antiAliasing;
  made->SetName("Temporary " + std::to_string(width) + " x " + std::to_string(height));
  made->SetHideFlags(HideFlags::HiddenAndNotSaved);
  made->Create();
  // Pooled even when making it failed, so the caller releases it like any other; handing it out
  // again retries through ClearContents.
  targets.pool.push_back({made, true, 0});
  return made;
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) {
  if (!target) return;
  Targets& targets = TheTargets();
  auto entry = std::find_if(targets.pool.begin(), targets.pool.end(),
                            [target](const PooledTarget& pooled) { return pooled.target == target; });
  if (entry == targets.pool.end()) {
    Debug::LogWarning("The render texture '" + target->Name() +
                      "' is not a temporary one; ReleaseTemporary leaves it alone.");
    return;
  }
  if (!entry->inUse) {
    Debug::LogWarning("The temporary render texture '" + target->Name() + "' was released already.");
    return;
  }
  // The pixels stay allocated for reuse; only the stamp starts the entry's ageing.
  entry->inUse = false;
  entry->releasedAt = targets.collections;
}

void RenderTexture::CollectUnusedTemporaries() {
  Targets& targets = TheTargets();
  ++targets.collections;
  DropDestroyed(targets.pool);
  std::vector<RenderTexture*> unused;
  std::erase_if(targets.pool, [&](const PooledTarget& entry) {
    // With kFramesKept at 3, a target released at count 10 survives counts 11 and 12 and goes at
    // 13, unless it was handed out in between.
    bool stale = !entry.inUse && targets.collections - entry.releasedAt >= kFramesKept;
    if (stale) unused.push_back(entry.target.Get());
    return stale;
  });
  // Destroyed only after erase_if has finished, so nothing that destruction runs can meet the pool
  // half rearranged.
  for (RenderTexture* target : unused) Object::DestroyImmediate(target);
}

// ---- The screen ----

RenderTexture& RenderTexture::ScreenTarget() {
  Targets& targets = TheTargets();
  // Also true after the engine that owned the last screen target has stopped. The new one is 0 x
  // 0, so the size test below normally sizes it at once.
  if (!targets.screen) {
    auto* screen = DataAsset::Create<RenderTexture>();
    screen->SetName("Screen");
    screen->SetHideFlags(HideFlags::HiddenAndNotSaved);
    screen->m_depthBits = 24;
    targets.screen = screen;
  }
  RenderTexture& screen = *targets.screen;
  if (screen.Width() != Screen::Width() || screen.Height() != Screen::Height()) {
    // Without the release, Create() would find the target made and keep a store of the old size.
    screen.Release();
    screen.SetSize(Screen::Width(), Screen::Height());
  }
  return screen;
}

// ---- CPU pixels ----

PixelBuffer& RenderTexture::Pixels() {
  // Does not consult the pixel source, so a store whose real pixels are on a device may be stale
  // here.
  Create();
  return m_pixels;
}

const PixelBuffer& RenderTexture::CpuPixels() {
  // Must come before the block is built: until the target is made, the store's width and height
  // are 0.
  Create();
  return CpuPixels({0, 0, m_pixels.Width, m_pixels.Height});
}

const PixelBuffer& RenderTexture::CpuPixels(const PixelBuffer::Block& block) {
  const PixelSource& source = TheTargets().pixelSource;
  // The source runs only for a made target; without a source the store is returned as it stands.
  if (Create() && source) source(*this, m_pixels, block);
  return m_pixels;
}

void RenderTexture::SetPixelSource(PixelSource source) { TheTargets().pixelSource = std::move(source); }

void RenderTexture::SetDeviceClear(DeviceClear clear) { TheTargets().deviceClear = std::move(clear); }

}  // namespace VornEngine
