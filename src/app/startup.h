#pragma once

#include <functional>
#include <memory>

class App;

// Two hooks around the creation of the application object; the program leaves both empty.
struct StartupHooks {
  std::function<void()> BeforeNewAppInstance;
  std::function<void()> AfterNewAppInstance;
};

// Creates the application object with its version data and the shared menu bar.
std::unique_ptr<App> _NewAppInstance(int& argc, char** argv);

// The whole start-up: application object, main window, event loop. Returns the exit code; an
// exception before the event loop gives a message on standard error and a non-zero code.
int RunProgram(int argc, char** argv, const StartupHooks& hooks = {});
