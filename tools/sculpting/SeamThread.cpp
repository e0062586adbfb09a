/*
 * Runs one search body at a time, ending and joining the previous thread before another starts.
 */
#include "tools/sculpting/SeamThread.h"

namespace Carvix {

void SeamThread::Start(std::function<void(std::stop_token)> body) {
  Cancel();
  // Set before the thread exists, so that a body returning at once still leaves the flag false.
  m_alive = true;
  threadSrc = std::jthread([this, body = std::move(body)](std::stop_token stop) {
    body(stop);
    m_alive = false;
  });
}

void SeamThread::Cancel() {
  if (!threadSrc.joinable()) return;
  threadSrc.request_stop();
  threadSrc.join();
}

}  // namespace Carvix
