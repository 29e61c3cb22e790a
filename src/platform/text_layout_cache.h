#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QFont;

namespace platform {

// Lines of text laid out once: their glyphs, placed, with the line's ascent and width. A canvas
// draws the same few texts on every paint (the watermark fifty times), and laying text out costs
// far more than drawing laid-out glyphs. A control that paints keeps one for its life.
class TextLayoutCache {
 public:
  struct Line {
    QList<QGlyphRun> glyphs;
    double ascent = 0;
    double width = 0;
  };

  const Line& LayOut(const QFont& font, const QString& line);

 private:
  QHash<QString, Line> lines_;
};

}  // namespace platform
