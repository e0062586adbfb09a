#pragma once

namespace VornEngine {

// What a curve does before its first and after its last key. Once and Clamp are one mode under two names.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace VornEngine
