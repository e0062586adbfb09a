#pragma once
// Held, pressed-this-frame and released-this-frame flags of a set of keys or buttons, with the rule that nothing is
// lost: a press and a release inside one frame show the press this frame and the release the next.

#include <bitset>
#include <cstddef>

namespace VornEngine {

template <std::size_t N>
class PressTracker {
 public:
  // ---- Frames ----
  // Clears this frame's presses and releases and applies the releases held back from the last frame.
  void BeginFrame() {
    m_down.reset();
    m_up = m_heldBack;
    m_held &= ~m_heldBack;
    m_heldBack.reset();
  }

  // ---- Changes ----
  void Press(std::size_t i) {
    if (m_held[i]) {
      // Pressed again before a held-back release showed: it never stopped being held.
      m_heldBack[i] = false;
      return;
    }
    m_held[i] = true;
    m_down[i] = true;
  }
  void Release(std::size_t i) {
    if (!m_held[i]) return;
    if (m_down[i]) {
      m_heldBack[i] = true;
      return;
    }
    m_held[i] = false;
    m_up[i] = true;
  }
  void ReleaseAll() {
    for (std::size_t i = 0; i < N; ++i) {
      if (m_held[i]) Release(i);
    }
  }

  // ---- Reading ----
  bool Held(std::size_t i) const { return m_held[i]; }
  bool Down(std::size_t i) const { return m_down[i]; }
  bool Up(std::size_t i) const { return m_up[i]; }
  bool AnyHeld() const { return m_held.any(); }
  bool AnyDown() const { return m_down.any(); }

 private:
  std::bitset<N> m_held;
  std::bitset<N> m_down;
  std::bitset<N> m_up;
  std::bitset<N> m_heldBack;
};

}  // namespace VornEngine
