// The canvas, pixel for pixel, against reference images in tests/reference/. They were rendered by
// the paint pass before it was made faster; any speed-up must leave every pixel as it was.
// ZORBANIL_WRITE_REFERENCES=1 writes the images anew instead of comparing (only for a change
// that is meant to change the picture).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "support/window_fixture.h"

namespace {

// One scene to render: how far the view is panned, a chain of arrows, which arrow is selected and,
// while a drag is under way, where the preview arrow runs.
struct Scene {
  const char* name;
  double offsetX, offsetY;
  std::vector<std::pair<double, double>> tips;  // a chain from `start`, in world coordinates
  std::pair<double, double> start;
  // Two scenes use -1, which matches none of the ids the chain gets, since those count up from 0.
  std::int64_t selected;
  bool dragging;
  // These default to 0, so scenes without a preview arrow can leave the four values out.
  double dragStartX = 0, dragStartY = 0, dragEndX = 0, dragEndY = 0;
};

// Each name is both the test's name and the base name of its PNG, so renaming a scene needs its
// reference image renamed too.
const Scene scenes[] = {
    {"chain_selected", 0.5, 0.5, {{280, 80}, {400, 240}, {520, 120}}, {120, 200}, 1, false},
    {"one_arrow_and_preview", 0.5, 0.5, {{360, 120}}, {200, 240}, -1, true, 360, 120, 640, 320},
    {"panned_down_left_with_preview",
     -75.5,
     120.5,
     {{440, 40}, {360, -80}, {200, -40}, {160, 120}},
     {320, 160},
     3,
     true,
     160,
     120,
     40,
     -120},
    {"resultant_left", 400.5, 200.5, {{-120, -80}, {-240, 40}}, {0, 0}, -1, false},
    {"many_arrows",
     0.5,
     0.5,
     {{80, 80},
      {160, 40},
      {240, 120},
      {320, 80},
      {400, 160},
      {480, 120},
      {560, 200},
      {640, 160},
      {720, 240},
      {800, 200},
      {760, 320},
      {600, 360}},
     {40, 40},
     7,
     true,
     600,
     360,
     520,
     280},
};

// Lets gtest print a scene by its name when it reports a failing parameter.
void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

class CanvasReference : public WindowTest, public ::testing::WithParamInterface<Scene> {};

// Sets the window's state directly instead of through mouse events, so each picture depends only
// on the scene.
QImage Render(Window1& w, const Scene& s) {
  w.OffsetX = s.offsetX;
  w.OffsetY = s.offsetY;
  w.SelectedArrowID = s.selected;
  w.isDrawing = s.dragging;
  w.arrowStartX = s.dragStartX;
  w.arrowStartY = s.dragStartY;
  w.arrowEndX = s.dragEndX;
  w.arrowEndY = s.dragEndY;
  w.BerechnungInTextarea1();  // the resultant angle
  // Converting to RGB32 makes the grab compare like the loaded reference, whatever format either
  // arrives in.
  return w.Canvas1().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_P(CanvasReference, CanvasIsPixelForPixelTheReference) {
  const Scene& s = GetParam();
  // Each arrow starts at the last tip: in chain_selected the arrows run
  // (120,200)→(280,80)→(400,240)→(520,120).
  double x = s.start.first, y = s.start.second;
  for (const auto& [tx, ty] : s.tips) {
    AddArrow(x, y, tx, ty);
    x = tx;
    y = ty;
  }
  const QImage image = Render(W(), s);
  ASSERT_EQ(image.size(), QSize(880, 404));
  const QString path =
      QStringLiteral(ZORBANIL_SOURCE_DIR "/tests/reference/") + QLatin1String(s.name) + ".png";
  if (qEnvironmentVariableIntValue("ZORBANIL_WRITE_REFERENCES") == 1) {
    QDir().mkpath(QStringLiteral(ZORBANIL_SOURCE_DIR "/tests/reference"));
    ASSERT_TRUE(image.save(path));
    GTEST_SKIP() << "wrote " << path.toStdString();
  }
  QImage reference;
  ASSERT_TRUE(reference.load(path)) << path.toStdString();
  reference = reference.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(reference.size(), image.size());
  // Counts every differing pixel; the post-increment test is true only on the first mismatch, so
  // `first` keeps the earliest one in row order.
  int differing = 0;
  QPoint first;
  for (int py = 0; py < image.height(); ++py)
    for (int px = 0; px < image.width(); ++px)
      if (image.pixel(px, py) != reference.pixel(px, py) && differing++ == 0) first = {px, py};
  // The rendered picture goes to the temp folder only on a mismatch, so it can be set beside the
  // reference.
  if (differing > 0)
    image.save(QDir::tempPath() + QLatin1Char('/') + QLatin1String(s.name) + "_actual.png");
  EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y()
                          << "); the picture is in " << QDir::tempPath().toStdString();
}

// Names each instance after its scene instead of an index.
INSTANTIATE_TEST_SUITE_P(Scenes, CanvasReference, ::testing::ValuesIn(scenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
