#pragma once
// The GLSL programs of assets/shaders, embedded into the library at build time (the build writes All() from the
// files). Each program holds both stages, fenced by `#ifdef VERTEX` and `#ifdef FRAGMENT`; the program "common" is
// put in front of every other one.

#include <span>
#include <string_view>

namespace VornEngine {

class ShaderSources {
 public:
  struct Entry {
    std::string_view name;  // the file name without ".glsl"
    std::string_view text;
  };

  // ---- Lookup ----
  static std::span<const Entry> All();
  // The program's text; empty when no such file was embedded.
  static std::string_view Find(std::string_view program);
};

}  // namespace VornEngine
