#include "platform/multimedia/gstreamer_check.h"

#include <gst/gst.h>

namespace platform {

QStringList MissingGStreamerElements() {
  QStringList missing;
  if (!gst_init_check(nullptr, nullptr, nullptr)) return {QStringLiteral("gstreamer")};
  // What Qt's media player builds for an audio file: the decoding bin, the stream selectors,
  // the audio chain and a sink.
  for (const char* name : {"uridecodebin", "decodebin", "input-selector", "queue", "audioconvert",
                           "audioresample", "volume"}) {
    GstElementFactory* factory = gst_element_factory_find(name);
    if (factory)
      gst_object_unref(factory);
    else
      missing << QString::fromLatin1(name);
  }
  bool sink = false;
  for (const char* name : {"pulsesink", "autoaudiosink", "alsasink"}) {
    if (GstElementFactory* factory = gst_element_factory_find(name)) {
      gst_object_unref(factory);
      sink = true;
    }
  }
  if (!sink) missing << QStringLiteral("audiosink");
  return missing;
}

}  // namespace platform
