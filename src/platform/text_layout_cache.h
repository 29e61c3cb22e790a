#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <map>
#include <memory>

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

  // The lines of one font, with the font's line height.
  class FontLines {
   public:
    explicit FontLines(const QFont& font);
    const Line& LayOut(const QString& line);
    const QFont& Font() const { return font_; }
    double LineHeight() const { return lineHeight_; }

   private:
    QFont font_;
    double lineHeight_;
    QHash<QString, Line> lines_;
  };

  // The table of a font; it stays where it is for the cache's life, so a context may keep it
  // while its font does not change. A program uses a handful of fonts.
  FontLines& ForFont(const QFont& font);

 private:
  std::map<QString, std::unique_ptr<FontLines>> fonts_;  // by QFont::key()
};

}  // namespace platform
