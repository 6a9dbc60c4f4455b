#include "presentation/common/menus/app_popup_menu_item.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// The row of one entry; it triggers its action on release like a plain menu entry would.
class MenuItemRow : public QWidget {
public:
    MenuItemRow(QAction* action, char16_t icon, const QString& label, const QColor& color, QWidget* parent)
        : QWidget(parent), action_(action) {
        setObjectName(QStringLiteral("AppPopupMenuItemRow"));
        setAttribute(Qt::WA_Hover);
        setFixedHeight(40);
        setMinimumWidth(160);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 16, 0);
        row->setSpacing(8);
        const QColor ink = color.isValid() ? color : AppTheme::current().scheme.onSurface;
        auto* iconLabel = new QLabel(this);
        iconLabel->setPixmap(
            glyphPixmap(icon, 20,
                        action->isEnabled() || color.isValid()
                            ? ink
                            : AppTheme::current().palette.color(QPalette::Disabled, QPalette::Text)));
        row->addWidget(iconLabel);
        auto* text = new QLabel(label, this);
        styleLabel(text, TextRole::bodyMedium, color.isValid() ? color : QColor());
        text->setEnabled(action->isEnabled() || color.isValid());
        row->addWidget(text, 1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && action_->isEnabled() &&
            rect().contains(event->position().toPoint()))
            action_->trigger();
    }
    void paintEvent(QPaintEvent* event) override {
        if (underMouse() && action_->isEnabled()) {
            QPainter painter(this);
            painter.fillRect(rect(), AppTheme::current().hoverOverlay);
        }
        QWidget::paintEvent(event);
    }

private:
    QAction* action_;
};

}  // namespace

AppPopupMenuItem::AppPopupMenuItem(char16_t icon, const QString& label, QVariant value, QObject* parent,
                                   const QColor& color, bool enabled)
    : QWidgetAction(parent), icon_(icon), label_(label), color_(color) {
    setText(label);
    setData(std::move(value));
    setEnabled(enabled);
}

AppPopupMenuItem* AppPopupMenuItem::destructive(char16_t icon, const QString& label, QVariant value,
                                                QObject* parent, bool enabled) {
    return new AppPopupMenuItem(icon, label, std::move(value), parent, AppTheme::current().scheme.error,
                                enabled);
}

QWidget* AppPopupMenuItem::createWidget(QWidget* parent) {
    return new MenuItemRow(this, icon_, label_, color_, parent);
}

}  // namespace hm
