#pragma once
// One modal panel's hold on the touch library's multi-tap counting. Counting runs only while no panel holds it, so
// closing one panel does not switch it back on while another is still open. Main thread only.

namespace Arbelt::QvCommon {

class ModalPresses {
 public:
  ModalPresses() = default;
  // A copy holds nothing: the original's panel is the one open.
  ModalPresses(const ModalPresses&) {}
  ModalPresses& operator=(const ModalPresses&) { return *this; }
  ~ModalPresses() {
    if (m_holding) Release();
  }

  // Both rewrite Tapwell::AllowOtherPresses from the count of holding panels; holding twice counts once.
  void Hold();
  void Release();
  bool Holding() const { return m_holding; }

  static int OpenCount() { return s_open; }

 private:
  static void Apply();

  bool m_holding = false;
  static inline int s_open = 0;
};

}  // namespace Arbelt::QvCommon
