#pragma once
// A set of post-processing effect settings, at most one of each kind, shared by the volumes that use it.

#include <memory>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/PostProcessEffects.h"

namespace VornEngine {

class PostProcessProfile : public DataAsset {
 public:
  // Make one with DataAsset::Create<PostProcessProfile>().
  PostProcessProfile() = default;
  // Copies every effect (as Instantiate does).
  PostProcessProfile& operator=(const PostProcessProfile& other);

  // ---- Effects ----
  // The profile's settings of that kind, or null when it holds none.
  template <class T>
  T* TryGet() const {
    for (const auto& effect : m_settings) {
      if (auto* found = dynamic_cast<T*>(effect.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  bool HasSettings() const {
    return TryGet<T>() != nullptr;
  }
  // Adds default settings of the kind; a kind already held throws InvalidOperationException.
  template <class T>
  T* AddSettings() {
    if (HasSettings<T>()) throw InvalidOperationException("The profile already holds these effect settings.");
    auto made = std::make_unique<T>();
    T* raw = made.get();
    m_settings.push_back(std::move(made));
    return raw;
  }
  // Removing a kind that is not held does nothing.
  template <class T>
  void RemoveSettings() {
    std::erase_if(m_settings, [](const auto& effect) { return dynamic_cast<T*>(effect.get()) != nullptr; });
  }
  // In the order added.
  const std::vector<std::unique_ptr<PostProcessEffectSettings>>& Settings() const { return m_settings; }

 private:
  std::vector<std::unique_ptr<PostProcessEffectSettings>> m_settings;
};

}  // namespace VornEngine
