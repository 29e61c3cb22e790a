#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/app.h"
#include "app/startup.h"
#include "platform/dispatch.h"
#include "platform/resources.h"

// One application object for the whole binary, made as the program makes it; plays are counted
// but kept from the audio device, and failures in handlers are reported without a modal box.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<App> app = _NewAppInstance(argc, argv);
  platform::Sound::SetOutputEnabled(false);
  platform::SetErrorDialogsEnabled(false);
  return RUN_ALL_TESTS();
}
