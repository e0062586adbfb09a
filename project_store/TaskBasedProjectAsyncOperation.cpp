#include "project_store/TaskBasedProjectAsyncOperation.h"

#include "project_store/StorageException.h"

namespace Arbelt::QvSL {

QvSL::Error TaskBasedProjectAsyncOperation<>::FailureToError(const std::exception_ptr& failure) {
  QvSL::Error error(QvSL::Error::E_Exception);
  try {
    std::rethrow_exception(failure);
  } catch (const StorageException& e) {
    if (e.ErrorCode() != QvSL::Error::OK) error.ErrorCode = e.ErrorCode();
    error.ErrorText = e.what();
  } catch (const std::exception& e) {
    error.ErrorText = e.what();
  } catch (...) {
    error.ErrorText = "Unknown failure.";
  }
  return error;
}

}  // namespace Arbelt::QvSL
