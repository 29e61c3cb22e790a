#pragma once

#include <functional>

// Delivers the events posted so far, and those they post in turn, such as deferred repaints.
void ProcessPendingEvents();

// Handles events until `condition` holds, for at most timeoutMs; whether it came to hold.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
