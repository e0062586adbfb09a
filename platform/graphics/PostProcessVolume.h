#pragma once
// Where post-processing settings apply: everywhere when global, with a weight, from a shared profile.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/PostProcessProfile.h"

namespace VornEngine {

class PostProcessVolume : public Behaviour {
 public:
  PostProcessVolume();
  ~PostProcessVolume() override;

  // The live volumes in creation order.
  static const std::vector<PostProcessVolume*>& AllVolumes();

  // Null once the profile is destroyed.
  PostProcessProfile* SharedProfile() const { return m_sharedProfile.Get(); }
  void SetSharedProfile(PostProcessProfile* profile) { m_sharedProfile = profile; }
  bool IsGlobal() const { return m_isGlobal; }
  void SetIsGlobal(bool global) { m_isGlobal = global; }
  // 0 to 1: how much of the profile applies.
  float Weight() const { return m_weight; }
  void SetWeight(float weight) { m_weight = weight; }

 private:
  Ref<PostProcessProfile> m_sharedProfile;
  bool m_isGlobal = false;
  float m_weight = 1;
};

}  // namespace VornEngine
