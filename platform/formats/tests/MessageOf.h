#pragma once
// The message of the exception of type E that an action throws; the test fails when none is thrown.

#include <gtest/gtest.h>

#include <string>

namespace Formats::Testing {

template <class E, class F>
std::string MessageOf(F&& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "nothing thrown";
  return {};
}

}  // namespace Formats::Testing
