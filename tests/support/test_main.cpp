#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/startup.h"
#include "platform/dispatch.h"
#include "platform/resources.h"
#include "support/test_options.h"

TestOptions& Options() {
  static TestOptions options;
  return options;
}

namespace {
// The offscreen platform cannot pass size limits on to a window system and says so on every
// resize; that is no news to a test.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints")) ||
      message.contains(QLatin1String("does not support raise()")))
    return;
  qt_message_output(type, context, message);
}
}  // namespace

// One application object for the whole binary, made as the program makes it; plays are counted
// but kept from the audio device, and failures in handlers are reported without a modal box.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--seed=", 0) == 0) Options().seed = std::stoull(arg.substr(7));
    if (arg.rfind("--actions=", 0) == 0) Options().actions = std::stol(arg.substr(10));
  }
  std::unique_ptr<App> app = _NewAppInstance(argc, argv);
  platform::Sound::SetOutputEnabled(false);
  platform::SetErrorDialogsEnabled(false);
  return RUN_ALL_TESTS();
}
