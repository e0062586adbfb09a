#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace VornEngine {

// Entries live on the heap, so a reference to one stays valid while routines start others during a phase.
struct RoutineScheduler::Entry {
  Entry(Behaviour& host, Routine routine)
      : host(&host),
        hostId(host.InstanceId()),
        routine(std::move(routine)),
        completion(std::make_shared<TaskState<void>>()) {
    // The scheduler logs a routine's exception itself; whoever awaits the handle gets it as well.
    completion->MarkObserved();
  }

  Ref<Behaviour> host;
  int hostId;
  Routine routine;
  std::shared_ptr<TaskState<void>> completion;
  // What the innermost routine waits on; it lives in that routine's frame until the routine resumes.
  const RoutineWait* wait = nullptr;
  int yieldFrame = 0;
  int resumeFrame = 0;
  double resumeTime = 0.0;
  std::uint64_t endOfFramePass = 0;
  bool running = false;
  bool stopRequested = false;
  bool ended = false;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { Shutdown(); }

// ---- Starting and stopping ----

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
  if (!routine.IsValid()) throw ArgumentNullException("An empty routine cannot start.", "routine");
  if (m_shutDown) return {};
  Entry& entry = *m_entries.emplace_back(std::make_unique<Entry>(host, std::move(routine)));
  RoutineHandle handle(entry.completion);
  Resume(entry, nullptr);
  return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (!handle.IsValid()) return;
  for (const std::unique_ptr<Entry>& entry : m_entries) {
    if (entry->completion == handle.m_completion) {
      if (!entry->ended) StopEntry(*entry);
      return;
    }
  }
}

// By index: stopping destroys frames, whose destructors may start routines and grow the list.
void RoutineScheduler::StopAllForHost(int hostInstanceId) {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Entry& entry = *m_entries[i];
    if (entry.hostId == hostInstanceId && !entry.ended) StopEntry(entry);
  }
}

void RoutineScheduler::StopEntry(Entry& entry) {
  if (entry.running) {
    entry.stopRequested = true;
  } else {
    End(entry, nullptr);
  }
}

// ---- Frame phases ----

// Only the entries present when the phase began are looked at, so a routine started during the phase does not run
// twice in it.
void RoutineScheduler::RunFramePhase() {
  const int frame = Time::FrameCount();
  const double now = Time::SinceStartAsDouble();
  const std::size_t count = m_entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *m_entries[i];
    if (entry.ended) continue;
    if (!entry.host) {
      End(entry, nullptr);
      continue;
    }
    if (entry.wait->kind == RoutineWait::Kind::EndOfFrame || frame <= entry.yieldFrame) continue;
    // A poll runs user code that may stop this very routine; its frame must survive until the poll returns.
    std::exception_ptr failure;
    entry.running = true;
    bool over = WaitOver(entry, frame, now, failure);
    entry.running = false;
    if (entry.stopRequested) {
      End(entry, nullptr);
    } else if (over) {
      Resume(entry, failure);
    }
  }
  Sweep();
}

void RoutineScheduler::RunEndOfFramePhase() {
  const std::uint64_t pass = ++m_endOfFramePasses;
  const std::size_t count = m_entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *m_entries[i];
    if (entry.ended) continue;
    if (!entry.host) {
      End(entry, nullptr);
      continue;
    }
    if (entry.wait->kind == RoutineWait::Kind::EndOfFrame && entry.endOfFramePass < pass) Resume(entry, nullptr);
  }
  Sweep();
}

bool RoutineScheduler::WaitOver(const Entry& entry, int frame, double now, std::exception_ptr& failure) const {
  const RoutineWait& wait = *entry.wait;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return now >= entry.resumeTime;
    case RoutineWait::Kind::Frames:
      return frame >= entry.resumeFrame;
    case RoutineWait::Kind::Poll:
      try {
        return !wait.keepWaiting();
      } catch (...) {
        failure = std::current_exception();
        return true;
      }
    case RoutineWait::Kind::Ended:
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::Nested:
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(Entry& entry, std::exception_ptr failure) {
  const RoutineWait* wait = nullptr;
  std::exception_ptr fault;
  entry.running = true;
  try {
    wait = &entry.routine.Step(std::move(failure));
  } catch (...) {
    fault = std::current_exception();
  }
  entry.running = false;
  if (fault) {
    Debug::LogException(fault);
    End(entry, fault);
    return;
  }
  if (entry.stopRequested || wait->kind == RoutineWait::Kind::Ended) {
    End(entry, nullptr);
    return;
  }
  entry.wait = wait;
  entry.yieldFrame = Time::FrameCount();
  entry.resumeFrame = entry.yieldFrame + std::max(1, wait->frames);
  entry.resumeTime = Time::SinceStartAsDouble() + wait->seconds;
  entry.endOfFramePass = m_endOfFramePasses;
}

// The frames are destroyed before the handle completes, so whoever waits on the routine finds its locals gone.
void RoutineScheduler::End(Entry& entry, std::exception_ptr fault) {
  entry.ended = true;
  entry.wait = nullptr;
  {
    Routine finished = std::move(entry.routine);
  }
  if (fault) {
    entry.completion->TrySetException(fault);
  } else {
    entry.completion->TrySetResult();
  }
}

void RoutineScheduler::Sweep() {
  std::erase_if(m_entries, [](const std::unique_ptr<Entry>& entry) { return entry->ended; });
}

// Destroying a frame may stop or start routines; new ones are refused, and the loop catches any left over.
void RoutineScheduler::Shutdown() {
  m_shutDown = true;
  while (!m_entries.empty()) {
    std::vector<std::unique_ptr<Entry>> entries;
    entries.swap(m_entries);
    for (const std::unique_ptr<Entry>& entry : entries) {
      if (!entry->ended) End(*entry, nullptr);
    }
  }
}

}  // namespace VornEngine
