/*
 * Implements the recording context. Each drawing call goes through Record, which copies the
 * current colour, pen, dash, cap, anti-aliasing, font and transformation into a Call appended to
 * calls. Translate and Rotate also compose the tracked transformation, and SaveState and
 * RestoreState keep a stack of it. Only the transformation is saved and restored, so colour and
 * pen settings outlast RestoreState.
 */
#include "support/recording_graphics.h"

#include <cmath>
#include <numbers>

std::vector<RecordingGraphics::Call> RecordingGraphics::Calls(const QString& op) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

// The index is an int so that it can return -1, and a from at or past the end returns -1 at once.
int RecordingGraphics::IndexOf(const QString& op, int from) const {
  for (int i = from; i < static_cast<int>(calls.size()); ++i)
    if (calls[static_cast<std::size_t>(i)].op == op) return i;
  return -1;
}

// Returns a reference into calls so the caller can add text, a path or a shape; the next push_back
// can invalidate it.
RecordingGraphics::Call& RecordingGraphics::Record(const QString& op, std::vector<double> args) {
  Call c;
  c.op = op;
  c.args = std::move(args);
  c.color = DrawingColor;
  c.penSize = PenSize;
  c.lineDash = LineDash;
  c.lineCap = LineCap;
  c.antiAliased = AntiAliased;
  c.antiAliasMode = AntiAliasMode;
  c.fontSize = FontSize;
  c.bold = Bold;
  c.transform = transform_;
  calls.push_back(std::move(c));
  return calls.back();
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  Record("DrawLine", {x1, y1, x2, y2});
}
void RecordingGraphics::FillRectangle(double x, double y, double w, double h) {
  Record("FillRectangle", {x, y, w, h});
}
void RecordingGraphics::DrawRectangle(double x, double y, double w, double h) {
  Record("DrawRectangle", {x, y, w, h});
}
void RecordingGraphics::FillRoundRectangle(double x, double y, double w, double h, double arcW,
                                           double arcH) {
  Record("FillRoundRectangle", {x, y, w, h, arcW, arcH});
}
void RecordingGraphics::DrawRoundRectangle(double x, double y, double w, double h, double arcW,
                                           double arcH) {
  Record("DrawRoundRectangle", {x, y, w, h, arcW, arcH});
}
void RecordingGraphics::FillOval(double x, double y, double w, double h) {
  Record("FillOval", {x, y, w, h});
}
void RecordingGraphics::DrawOval(double x, double y, double w, double h) {
  Record("DrawOval", {x, y, w, h});
}
void RecordingGraphics::DrawText(const QString& text, double x, double y, double wrapWidth,
                                 bool condensed) {
  // condensed is stored as 1.0 or 0.0 so that it fits among the numeric args.
  Record("DrawText", {x, y, wrapWidth, condensed ? 1.0 : 0.0}).text = text;
}
double RecordingGraphics::TextWidth(const QString& text) {
  // At the default size of 12, 32 characters measure 0.5 x 12 x 32 = 192.
  return 0.5 * EffectiveFontSize() * static_cast<double>(text.size());
}
double RecordingGraphics::TextHeight() { return EffectiveFontSize() + 4; }
void RecordingGraphics::Translate(double dx, double dy) {
  Record("Translate", {dx, dy});
  // Multiplying on the left makes the new step act first on points, inside the frame already in
  // force, so translating to (440, 202) and then rotating turns about that point.
  transform_ = QTransform::fromTranslate(dx, dy) * transform_;
}
void RecordingGraphics::Rotate(double angle) {
  Record("Rotate", {angle});
  QTransform r;
  r.rotateRadians(angle);
  transform_ = r * transform_;
}
void RecordingGraphics::SaveState() {
  Record("SaveState", {});
  saved_.push_back(transform_);
}
void RecordingGraphics::RestoreState() {
  Record("RestoreState", {});
  // An unmatched RestoreState is still recorded but leaves the transformation as it is.
  if (!saved_.empty()) {
    transform_ = saved_.back();
    saved_.pop_back();
  }
}
void RecordingGraphics::FillPath(const platform::GraphicsPath& path, bool windingFill) {
  Record("FillPath", {windingFill ? 1.0 : 0.0}).path = path.Points();
}
void RecordingGraphics::DrawObject(const platform::ArcShape& shape, double dx, double dy) {
  Record("DrawObject", {dx, dy}).shape = shape;
}
