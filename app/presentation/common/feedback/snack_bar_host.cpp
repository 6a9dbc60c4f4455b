#include "presentation/common/feedback/snack_bar_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

double& timeScale() {
    static double scale = 1.0;
    return scale;
}

}  // namespace

SnackBarHost::SnackBarHost(QWidget* window) : QWidget(window), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("SnackBarHost"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!message_.persist) hideCurrent();
    });
    window->installEventFilter(this);
}

SnackBarHost* SnackBarHost::install(QWidget* window) {
    if (!window) return nullptr;
    if (SnackBarHost* existing = of(window)) return existing;
    return new SnackBarHost(window);
}

SnackBarHost* SnackBarHost::of(const QWidget* context) {
    if (!context) return nullptr;
    QWidget* window = context->window();
    // Looked up by name: the class carries no meta-object of its own for a typed search.
    return window ? static_cast<SnackBarHost*>(window->findChild<QWidget*>(QStringLiteral("SnackBarHost"),
                                                                           Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void SnackBarHost::setTimeScaleForTesting(double factor) {
    timeScale() = factor;
}

bool SnackBarHost::isTimerRunning() const {
    return timer_->isActive();
}

void SnackBarHost::show(const SnackBarMessage& message) {
    hideCurrent();
    message_ = message;
    shown_ = true;
    buildBar();
    timer_->start(std::max(1, static_cast<int>(message.durationMs * timeScale())));
}

void SnackBarHost::hideCurrent() {
    timer_->stop();
    shown_ = false;
    if (bar_) {
        bar_->hide();
        bar_->deleteLater();
        bar_ = nullptr;
    }
}

void SnackBarHost::buildBar() {
    QWidget* window = parentWidget();
    const ThemeData& theme = AppTheme::current();
    const QColor background =
        message_.background.isValid()
            ? message_.background
            : (theme.isDark() ? QColor(Qt::white) : QColor::fromRgba(HmFixed::kNearBlack));
    const QColor foreground =
        message_.foreground.isValid()
            ? message_.foreground
            : (theme.isDark() ? QColor::fromRgba(HmFixed::kNearBlack) : QColor(Qt::white));
    auto* bar = new QFrame(window);
    bar->setObjectName(QStringLiteral("SnackBar"));
    bar->setAccessibleDescription(message_.text);
    bar->setStyleSheet(QStringLiteral("QFrame#SnackBar { background: %1; border-radius: %2px; }")
                           .arg(AppColors::css(background))
                           .arg(theme.smallRadius()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(12);
    if (message_.spinner) {
        row->addWidget(new AppLoader(20, QColor(Qt::white), QString(), bar));
    } else if (message_.icon) {
        auto* icon = new QLabel(bar);
        icon->setPixmap(
            glyphPixmap(message_.icon, 20, message_.accent.isValid() ? message_.accent : QColor(Qt::white)));
        icon->setFixedSize(20, 20);
        row->addWidget(icon);
    }
    auto* text = new QLabel(message_.text, bar);
    text->setObjectName(QStringLiteral("SnackBarText"));
    styleLabel(text, TextRole::bodyLarge, foreground);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    if (!message_.actionLabel.isEmpty()) {
        auto* action = new QPushButton(message_.actionLabel, bar);
        action->setObjectName(QStringLiteral("SnackBarAction"));
        action->setProperty("hmVariant", QStringLiteral("text"));
        const QColor actionColor = message_.accent.isValid() ? message_.accent
                                   : message_.background.isValid()
                                       ? QColor(Qt::white)
                                       : QColor::fromRgba(theme.isDark() ? 0xFFC40F68 : 0xFFFF5FA2);
        action->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(actionColor)));
        connect(action, &QPushButton::clicked, this, [this, callback = message_.onAction] {
            hideCurrent();
            if (callback) callback();
        });
        row->addWidget(action);
    }
    if (message_.closeButton) {
        auto* close = new QPushButton(bar);
        close->setObjectName(QStringLiteral("SnackBarClose"));
        close->setProperty("hmVariant", QStringLiteral("icon"));
        close->setIcon(
            glyphIcon(Glyph::close, 20, message_.background.isValid() ? QColor(Qt::white) : foreground));
        close->setAccessibleName(QStringLiteral("Close"));
        connect(close, &QPushButton::clicked, this, &SnackBarHost::hideCurrent);
        row->addWidget(close);
    }
    bar->installEventFilter(this);
    bar_ = bar;
    place();
    bar->show();
    bar->raise();
}

void SnackBarHost::place() {
    if (!bar_) return;
    QWidget* window = parentWidget();
    const int width = std::max(0, window->width() - message_.marginLeft - message_.marginRight);
    bar_->setFixedWidth(width);
    bar_->adjustSize();
    const int height = bar_->sizeHint().height();
    bar_->setGeometry(message_.marginLeft, window->height() - message_.marginBottom - height, width, height);
}

bool SnackBarHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    if (watched == bar_) {
        // A horizontal swipe of 80 pixels dismisses the message.
        if (event->type() == QEvent::MouseButtonPress)
            dragStartX_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().x();
        if (event->type() == QEvent::MouseButtonRelease && dragStartX_ >= 0) {
            const int moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().x() - dragStartX_;
            dragStartX_ = -1;
            if (std::abs(moved) >= 80) hideCurrent();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm
