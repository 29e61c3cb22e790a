#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/text_layout_cache.h"

class QPainter;

namespace platform {

// A path of straight segments, filled by Graphics::FillPath.
class GraphicsPath {
 public:
  void MoveToPoint(double x, double y) {
    points_.push_back({x, y});
    starts_.push_back(points_.size() - 1);
  }
  void AddLineToPoint(double x, double y) { points_.push_back({x, y}); }

  const std::vector<QPointF>& Points() const { return points_; }
  // Indexes into Points() where a new figure begins.
  const std::vector<std::size_t>& FigureStarts() const { return starts_; }

 private:
  std::vector<QPointF> points_;
  std::vector<std::size_t> starts_;
};

// A pie-shaped sector: centre (X, Y), full extent Width x Height, angles in radians where a
// positive angle turns clockwise on the screen. Border and Fill are opacities in percent.
struct ArcShape {
  double X = 0, Y = 0, Width = 0, Height = 0;
  double StartAngle = 0, ArcAngle = 0;
  double BorderWidth = 1;
  Color BorderColor = RGB(0, 0, 0);
  double Border = 100;
  Color FillColor = RGB(0, 0, 0);
  double Fill = 100;
};

// The graphics context. Its settings are plain fields that stay in force from one call to the
// next until changed. Angles are radians, positive turning clockwise on the screen; the y of a
// text is its baseline; a text with line breaks is drawn line by line downward.
class Graphics {
 public:
  Graphics() = default;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  virtual ~Graphics() = default;

  Color DrawingColor = RGB(0, 0, 0);
  double PenSize = 1;
  std::vector<double> LineDash;  // empty: solid
  int LineCap = 0;               // 0 flat, 1 round, 2 square
  bool AntiAliased = false;
  int AntiAliasMode = 0;        // 2: highest quality
  double FontSize = 0;          // 0: the standard size
  double& TextSize = FontSize;  // the same setting under its second name
  bool Bold = false;

  virtual double Width() const = 0;
  virtual double Height() const = 0;

  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void FillRectangle(double x, double y, double w, double h) = 0;
  virtual void DrawRectangle(double x, double y, double w, double h) = 0;
  virtual void FillRoundRectangle(double x, double y, double w, double h, double arcW,
                                  double arcH) = 0;
  virtual void DrawRoundRectangle(double x, double y, double w, double h, double arcW,
                                  double arcH) = 0;
  virtual void FillOval(double x, double y, double w, double h) = 0;
  virtual void DrawOval(double x, double y, double w, double h) = 0;
  virtual void DrawText(const QString& text, double x, double y, double wrapWidth = 0,
                        bool condensed = false) = 0;
  virtual double TextWidth(const QString& text) = 0;
  virtual double TextHeight() = 0;
  virtual void Translate(double dx, double dy) = 0;
  virtual void Rotate(double angle) = 0;
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;
  virtual void FillPath(const GraphicsPath& path, bool windingFill = false) = 0;
  virtual void DrawObject(const ArcShape& shape, double dx, double dy) = 0;
};

// Paints through a QPainter. The painter's font when the context is made is the standard font.
// Text is laid out through the given cache, which outlives the context; without one the context
// keeps its own.
class PainterGraphics final : public Graphics {
 public:
  PainterGraphics(QPainter& painter, double width, double height,
                  TextLayoutCache* layouts = nullptr);
  ~PainterGraphics() override;

  double Width() const override { return width_; }
  double Height() const override { return height_; }

  void DrawLine(double x1, double y1, double x2, double y2) override;
  void FillRectangle(double x, double y, double w, double h) override;
  void DrawRectangle(double x, double y, double w, double h) override;
  void FillRoundRectangle(double x, double y, double w, double h, double arcW,
                          double arcH) override;
  void DrawRoundRectangle(double x, double y, double w, double h, double arcW,
                          double arcH) override;
  void FillOval(double x, double y, double w, double h) override;
  void DrawOval(double x, double y, double w, double h) override;
  void DrawText(const QString& text, double x, double y, double wrapWidth = 0,
                bool condensed = false) override;
  double TextWidth(const QString& text) override;
  double TextHeight() override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void SaveState() override;
  void RestoreState() override;
  void FillPath(const GraphicsPath& path, bool windingFill = false) override;
  void DrawObject(const ArcShape& shape, double dx, double dy) override;

 private:
  // What was last set on the painter by this context.
  struct Applied {
    enum class Mode { Unknown, Pen, Brush, Text };
    bool hintsKnown = false;
    bool antialiased = false;
    bool smooth = false;
    Mode mode = Mode::Unknown;
    QRgb color = 0;
    double penSize = 0;
    int lineCap = 0;
    std::vector<double> lineDash;
  };

  void ApplyHints();
  bool ClipToDevice(QPointF& a, QPointF& b) const;
  bool FillsAsRectangle(const QPointF& a, const QPointF& b) const;
  void UsePen();
  void UseBrush();
  void UseTextPen();
  TextLayoutCache::FontLines& CurrentFont();

  QPainter& painter_;
  double width_;
  double height_;
  QFont standardFont_;
  std::unique_ptr<TextLayoutCache> ownLayouts_;
  TextLayoutCache& layouts_;
  Applied applied_;
  TextLayoutCache::FontLines* fontLines_ = nullptr;  // of fontSize_ and fontBold_
  double fontSize_ = 0;
  bool fontBold_ = false;
};

}  // namespace platform
