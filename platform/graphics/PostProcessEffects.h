#pragma once
// The settings of the post-processing effects (PostProcessPasses draws them). Each effect has an on switch, and
// each parameter a value with an override switch that says whether the effect uses it or its own default.

#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace VornEngine {

// ---- Parameters ----

template <class T>
struct ParameterOverride {
  bool overrideState = false;
  T value{};
};

// The tone mapper of colour grading. The numbers are stored with documents.
enum class Tonemapper {
  None = 0,
  Neutral = 1,
  ACES = 2,
  Custom = 3,
};

// The largest blur of depth of field. The numbers are stored with documents.
enum class KernelSize {
  Small = 0,
  Medium = 1,
  Large = 2,
  VeryLarge = 3,
};

// ---- Effects ----

class PostProcessEffectSettings {
 public:
  virtual ~PostProcessEffectSettings() = default;
  // A copy of the same kind, for copies of profiles.
  virtual std::unique_ptr<PostProcessEffectSettings> Clone() const = 0;

  bool enabled = true;
};

// Gives an effect record its Clone.
template <class Derived>
class PostProcessEffect : public PostProcessEffectSettings {
 public:
  std::unique_ptr<PostProcessEffectSettings> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class AmbientOcclusion : public PostProcessEffect<AmbientOcclusion> {
 public:
  ParameterOverride<float> intensity{false, 0};
  ParameterOverride<float> thicknessModifier{false, 1};
  ParameterOverride<Color> color{false, Color::black};
  ParameterOverride<bool> ambientOnly{false, true};
};

class Bloom : public PostProcessEffect<Bloom> {
 public:
  ParameterOverride<float> intensity{false, 0};
  ParameterOverride<float> threshold{false, 1};
  ParameterOverride<float> softKnee{false, 0.5f};
  ParameterOverride<float> clamp{false, 65472};
  ParameterOverride<float> diffusion{false, 7};
  ParameterOverride<float> anamorphicRatio{false, 0};
  ParameterOverride<Color> color{false, Color::white};
  ParameterOverride<bool> fastMode{false, false};
};

class ChromaticAberration : public PostProcessEffect<ChromaticAberration> {
 public:
  ParameterOverride<float> intensity{false, 0};
  ParameterOverride<bool> fastMode{false, false};
};

class ColorGrading : public PostProcessEffect<ColorGrading> {
 public:
  ParameterOverride<Tonemapper> tonemapper{false, Tonemapper::None};
  ParameterOverride<float> temperature{false, 0};
  ParameterOverride<float> tint{false, 0};
  ParameterOverride<float> postExposure{false, 0};
  ParameterOverride<Color> colorFilter{false, Color::white};
  ParameterOverride<float> hueShift{false, 0};
  ParameterOverride<float> saturation{false, 0};
  ParameterOverride<float> contrast{false, 0};
};

class DepthOfField : public PostProcessEffect<DepthOfField> {
 public:
  ParameterOverride<float> focusDistance{false, 10};
  ParameterOverride<float> aperture{false, 5.6f};
  ParameterOverride<float> focalLength{false, 50};
  ParameterOverride<KernelSize> kernelSize{false, KernelSize::Medium};
};

class Grain : public PostProcessEffect<Grain> {
 public:
  ParameterOverride<bool> colored{false, true};
  ParameterOverride<float> intensity{false, 0};
  ParameterOverride<float> size{false, 1};
  ParameterOverride<float> luminanceContribution{false, 0.8f};
};

class LensDistortion : public PostProcessEffect<LensDistortion> {
 public:
  ParameterOverride<float> intensity{false, 0};
  ParameterOverride<float> xMultiplier{false, 1};
  ParameterOverride<float> yMultiplier{false, 1};
  ParameterOverride<float> centerX{false, 0};
  ParameterOverride<float> centerY{false, 0};
  ParameterOverride<float> scale{false, 1};
};

class Vignette : public PostProcessEffect<Vignette> {
 public:
  ParameterOverride<Color> color{false, Color::black};
  ParameterOverride<Vector2> center{false, {0.5f, 0.5f}};
  ParameterOverride<float> intensity{false, 0};
  ParameterOverride<float> smoothness{false, 0.2f};
  ParameterOverride<float> roundness{false, 1};
  ParameterOverride<bool> rounded{false, false};
};

}  // namespace VornEngine
