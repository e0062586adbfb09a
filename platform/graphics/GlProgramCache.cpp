/*
 * Builds GL programs from a program name and a set of keyword defines, and records where their
 * uniforms live. Get and Internal reduce a request to a text key; Find looks that key up and, on a
 * miss, compiles the expanded text once for the vertex stage and once for the fragment stage,
 * links the two and has Describe list the active uniforms. A failed build is stored as a null
 * entry, so later requests with its key return null without compiling or logging again. Describe
 * leaves the new program current, so callers must bind the program they want after a lookup.
 */
#include "platform/graphics/GlProgramCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/ShaderSources.h"

namespace VornEngine {

namespace {

// programText: the program as ShaderSources::Expand gives it.
std::string StageSource(std::string_view stage, std::string_view programText, const std::vector<std::string>& defines) {
  // GLSL needs #version ahead of other code, and the defines come before the common text so that
  // both it and the program can test them. A vertex stage with keyword FOG starts with "#define
  // VERTEX" and "#define FOG 1".
  std::string text = "#version 330 core\n#define ";
  text += stage;
  text += "\n";
  for (const std::string& define : defines) text += "#define " + define + " 1\n";
  text += ShaderSources::Find("common");
  text += "\n";
  if (stage != "FRAGMENT") return text + std::string(programText);
  // The program's main runs inside one that first zeroes the ambient output, so programs that never set it leave
  // nothing undefined in a second target.
  text += "#define main tv_ProgramMain\n";
  text += programText;
  // Without the #undef the real entry point would be renamed as well, and the stage would have no
  // main.
  text += "\n#undef main\nvoid main() {\n  tv_AmbientColor = vec4(0.0);\n  tv_ProgramMain();\n}\n";
  return text;
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL's length counts the closing zero and is 0 when there is no log. A log "bad" reports 4, and
  // the final resize trims the string to 3; no log ends as an empty string.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  log.resize(std::char_traits<char>::length(log.c_str()));
  return log;
}

// Returns 0 on failure, with the shader already deleted and GL's message appended to log; text
// already in log is kept.
GLuint CompileStage(GLenum type, const std::string& source, std::string& log) {
  GLuint stage = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint ok = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log += (type == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + InfoLog(stage, false);
    glDeleteShader(stage);
    return 0;
  }
  return stage;
}

// Zero with GL's log when a stage fails to compile or the program fails to link.
GLuint BuildProgram(std::string_view program, const std::vector<std::string>& defines, std::string& log) {
  std::string programText;
  if (!ShaderSources::Expand(program, programText, log)) return 0;
  GLuint vertex = CompileStage(GL_VERTEX_SHADER, StageSource("VERTEX", programText, defines), log);
  // Compiled even when the vertex stage failed, so one log carries the errors of both.
  GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, StageSource("FRAGMENT", programText, defines), log);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return 0;
  }
  GLuint linked = glCreateProgram();
  glAttachShader(linked, vertex);
  glAttachShader(linked, fragment);
  glLinkProgram(linked);
  // GL only marks an attached shader for deletion and frees it with the program, so the stages
  // need no later cleanup.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(linked, GL_LINK_STATUS, &ok);
  if (!ok) {
    // The log has to be read before the program is deleted.
    log += "link: " + InfoLog(linked, true);
    glDeleteProgram(linked);
    return 0;
  }
  return linked;
}

// Matches the bare name, without "[0]", and stores the location through a pointer to member. A
// name missing from the table changes nothing, so a new built-in needs both a Builtins field and a
// row here.
void FindBuiltin(GlProgramCache::Builtins& builtins, const std::string& name, int location) {
  struct Entry {
    const char* name;
    int GlProgramCache::Builtins::*slot;
  };
  using B = GlProgramCache::Builtins;
  static constexpr Entry kEntries[] = {
      {"tv_ObjectToWorld", &B::objectToWorld}, {"tv_NormalMatrix", &B::normalMatrix},
      {"tv_WorldToView", &B::worldToView},     {"tv_Projection", &B::projection},
      {"tv_ClipToWorld", &B::clipToWorld},     {"tv_ScreenSize", &B::screenSize},
      {"tv_ViewportSize", &B::viewportSize},
      {"tv_CameraPosition", &B::cameraPosition}, {"tv_CameraForward", &B::cameraForward},
      {"tv_Orthographic", &B::orthographic},   {"tv_Instanced", &B::instanced},
      {"tv_Blit", &B::blit},                   {"tv_Billboard", &B::billboard},
      {"tv_LightCount", &B::lightCount},       {"tv_LightPosition", &B::lightPosition},
      {"tv_LightColor", &B::lightColor},       {"tv_LightSpot", &B::lightSpot},
      {"tv_LightRange", &B::lightRange},       {"tv_Ambient", &B::ambient},
      {"tv_ShadowLight", &B::shadowLight},     {"tv_WorldToShadow", &B::worldToShadow},
      {"tv_Shadow", &B::shadow},               {"tv_ShadowMap", &B::shadowMap},
  };
  for (const Entry& entry : kEntries) {
    if (name == entry.name) builtins.*entry.slot = location;
  }
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }

std::unique_ptr<GlProgramCache::Program> Describe(GLuint id) {
  auto program = std::make_unique<GlProgramCache::Program>();
  program->id = id;
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i writes to the current program, so this must precede the sampler assignments in the
  // loop.
  glUseProgram(id);
  int units = 0;
  for (GLint i = 0; i < count; ++i) {
    char buffer[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
    std::string name(buffer, static_cast<std::size_t>(length));
    // GL lists an array of plain values once, under its first element: "tv_LightColor[0]" becomes
    // "tv_LightColor", whose location is that of element 0.
    if (name.size() > 3 && name.ends_with("[0]")) name.resize(name.size() - 3);
    GLint location = glGetUniformLocation(id, name.c_str());
    if (name.starts_with("tv_")) {
      FindBuiltin(program->builtins, name, location);
      // Left at the default unit 0, this sampler would share a unit with the first material
      // sampler, and GL refuses to draw when samplers of different types use one unit.
      if (type == GL_SAMPLER_2D_SHADOW) glUniform1i(location, GlProgramCache::kShadowMapUnit);
      continue;
    }
    GlProgramCache::Uniform uniform{.name = name, .type = type, .location = location};
    if (IsSampler(type)) {
      // Units follow GL's uniform order, counting material samplers only: a float between two
      // textures leaves them at 0 and 1.
      uniform.unit = units++;
      glUniform1i(location, uniform.unit);
    }
    program->uniforms.push_back(std::move(uniform));
  }
  return program;
}

}  // namespace

GlProgramCache::~GlProgramCache() {
  for (auto& [key, program] : m_programs) {
    if (program) glDeleteProgram(program->id);
  }
}

// ---- Programs ----

const GlProgramCache::Program* GlProgramCache::Get(Shader& shader, const std::string& program,
                                                   const std::vector<std::string>& enabledKeywords) {
  std::vector<std::string> defines;
  // Walking the shader's own list drops keywords it does not declare and fixes their order. With
  // keywords A and B, enabling "B, X, A" gives the key "name A B", the same as enabling "A, B".
  for (const std::string& keyword : shader.Keywords()) {
    if (std::find(enabledKeywords.begin(), enabledKeywords.end(), keyword) != enabledKeywords.end()) {
      defines.push_back(keyword);
    }
  }
  std::string key = program;
  for (const std::string& define : defines) key += " " + define;
  return Find(key, program, defines, "The shader '" + shader.Name() + "'", &shader);
}

// The key is the bare name, the same one Get makes when no keyword is enabled, so both routes
// share an entry.
const GlProgramCache::Program* GlProgramCache::Internal(const std::string& program) {
  return Find(program, program, {}, "The graphics device's own program", nullptr);
}

const GlProgramCache::Program* GlProgramCache::Find(const std::string& key, std::string_view program,
                                                    const std::vector<std::string>& defines,
                                                    const std::string& owner, Shader* shader) {
  auto found = m_programs.find(key);
  if (found != m_programs.end()) return found->second.get();
  std::string log;
  GLuint id = BuildProgram(program, defines, log);
  if (!id) {
    Debug::LogError(owner + " cannot be drawn: its program '" + std::string(program) + "' did not build. " + log);
    if (shader) shader->SetIsSupported(false);
    m_programs.emplace(key, nullptr);
    return nullptr;
  }
  // The map owns the program through a unique_ptr and entries are not erased, so the returned
  // pointer stays valid until the cache is destroyed.
  return m_programs.emplace(key, Describe(id)).first->second.get();
}

// Skips Describe, so neither the cache nor the current program changes.
bool GlProgramCache::TryBuild(std::string_view program, const std::vector<std::string>& defines, std::string& log) {
  GLuint id = BuildProgram(program, defines, log);
  if (id) glDeleteProgram(id);
  return id != 0;
}

}  // namespace VornEngine
