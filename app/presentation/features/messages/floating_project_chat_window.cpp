#include "presentation/features/messages/floating_project_chat_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/provider_container.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/project_chat_panel.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

int floatingChatClamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

QRect FloatingProjectChatWindow::geometryFor(QSize app, QSize wished, std::optional<QPoint> position,
                                             int topInset) {
    const int widthHigh = app.width() - 16;
    const int width = floatingChatClamp(wished.width(), std::min(kMinimumSize.width(), widthHigh), widthHigh);
    const int heightHigh = app.height() - topInset - 16;
    const int height =
        floatingChatClamp(wished.height(), std::min(kMinimumSize.height(), heightHigh), heightHigh);
    if (!position) return {app.width() - width - 16, app.height() - height - 16, width, height};
    const int leftHigh = floatingChatClamp(app.width() - width, 0, 1'000'000);
    const int topHigh = floatingChatClamp(app.height() - height, topInset, 1'000'000);
    return {floatingChatClamp(position->x(), 0, leftHigh),
            floatingChatClamp(position->y(), topInset, topHigh), width, height};
}

QSize FloatingProjectChatWindow::resized(QSize wished, QPoint delta) {
    return {floatingChatClamp(wished.width() + delta.x(), kMinimumSize.width(), 10'000),
            floatingChatClamp(wished.height() + delta.y(), kMinimumSize.height(), 10'000)};
}

FloatingProjectChatWindow::FloatingProjectChatWindow(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    setObjectName(QStringLiteral("floatingProjectChat"));
    setAttribute(Qt::WA_StyledBackground);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const AppLocalizations& t = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    titleBar_ = new QWidget(this);
    titleBar_->setObjectName(QStringLiteral("floatingProjectChatTitleBar"));
    titleBar_->setAttribute(Qt::WA_StyledBackground);
    titleBar_->setCursor(Qt::SizeAllCursor);
    titleBar_->setStyleSheet(
        QStringLiteral("#floatingProjectChatTitleBar { background: %1; border-top-left-radius: "
                       "15px; border-top-right-radius: 15px; }")
            .arg(scheme.primary.name()));
    auto* bar = new QHBoxLayout(titleBar_);
    bar->setContentsMargins(12, 6, 6, 6);
    bar->setSpacing(8);
    auto* icon = new QLabel(titleBar_);
    icon->setPixmap(glyphPixmap(Glyph::forum, 18, scheme.onPrimary));
    bar->addWidget(icon);
    title_ = new ElidedLabel(QString(), titleBar_);
    title_->setObjectName(QStringLiteral("floatingProjectChatTitle"));
    styleLabel(title_, TextRole::titleSmall, scheme.onPrimary, QFont::DemiBold);
    bar->addWidget(title_, 1);
    const auto button = [&](char16_t glyph, const QString& tip, const char* name, auto action) {
        auto* tool = new QToolButton(titleBar_);
        tool->setObjectName(QString::fromLatin1(name));
        tool->setAutoRaise(true);
        tool->setIcon(glyphIcon(glyph, 18, scheme.onPrimary));
        tool->setToolTip(tip);
        tool->setCursor(Qt::ArrowCursor);
        connect(tool, &QToolButton::clicked, this, action);
        bar->addWidget(tool);
    };
    button(Glyph::remove, t.minimize(), "floatingProjectChatMinimize",
           [this] { container_.notifier(floatingProjectChatProvider)->minimize(); });
    button(Glyph::close, t.close(), "floatingProjectChatClose",
           [this] { container_.notifier(floatingProjectChatProvider)->close(); });
    column->addWidget(titleBar_);
    titleBar_->installEventFilter(this);

    handle_ = new QLabel(this);
    handle_->setObjectName(QStringLiteral("floatingProjectChatResize"));
    static_cast<QLabel*>(handle_)->setPixmap(glyphPixmap(Glyph::southEast, 16, scheme.outline));
    handle_->setCursor(Qt::SizeFDiagCursor);
    handle_->setFixedSize(20, 20);
    handle_->installEventFilter(this);
}

QString FloatingProjectChatWindow::titleText() const {
    return title_->fullText();
}

void FloatingProjectChatWindow::setRequest(const FloatingProjectChatRequest& request) {
    const bool sameJob = request_ && request_->projectId == request.projectId;
    request_ = request;
    const QString code = request.projectCode.value_or(QString());
    title_->setFullText(code.isEmpty() ? request.title : code + QStringLiteral(" · ") + request.title);
    if (sameJob && panel_) return;
    delete panel_;
    ProjectChatPanel::Params params;
    params.projectId = request.projectId;
    params.title = request.title;
    params.clientId = request.clientId;
    params.projectCode = request.projectCode;
    params.initialTab = request.initialTab;
    panel_ = new ProjectChatPanel(container_, std::move(params), {}, this);
    panel_->setObjectName(QStringLiteral("floating_") + request.projectId);
    static_cast<QVBoxLayout*>(layout())->addWidget(panel_, 1);
    handle_->raise();
}

void FloatingProjectChatWindow::place(QSize app) {
    setGeometry(geometryFor(app, size_, position_));
    handle_->move(width() - handle_->width() - 2, height() - handle_->height() - 2);
    handle_->raise();
}

void FloatingProjectChatWindow::dragBy(QPoint delta, QSize app) {
    if (!position_) {
        const QRect now = geometryFor(app, size_, std::nullopt);
        position_ = QPoint(app.width() - now.width() - 16, app.height() - now.height() - 16);
    }
    // The wished place is not clamped: dragged far out, the window moves again only once the pointer
    // has come back as far.
    *position_ += delta;
    place(app);
}

void FloatingProjectChatWindow::resizeBy(QPoint delta, QSize app) {
    size_ = resized(size_, delta);
    place(app);
}

bool FloatingProjectChatWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != titleBar_ && watched != handle_) return QWidget::eventFilter(watched, event);
    const QSize app = parentWidget() ? parentWidget()->size() : size();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            lastGlobal_ = mouse->globalPosition().toPoint();
            dragging_ = watched == titleBar_;
            resizing_ = watched == handle_;
            return true;
        }
        case QEvent::MouseMove: {
            if (!dragging_ && !resizing_) break;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint now = mouse->globalPosition().toPoint();
            const QPoint delta = now - lastGlobal_;
            lastGlobal_ = now;
            if (dragging_) dragBy(delta, app);
            if (resizing_) resizeBy(delta, app);
            return true;
        }
        case QEvent::MouseButtonRelease:
            dragging_ = resizing_ = false;
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingProjectChatWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& scheme = AppTheme::current().scheme;
    painter.setPen(QPen(scheme.outlineVariant, 1));
    painter.setBrush(scheme.surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

}  // namespace hm
