#pragma once
// What the machine and this process have.

#include <cstdint>
#include <string>

#include "platform/engine/RenderTextureFormat.h"

namespace VornEngine {

class SystemInfo {
 public:
  // Processors the system offers; at least 1.
  static int ProcessorCount();
  // Bytes of this process's memory held in RAM now; 0 when the system does not say.
  static std::int64_t ProcessMemoryUsed();
  // Bytes of address space this process has reserved; 0 when the system does not say.
  static std::int64_t ProcessMemoryReserved();

  // ---- Graphics device ----
  // Set by the graphics back end when it starts; the defaults describe the recording back end.
  static bool SupportsGeometryShaders() { return false; }  // billboards are expanded on the CPU instead
  static bool SupportsInstancing() { return true; }
  static int MaxTextureSize();
  static void SetMaxTextureSize(int pixels);
  static const std::string& GraphicsDeviceName();
  static void SetGraphicsDeviceName(std::string name);
  // Megabytes of graphics memory; settable so quality choices can be tested on any machine.
  static int GraphicsMemorySize();
  static void SetGraphicsMemorySize(int megabytes);
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);
  // Back to the recording back end's facts, as in a fresh process.
  static void ResetGraphicsForTests();
};

}  // namespace VornEngine
