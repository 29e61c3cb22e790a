/*
 * Forwards reads and writes of place and size to the wrapped object through platform::Control,
 * which is found by dynamic_cast on every call. The QPointer becomes null once the object is
 * destroyed, so a destroyed object reads as 0 and drops writes, just like an object of another
 * kind.
 */
#include "splitter/movable_control.h"

#include "platform/control.h"

namespace {

// Every control and container of the toolkit is a platform::Control; anything else, or an object
// that has gone, is none.
platform::Control* AsControl(const QPointer<QObject>& o) {
  // A null pointer casts to null, which covers an object that has been destroyed.
  return dynamic_cast<platform::Control*>(o.data());
}

}  // namespace

// Stores the pointer unchecked; its kind is tested on each later call instead.
MovableControl MovableControl::Operator_Convert(QObject* o) {
  MovableControl adapter;
  adapter.mControl = o;
  return adapter;
}

int MovableControl::Left() const {
  const platform::Control* c = AsControl(mControl);
  return c ? c->Left() : 0;
}

int MovableControl::Top() const {
  const platform::Control* c = AsControl(mControl);
  return c ? c->Top() : 0;
}

int MovableControl::Width() const {
  const platform::Control* c = AsControl(mControl);
  return c ? c->Width() : 0;
}

int MovableControl::Height() const {
  const platform::Control* c = AsControl(mControl);
  return c ? c->Height() : 0;
}

void MovableControl::SetLeft(int v) {
  if (platform::Control* c = AsControl(mControl)) c->SetLeft(v);
}

void MovableControl::SetTop(int v) {
  if (platform::Control* c = AsControl(mControl)) c->SetTop(v);
}

void MovableControl::SetWidth(int v) {
  if (platform::Control* c = AsControl(mControl)) c->SetWidth(v);
}

void MovableControl::SetHeight(int v) {
  if (platform::Control* c = AsControl(mControl)) c->SetHeight(v);
}
