/*
 * Keeps one set of tag names for the whole process behind a mutex, so any thread may register or
 * look up; registering a name twice changes nothing.
 */
#include "platform/engine/Tags.h"

#include <mutex>
#include <set>

namespace VornEngine {
namespace {
struct TagSet {
  std::mutex mutex;
  std::set<std::string> tags{"Untagged", "MainCamera"};
};
TagSet& TheTags() {
  static TagSet tags;
  return tags;
}
}  // namespace

void Tags::Register(const std::string& tag) {
  TagSet& set = TheTags();
  std::lock_guard lock(set.mutex);
  set.tags.insert(tag);
}

bool Tags::IsRegistered(const std::string& tag) {
  TagSet& set = TheTags();
  std::lock_guard lock(set.mutex);
  return set.tags.count(tag) != 0;
}

}  // namespace VornEngine
