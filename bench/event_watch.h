#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <optional>

// Notes when an object has finished handling events of one type: it sends the event on from
// inside the filter, through the object's other filters to the object, and takes the time when
// that returns. On a widget, QEvent::Paint ends its paint; on a top-level widget,
// QEvent::UpdateRequest ends a frame (every dirty widget painted and the window flushed).
class EventEndWatch : public QObject {
 public:
  using Clock = std::chrono::steady_clock;

  EventEndWatch(QObject& target, QEvent::Type type) : target_(target), type_(type) {
    target_.installEventFilter(this);
  }
  ~EventEndWatch() override { target_.removeEventFilter(this); }

  std::int64_t Count() const { return count_; }
  Clock::time_point LastEnd() const { return lastEnd_; }

  // Runs the event loop until such an event has ended after `since` of them; false on time-out.
  bool WaitAfter(std::int64_t since) const {
    QElapsedTimer timer;
    timer.start();
    while (count_ <= since) {
      if (timer.elapsed() > 5000) return false;
      QCoreApplication::processEvents();
    }
    return true;
  }

  // As WaitAfter, then on until a whole event turn passes without another such event: for a
  // window's frames, the end of all the repainting a change set off (a list view, for one,
  // lays its rows out a turn later and paints again). Gives when the last one ended, or nothing
  // on time-out.
  std::optional<Clock::time_point> SettleAfter(std::int64_t since) const {
    if (!WaitAfter(since)) return std::nullopt;
    for (int turn = 0; turn < 100; ++turn) {
      const std::int64_t seen = count_;
      QCoreApplication::processEvents();
      if (count_ == seen) return lastEnd_;
    }
    return std::nullopt;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &target_ || event->type() != type_ || inside_) return false;
    inside_ = true;
    QCoreApplication::sendEvent(&target_, event);
    inside_ = false;
    lastEnd_ = Clock::now();
    ++count_;
    return true;
  }

 private:
  QObject& target_;
  QEvent::Type type_;
  std::int64_t count_ = 0;
  Clock::time_point lastEnd_;
  bool inside_ = false;
};
