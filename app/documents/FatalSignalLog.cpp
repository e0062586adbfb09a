#include "app/documents/FatalSignalLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>

namespace Tavrin::FatalSignalLog {

namespace {

constexpr std::size_t kPathRoom = 3072;
char g_folder[kPathRoom] = {};
// What an uncaught exception said, kept for the abort that follows it.
char g_uncaught[1024] = {};
volatile sig_atomic_t g_writing = 0;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// What each signal did before, restored before the signal is raised again: the default action, or a tool's own
// handler (a sanitizer's report) when one was there.
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];
bool g_installed = false;

void Append(char* buffer, std::size_t room, const char* text) {
  const std::size_t used = std::strlen(buffer);
  std::size_t k = 0;
  while (used + k + 1 < room && text[k] != '\0') {
    buffer[used + k] = text[k];
    ++k;
  }
  buffer[used + k] = '\0';
}

// Decimal digits without the C library's formatting, which is not safe in a handler.
void AppendNumber(char* buffer, std::size_t room, unsigned long long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && count < 23);
  char text[24];
  for (int k = 0; k < count; ++k) text[k] = digits[count - 1 - k];
  text[count] = '\0';
  Append(buffer, room, text);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV (a bad memory access)";
    case SIGBUS: return "SIGBUS (a bad memory access)";
    case SIGILL: return "SIGILL (an illegal instruction)";
    case SIGFPE: return "SIGFPE (an arithmetic fault)";
    case SIGABRT: return "SIGABRT (the program aborted)";
    default: return "a fatal signal";
  }
}

void WriteAll(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t wrote = write(fd, text, left);
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
}

void OnFatalSignal(int signal) {
  // A second fault while writing (or on another thread) goes straight to the default action.
  if (!g_writing && g_folder[0] != '\0') {
    g_writing = 1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char path[kPathRoom + 96] = {};
    Append(path, sizeof path, g_folder);
    Append(path, sizeof path, "/crash_fatal_");
    AppendNumber(path, sizeof path, static_cast<unsigned long long>(now.tv_sec));
    Append(path, sizeof path, "_");
    AppendNumber(path, sizeof path, static_cast<unsigned long long>(getpid()));
    Append(path, sizeof path, ".log");
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char head[1400] = "Fatal: ";
      Append(head, sizeof head, SignalName(signal));
      Append(head, sizeof head, ", signal ");
      AppendNumber(head, sizeof head, static_cast<unsigned long long>(signal));
      Append(head, sizeof head, "\n");
      if (g_uncaught[0] != '\0') {
        Append(head, sizeof head, "Uncaught exception: ");
        Append(head, sizeof head, g_uncaught);
        Append(head, sizeof head, "\n");
      }
      Append(head, sizeof head, "Stack:\n");
      WriteAll(fd, head);
      void* frames[64];
      backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
      close(fd);
      WriteAll(STDERR_FILENO, "tavrin: fatal signal; a crash log was written to the crash folder.\n");
    }
  }
  // What was there before, so the process ends (and dumps core, or reports) as it would have without the handler.
  for (std::size_t k = 0; k < sizeof kSignals / sizeof kSignals[0]; ++k)
    if (kSignals[k] == signal) sigaction(signal, &g_previous[k], nullptr);
  raise(signal);
}

void OnTerminate() {
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      std::snprintf(g_uncaught, sizeof g_uncaught, "%s", error.what());
    } catch (...) {
      std::snprintf(g_uncaught, sizeof g_uncaught, "%s", "(not a std::exception)");
    }
  }
  std::abort();
}

}  // namespace

void Install(const std::string& crashFolder) {
  if (crashFolder.size() + 1 > kPathRoom) {
    std::fprintf(stderr, "tavrin: the crash folder's path is too long to keep for fatal crashes; none are logged.\n");
    return;
  }
  std::memcpy(g_folder, crashFolder.c_str(), crashFolder.size() + 1);
  // Loads the unwinder now: the first backtrace() call may allocate, which a handler must not.
  void* frame[1];
  backtrace(frame, 1);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_NODEFER;
  if (g_installed) return;  // the folder moved; the handlers stand
  for (std::size_t k = 0; k < sizeof kSignals / sizeof kSignals[0]; ++k)
    sigaction(kSignals[k], &action, &g_previous[k]);
  std::set_terminate(OnTerminate);
  g_installed = true;
}

}  // namespace Tavrin::FatalSignalLog
