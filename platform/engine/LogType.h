#pragma once
// The kind of a logged message. The numeric values are part of the log's contract: consoles filter and count by them.

namespace VornEngine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace VornEngine
