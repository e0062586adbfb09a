#pragma once
// Settings for everything below an object: an alpha that multiplies all alphas below, whether controls below can
// be used, and whether anything below can be hit. Groups above count too, up to a group that ignores its parents.
// A change reaches every UI behaviour below as a canvas-group notice.

#include "platform/engine/Behaviour.h"

namespace VornEngine::UI {

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup() = default;

  // ---- Settings ----
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

  // ---- What the groups above an object allow ----
  // Enabled groups on the object and its active ancestors, up to and including one that ignores its parents.
  static float GroupAlpha(const VornEngine::SceneObject& object);
  static bool AllowsInteraction(const VornEngine::SceneObject& object);
  static bool AllowsRaycasts(const VornEngine::SceneObject& object);

 protected:
  void OnEnable() override { TellBelow(); }
  void OnDisable() override { TellBelow(); }
  void OnParentChanged() override { TellBelow(); }

 private:
  void TellBelow();

  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
  bool m_ignoreParentGroups = false;
};

}  // namespace VornEngine::UI
