#pragma once
// The GLSL programs of assets/shaders, embedded into the library at build time (the build writes All() and Shared()
// from the files). Each program holds both stages, fenced by `#ifdef VERTEX` and `#ifdef FRAGMENT`; the program
// "common" is put in front of every other one.
//
// A stage that several programs share is written once, in assets/shaders/shared/<name>.glsl, and a program takes it
// with a line that reads exactly `#include "shared/<name>.glsl"`: Expand() puts the file's text in that line's place.
// A shared file is not a program on its own: it holds the stage and what the other stage receives from it (or, for
// UI graphics, the declarations and the clip test both UI programs use), and includes nothing itself.

#include <span>
#include <string>
#include <string_view>

namespace VornEngine {

class ShaderSources {
 public:
  struct Entry {
    std::string_view name;  // programs: the file name without ".glsl"; shared files: "shared/<file name>"
    std::string_view text;
  };

  // ---- Lookup ----
  static std::span<const Entry> All();
  static std::span<const Entry> Shared();
  // The program's text as written; empty when no such file was embedded.
  static std::string_view Find(std::string_view program);

  // ---- Assembly ----
  // The program's text with every shared file it includes in place, to follow "common". Line directives keep GL's
  // log counting the program's own lines as source 1 and an included file's as source 2. False, with the reason in
  // error, when the program or a file it includes was not embedded.
  static bool Expand(std::string_view program, std::string& text, std::string& error);
};

}  // namespace VornEngine
