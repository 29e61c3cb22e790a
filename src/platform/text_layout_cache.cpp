#include "platform/text_layout_cache.h"

#include <QFont>
#include <QTextLayout>

namespace platform {

const TextLayoutCache::Line& TextLayoutCache::LayOut(const QFont& font, const QString& line) {
  const QString key = font.key() + QChar(0x1f) + line;
  auto it = lines_.constFind(key);
  if (it != lines_.constEnd()) return *it;
  if (lines_.size() > 1024) lines_.clear();  // the texts a control shows are few; keep it bounded
  QTextLayout layout(line, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  layout.endLayout();
  Line laidOut;
  if (textLine.isValid()) {
    laidOut.glyphs = layout.glyphRuns();
    laidOut.ascent = textLine.ascent();
    laidOut.width = textLine.horizontalAdvance();
  }
  return *lines_.insert(key, std::move(laidOut));
}

}  // namespace platform
