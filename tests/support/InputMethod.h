// Sends a text box what an input method sends it: the pre-edit shown while a word is composed, and the text the
// player commits (or nothing, when the composition is abandoned).
#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace velmora::testing {

// The composition as it stands, with the cursor at its end; the box's text does not change yet.
inline void PreEdit(QWidget* box, const QString& composing) {
  const QList<QInputMethodEvent::Attribute> cursor = {
      {QInputMethodEvent::Cursor, static_cast<int>(composing.size()), 1, QVariant()}};
  QInputMethodEvent event(composing, cursor);
  QCoreApplication::sendEvent(box, &event);
}

// The composition ends with this text inserted at the cursor (empty: the pre-edit is dropped, nothing inserted).
inline void Commit(QWidget* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(box, &event);
}

// A word composed reading by reading, then committed as its conversion.
inline void ComposeAndCommit(QWidget* box, const QStringList& readings, const QString& converted) {
  for (const QString& reading : readings) PreEdit(box, reading);
  Commit(box, converted);
}

// Whether the box asks the platform for an input method at all.
inline bool TakesInputMethods(QWidget* box) {
  return box->testAttribute(Qt::WA_InputMethodEnabled) && box->inputMethodQuery(Qt::ImEnabled).toBool();
}

}  // namespace velmora::testing
