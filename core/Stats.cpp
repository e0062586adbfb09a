/*
 * Accumulates frame time and, once more than kInterval has passed, rewrites a label only if its
 * figures differ from the last refresh. The vertex count is class-wide and written from outside;
 * the remembered figures belong to each instance.
 */
#include "core/Stats.h"

#include <cmath>
#include <string>

#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"

namespace Arbelt::QvCommon {

std::int64_t Stats::ToMegabytes(std::int64_t bytes) {
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(bytes) / 1000000.0));
}

void Stats::OnUpdate() {
  m_timer += VornEngine::Time::FrameDuration();
  if (m_timer <= kInterval) {
    UpdatedThisFrame = false;
    return;
  }
  m_timer = 0;
  // The timer starts at the full interval, so the first frame of non-zero length lands here and
  // only blanks the labels; figures follow an interval later.
  if (m_firstPass) {
    if (m_vertexCountText) m_vertexCountText->SetText("");
    if (m_memoryText) m_memoryText->SetText("");
    m_firstPass = false;
    return;
  }

  std::int64_t total = ToMegabytes(VornEngine::SystemInfo::ProcessMemoryReserved());
  std::int64_t used = ToMegabytes(VornEngine::SystemInfo::ProcessMemoryUsed());
  // The remembered count starts at 0, so the label stays blank until a non-zero count arrives.
  if (vertexCount != m_lastVertexCount) {
    if (m_vertexCountText) m_vertexCountText->SetText("Vertex Count: " + std::to_string(vertexCount));
    UpdatedThisFrame = true;
  }
  if (used != m_lastUsedMegabytes || total != m_lastTotalMegabytes) {
    if (m_memoryText) m_memoryText->SetText(std::to_string(used) + " MB / " + std::to_string(total) + " MB");
    UpdatedThisFrame = true;
    m_lastUsedMegabytes = used;
    m_lastTotalMegabytes = total;
  }
  m_lastVertexCount = vertexCount;
}

}  // namespace Arbelt::QvCommon
