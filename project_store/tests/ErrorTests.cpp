/*
 * These tests pin down the small value types that storage code reports with: numeric error codes
 * and their text, the exception form of a failure, the flags for opening a project and the
 * arguments of project events. Codes are compared as plain numbers, so renumbering the constants
 * breaks the tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "project_store/Error.h"
#include "project_store/OpenProjectFlags.h"
#include "project_store/ProjectEventArgs.h"
#include "project_store/StorageException.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using ErrorTest = Tavrin::Testing::EngineTest;

TEST_F(ErrorTest, CodesTextsAndTheConstantNoError) {
  // Code 0 alone means success; 1 to 5 all count as errors.
  for (int code = 0; code <= 5; ++code) EXPECT_EQ(Error(code).HasError(), code != 0) << code;
  Error notFound(Error::E_NotFound);
  notFound.ErrorText = "not found";
  EXPECT_EQ(notFound.ToString(), "Error(2): not found");

  // A caller's copy of NoError is its own: changing it leaves the constant a success.
  Error copy = Error::NoError();
  copy.ErrorCode = Error::E_Failed;
  EXPECT_FALSE(Error::NoError().HasError());
  EXPECT_EQ(Error::NoError().ErrorText, "");
}

TEST_F(ErrorTest, StorageFailuresCarryACodeOneUnlessSetAndTheirCause) {
  EXPECT_EQ(StorageException().ErrorCode(), 1);
  EXPECT_EQ(StorageException("broken").ErrorCode(), 1);
  EXPECT_STREQ(StorageException("broken").what(), "broken");
  // The cause travels as an exception pointer, so its own type survives and can be rethrown below.
  StorageException coded(Error::E_AlreadyExist, "taken", std::make_exception_ptr(std::runtime_error("disk")));
  EXPECT_EQ(coded.ErrorCode(), 3);
  ASSERT_TRUE(coded.InnerException());
  EXPECT_THROW(std::rethrow_exception(coded.InnerException()), std::runtime_error);
  coded.SetErrorCode(Error::E_NotFound);
  EXPECT_EQ(coded.ErrorCode(), 2);
  EXPECT_STREQ(VornEngine::ExceptionTypeName(coded), "StorageException");
}

TEST_F(ErrorTest, OpenFlagsAndEventArguments) {
  EXPECT_TRUE(HasFlag(OpenProjectFlags::Default, OpenProjectFlags::ClearScene));
  EXPECT_TRUE(HasFlag(OpenProjectFlags::Default, OpenProjectFlags::CreateNewScene));
  EXPECT_TRUE(HasFlag(OpenProjectFlags::Default, OpenProjectFlags::DestroyObjects));
  // CreateNewScene contains the ClearScene bit, but not the reverse, so the argument order of
  // HasFlag matters.
  EXPECT_TRUE(HasFlag(OpenProjectFlags::CreateNewScene, OpenProjectFlags::ClearScene));
  EXPECT_FALSE(HasFlag(OpenProjectFlags::ClearScene, OpenProjectFlags::CreateNewScene));
  EXPECT_EQ(OpenProjectFlags::CreateNewScene | OpenProjectFlags::DestroyObjects, OpenProjectFlags::Default);

  EXPECT_FALSE(ProjectEventArgs<>::Empty().HasError);
  EXPECT_TRUE(ProjectEventArgs<std::string>("name", true).HasError);
  // The error argument defaults to false, so a payload alone reports success.
  EXPECT_FALSE(ProjectEventArgs<std::string>("name").HasError);
  EXPECT_EQ(ProjectEventArgs<std::string>("name").Payload, "name");
}

}  // namespace
}  // namespace Arbelt::QvSL
