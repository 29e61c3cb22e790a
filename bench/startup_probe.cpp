// Start-up probes for bench/startup_memory.sh. Built three times: as the program itself (through
// its real start-up, with a hook that only watches); as a window of the program's form made of
// plain Qt widgets, the floor for a program of this form (PROBE_FORM); and as a bare Qt window of
// the same size. Each prints, when its main window has painted for the first time, the
// wall-clock time in nanoseconds and the peak resident memory in KiB, then quits.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

#ifdef PROBE_PROGRAM
#include "app/startup.h"
#include "mainwindow/window1.h"
#endif

#ifdef PROBE_FORM
#include <QFontMetricsF>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#endif

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(bool (*isMainWindow)(QObject*)) : isMainWindow_(isMainWindow) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && isMainWindow_(watched)) {
      done_ = true;
      // Report once this paint has finished.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool (*isMainWindow_)(QObject*);
  bool done_ = false;
};

#ifdef PROBE_FORM
// The canvas's first paint written the plain way, the same kind of work: a white ground, faint
// copies of a text turned 45 degrees, the grid, a two-line hint and the two axes, antialiased.
class DrawingArea : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    p.fillRect(rect(), Qt::white);

    p.save();
    p.translate(w * 0.5, h * 0.5);
    p.rotate(45);
    p.setPen(QColor(0, 0, 0, 25));
    const QString mark = QStringLiteral("Zorbanil - Kräfte in der Ebene  ");
    const QFontMetricsF metrics(font());
    for (double t = -h; t <= h; t += 100) {
      const bool odd = static_cast<long long>(t / 100) % 2 != 0;
      for (double x = odd ? -w + 135 : -w; x <= w; x += 350)
        p.drawText(QPointF(x - metrics.horizontalAdvance(mark) * 0.5, t - metrics.height() * 0.5),
                   mark);
    }
    p.restore();

    p.setPen(QPen(QColor(173, 216, 230), 1, Qt::SolidLine, Qt::SquareCap));
    for (int x = 0; x <= width(); x += 40) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (int y = 0; y <= height(); y += 40) p.drawLine(QPointF(0, y), QPointF(w, y));

    QFont hint = font();
    hint.setPointSizeF(13);
    const double line = QFontMetricsF(hint).height();
    p.setFont(hint);
    p.setPen(QColor(128, 128, 128));
    p.drawText(QPointF(10, 10 + line), QStringLiteral(" Linksklick: Ziehen um Pfeil zu erstellen"));
    p.drawText(QPointF(10, 10 + 2 * line), QStringLiteral(" Rechtsklick: Ziehen zum verschieben"));

    p.translate(0.5, 0.5);
    p.drawLine(QPointF(-20000, 0), QPointF(w + 20000, 0));
    p.drawLine(QPointF(0, -20000), QPointF(0, h + 20000));
  }
};

// The program's window written the plain way: a menu bar with its three menus, a bar of four
// captioned icons, and in an 880 x 688 content area a drawing area, a table and a text.
void BuildForm(QWidget& window) {
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* menus = new QMenuBar();
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("E&xit"), qApp, &QCoreApplication::quit);
  QMenu* edit = menus->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("&Undo"))->setShortcut(QKeySequence::Undo);
  edit->addSeparator();
  edit->addAction(QStringLiteral("Cu&t"))->setShortcut(QKeySequence::Cut);
  edit->addAction(QStringLiteral("&Copy"))->setShortcut(QKeySequence::Copy);
  edit->addAction(QStringLiteral("&Paste"))->setShortcut(QKeySequence::Paste);
  edit->addAction(QStringLiteral("&Delete"));
  edit->addSeparator();
  edit->addAction(QStringLiteral("Select &All"))->setShortcut(QKeySequence::SelectAll);
  menus->addMenu(QStringLiteral("&Help"));
  layout->setMenuBar(menus);

  auto* tools = new QToolBar();
  tools->setMovable(false);
  tools->setFloatable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tools->setIconSize(QSize(32, 32));
  const QString icons = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/");
  const char* const buttons[][2] = {
      {"Alles Löschen", "edit_clear_clear_edit1.png"},
      {"Letzter Pfeil entfernen", "remove_list_remove_list1.png"},
      {"Sound An", "medium_medium_volume_volume_audio_audio.png"},
      {"...", "plain_face_plain_face.png"},
  };
  for (const auto& [caption, icon] : buttons) {
    // Set as the button's text too, which otherwise loses a trailing "...".
    const QString text = QString::fromUtf8(caption);
    tools->addAction(QIcon(icons + QLatin1String(icon)), text)->setIconText(text);
  }
  layout->addWidget(tools);

  auto* content = new QWidget();
  content->setMinimumSize(64, 64);
  layout->addWidget(content, 1);
  auto* drawing = new DrawingArea(content);
  drawing->setGeometry(0, 0, 880, 404);
  auto* model = new QStandardItemModel(0, 3, &window);
  model->setHorizontalHeaderLabels({QStringLiteral("Pfeil Nr."), QStringLiteral("Winkel (°)"),
                                    QStringLiteral("Länge in Blöcken")});
  auto* table = new QTableView(content);
  table->setModel(model);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setGeometry(0, 416, 430, 272);
  auto* text = new QPlainTextEdit(content);
  text->setReadOnly(true);
  text->setGeometry(430, 416, 450, 272);

  window.setWindowTitle(QStringLiteral("Zorbanil"));
  window.resize(880, 688 + menus->sizeHint().height() + tools->sizeHint().height());
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef PROBE_PROGRAM
  static FirstPaint* probe = nullptr;
  StartupHooks hooks;
  hooks.AfterNewAppInstance = [] {
    probe = new FirstPaint([](QObject* o) {
      auto* w = qobject_cast<QWidget*>(o);
      return w && dynamic_cast<Window1*>(w->window()) != nullptr;
    });
    qApp->installEventFilter(probe);
  };
  return RunProgram(argc, argv, hooks);
#else
  QApplication app(argc, argv);
  FirstPaint probe([](QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->window()->objectName() == QLatin1String("main");
  });
  app.installEventFilter(&probe);
  QWidget window;
  window.setObjectName(QStringLiteral("main"));
#ifdef PROBE_FORM
  BuildForm(window);
#else
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(880, 688);
#endif
  window.show();
  return app.exec();
#endif
}
