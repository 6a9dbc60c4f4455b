#include "presentation/common/dialogs/embedded_navigator.h"

namespace hm {

EmbeddedNavigator::EmbeddedNavigator(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("EmbeddedNavigator"));
}

void EmbeddedNavigator::push(QWidget* screen) {
    if (!screen) return;
    addWidget(screen);
    setCurrentWidget(screen);
}

void EmbeddedNavigator::pop() {
    if (!canPop()) return;
    QWidget* top = widget(count() - 1);
    removeWidget(top);
    top->deleteLater();
    setCurrentIndex(count() - 1);
}

EmbeddedNavigator* EmbeddedNavigator::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("EmbeddedNavigator"))
            return static_cast<EmbeddedNavigator*>(const_cast<QWidget*>(w));
    return nullptr;
}

}  // namespace hm
