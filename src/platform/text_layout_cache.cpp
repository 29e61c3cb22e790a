/*
 * Lays out each single-line text once per font and keeps the result. ForFont finds or makes a
 * font's table by QFont::key(), and LayOut fills that table on each miss.
 */
#include "platform/text_layout_cache.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace platform {

TextLayoutCache::FontLines::FontLines(const QFont& font)
    : font_(font), lineHeight_(QFontMetricsF(font).height()) {}

const TextLayoutCache::Line& TextLayoutCache::FontLines::LayOut(const QString& line) {
  auto it = lines_.constFind(line);
  if (it != lines_.constEnd()) return *it;
  // Past 1024 entries the whole table is cleared rather than trimmed, so later texts are laid out
  // afresh.
  if (lines_.size() > 1024) lines_.clear();  // the texts a control shows are few; keep it bounded
  QTextLayout layout(line, font_);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  layout.endLayout();
  Line laidOut;
  // Without a valid line the stored entry keeps no glyphs, zero ascent and zero width.
  if (textLine.isValid()) {
    laidOut.glyphs = layout.glyphRuns();
    laidOut.ascent = textLine.ascent();
    laidOut.width = textLine.horizontalAdvance();
  }
  return *lines_.insert(line, std::move(laidOut));
}

TextLayoutCache::FontLines& TextLayoutCache::ForFont(const QFont& font) {
  std::unique_ptr<FontLines>& table = fonts_[font.key()];
  if (!table) table = std::make_unique<FontLines>(font);
  return *table;
}

}  // namespace platform
