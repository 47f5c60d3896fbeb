// What a screen reader reads for a label that shows a value or a picture: what it is for, then what it shows.
#include "ui/common/AccessiblePurpose.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QVariant>

#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

// The property that carries a label's purpose.
constexpr const char* PurposeProperty = "velmoraAccessiblePurpose";

// Qt's own interface of a label answers either its accessible name or its text; this one reads both.
class PurposeLabelInterface : public QAccessibleWidget {
 public:
  explicit PurposeLabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    const auto* label = static_cast<const QLabel*>(widget());
    const QString purpose = label->property(PurposeProperty).toString();
    const QString shown = label->text().simplified();
    return shown.isEmpty()
               ? purpose
               : UiTr("{purpose}：{value}", {{"purpose", purpose.toStdString()}, {"value", shown.toStdString()}});
  }
};

QAccessibleInterface* PurposeLabelFactory(const QString& className, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (className != QLatin1String("QLabel") || label == nullptr || !label->property(PurposeProperty).isValid())
    return nullptr;
  return new PurposeLabelInterface(label);
}

}  // namespace

void SetAccessiblePurpose(QLabel* label, const QString& purpose) {
  static const bool installed = [] {
    QAccessible::installFactory(&PurposeLabelFactory);
    return true;
  }();
  Q_UNUSED(installed);
  label->setProperty(PurposeProperty, purpose);
  // A label made with its text has had Qt's interface made already (Qt keeps the first one): it is dropped, so
  // that the next reader gets this one.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
      made != nullptr && dynamic_cast<PurposeLabelInterface*>(made) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace velmora::ui
