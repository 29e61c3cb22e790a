#pragma once

#include <QString>
#include <QTransform>
#include <vector>

#include "platform/graphics.h"

// A graphics context that records every call with the settings in force at that moment, and
// measures text with fixed metrics so that the geometry of a paint pass can be asserted exactly:
// a text is 0.5 x size wide per character and size + 4 high, size being FontSize or 12 when 0.
class RecordingGraphics final : public platform::Graphics {
 public:
  struct Call {
    QString op;                // "DrawLine", "FillRectangle", "DrawText", "Translate", ...
    std::vector<double> args;  // the numeric arguments in order
    QString text;              // DrawText's text
    platform::Color color;
    double penSize = 0;
    std::vector<double> lineDash;
    int lineCap = 0;
    bool antiAliased = false;
    int antiAliasMode = 0;
    double fontSize = 0;
    bool bold = false;
    QTransform transform;       // the coordinate transformation in force
    std::vector<QPointF> path;  // FillPath's points
    platform::ArcShape shape;   // DrawObject's shape
  };

  RecordingGraphics(double width = 880, double height = 404) : width_(width), height_(height) {}

  std::vector<Call> calls;

  // The calls of one operation, in order.
  std::vector<Call> Calls(const QString& op) const;
  // Index of the first call of op at or after from; -1 when none.
  int IndexOf(const QString& op, int from = 0) const;

  static constexpr double kDefaultFontSize = 12;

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
  void FillPath(const platform::GraphicsPath& path, bool windingFill = false) override;
  void DrawObject(const platform::ArcShape& shape, double dx, double dy) override;

 private:
  Call& Record(const QString& op, std::vector<double> args);
  double EffectiveFontSize() const { return FontSize > 0 ? FontSize : kDefaultFontSize; }

  double width_;
  double height_;
  QTransform transform_;
  std::vector<QTransform> saved_;
};
