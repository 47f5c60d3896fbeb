// Finds a widget (or any other part) of a window by its role name, the way a test reaches what the player sees.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace velmora::testing {

// The child of parent, at any depth, of type T and named name. A missing one is a renamed widget or a broken
// test: the test program stops at once and says what it looked for, instead of failing later on a null pointer.
template <typename T>
T* NamedChild(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (child == nullptr)
    qFatal("%s has no %s named \"%s\"", parent.metaObject()->className(), T::staticMetaObject.className(),
           qPrintable(name));
  return child;
}

}  // namespace velmora::testing
