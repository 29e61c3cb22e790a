#pragma once

#include <QStringList>

namespace platform {

// The GStreamer elements that playing a sound file needs and that are not installed. Qt's
// GStreamer back end takes a missing element for granted and crashes, so the player asks first.
QStringList MissingGStreamerElements();

}  // namespace platform
