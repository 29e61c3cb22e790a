#pragma once

#include <exception>

namespace platform {

// The boundary between the toolkit and the program's handlers: an exception that escapes a
// handler stops here, is written to standard error and shown in a message box, and the program
// goes on.
void ReportUnhandledException(std::exception_ptr error);

template <typename Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (...) {
    ReportUnhandledException(std::current_exception());
  }
}

// For handlers that answer: a failed handler answers the fallback.
template <typename Fn>
bool GuardedAnswer(Fn&& fn, bool fallback) {
  try {
    return fn();
  } catch (...) {
    ReportUnhandledException(std::current_exception());
    return fallback;
  }
}

// Tests turn the message box off; standard error still gets the report.
void SetErrorDialogsEnabled(bool enabled);
int UnhandledExceptionCount();

}  // namespace platform
