#pragma once

#include <QObject>
#include <QPointer>

// Reads and writes the place and size of the object it wraps, whatever kind of control or
// container it is; an object of no such kind reads as 0 and ignores writes.
class MovableControl {
 public:
  static MovableControl Operator_Convert(QObject* o);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);

 private:
  QPointer<QObject> mControl;
};
