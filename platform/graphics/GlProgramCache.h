#pragma once
// The linked GLSL programs of the GL device, one per (program, enabled keywords), built on first use from the
// embedded sources (their shared files put in by ShaderSources::Expand) with "common" in front. A program that fails
// to compile or link is logged once with the shader's name and GL's log, and its shader reports IsSupported() false.
// Needs the device's context current.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VornEngine {

class Shader;

class GlProgramCache {
 public:
  // A material value the program reads: everything whose name does not start with "tv_".
  struct Uniform {
    std::string name;
    unsigned type = 0;  // GL type: GL_FLOAT, GL_INT, GL_FLOAT_VEC4, GL_SAMPLER_2D, ...
    int location = -1;
    int unit = -1;      // samplers: the texture unit it reads
  };

  // Where the values the device sets live (-1 when the program does not read one).
  struct Builtins {
    int objectToWorld = -1, normalMatrix = -1, worldToView = -1, projection = -1, clipToWorld = -1;
    int screenSize = -1, viewportSize = -1, cameraPosition = -1, cameraForward = -1, orthographic = -1;
    int instanced = -1, blit = -1, billboard = -1;
    int lightCount = -1, lightPosition = -1, lightColor = -1, lightSpot = -1, lightRange = -1, ambient = -1;
    int shadowLight = -1, worldToShadow = -1, shadow = -1, shadowMap = -1;
  };

  // The texture unit the shadow map is read from; material samplers take the units from 0 up.
  static constexpr int kShadowMapUnit = 15;

  struct Program {
    unsigned id = 0;
    Builtins builtins;
    std::vector<Uniform> uniforms;
  };

  GlProgramCache() = default;
  ~GlProgramCache();
  GlProgramCache(const GlProgramCache&) = delete;
  GlProgramCache& operator=(const GlProgramCache&) = delete;

  // ---- Programs ----
  // The program named by a pass of shader, with those of the shader's keywords that are enabled defined; null when
  // it could not be built (logged the first time, and the shader marked unsupported).
  const Program* Get(Shader& shader, const std::string& program, const std::vector<std::string>& enabledKeywords);
  // One of the device's own programs (copy blits); null, with an error, when it cannot be built.
  const Program* Internal(const std::string& program);
  // Builds without caching and gives GL's log; for checks of every declared program.
  static bool TryBuild(std::string_view program, const std::vector<std::string>& defines, std::string& log);

 private:
  const Program* Find(const std::string& key, std::string_view program, const std::vector<std::string>& defines,
                      const std::string& owner, Shader* shader);

  std::map<std::string, std::unique_ptr<Program>> m_programs;  // null entries: failed, logged already
};

}  // namespace VornEngine
