#pragma once
// An on-screen read-out of the model's vertex count and of this process's memory, refreshed every 2 seconds so
// the figures stay readable and cheap.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace Arbelt::QvCommon {

class Stats : public VornEngine::ScriptBehaviour {
 public:
  // ---- Shared figures ----
  // Written by whoever knows the model's size; shown at the next refresh.
  static inline int vertexCount = 0;
  // True in a frame whose refresh changed a label.
  static inline bool UpdatedThisFrame = false;
  static void UpdateStats(int count) { vertexCount = count; }

  // Whole megabytes (1,000,000 bytes), halves to even.
  static std::int64_t ToMegabytes(std::int64_t bytes);

  // ---- Configuration ----
  VornEngine::Ref<VornEngine::UI::Text> m_vertexCountText;
  VornEngine::Ref<VornEngine::UI::Text> m_memoryText;

 protected:
  void OnUpdate() override;

 private:
  static constexpr float kInterval = 2.0f;

  float m_timer = kInterval;
  bool m_firstPass = true;
  int m_lastVertexCount = 0;
  std::int64_t m_lastUsedMegabytes = 0;
  std::int64_t m_lastTotalMegabytes = 0;
};

}  // namespace Arbelt::QvCommon
