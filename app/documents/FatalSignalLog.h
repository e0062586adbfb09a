#pragma once
// A crash the log never sees (a fatal signal: a bad access, an abort, an uncaught exception, a floating-point
// trap) still leaves a file in the crash folder: "crash_fatal_<seconds since the epoch>_<process>.log" with the
// signal, the uncaught exception's text when there was one, and the stack as the C library can print it. The
// handler then lets the signal end the process as it would have. Only what is safe inside a signal handler runs
// there: the folder's path is kept ready at installation, and the file is written with plain system calls.

#include <string>

namespace Tavrin::FatalSignalLog {

// Installs (or moves to another folder) the handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT and the
// terminate handler. A folder path too long to keep (over 3,000 bytes) installs nothing and says so on stderr.
void Install(const std::string& crashFolder);

}  // namespace Tavrin::FatalSignalLog
