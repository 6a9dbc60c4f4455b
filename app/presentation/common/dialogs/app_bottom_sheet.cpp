#include "presentation/common/dialogs/app_bottom_sheet.h"

#include <QCoro/QCoroSignal>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

constexpr double kMinChildSize = 0.4;
constexpr double kMaxChildSize = 0.95;

}  // namespace

QWidget* AppBottomSheet::dragHandle(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("SheetDragHandle"));
    box->setFixedHeight(20);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* bar = new QFrame(box);
    bar->setFixedSize(40, 4);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                           .arg(AppColors::css(AppColors::withAlpha(AppTheme::current().scheme.outline, 0.4)))
                           .arg(scaledRadius(box, 2)));
    layout->addWidget(bar, 0, Qt::AlignHCenter);
    return box;
}

AppBottomSheet::AppBottomSheet(QWidget* window, const Builder& builder, double initialChildSize,
                               bool useDraggable)
    : QWidget(window)
    , draggable_(useDraggable)
    , childSize_(std::clamp(initialChildSize, kMinChildSize, kMaxChildSize)) {
    setObjectName(QStringLiteral("AppBottomSheet"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    sheet_ = new QFrame(this);
    sheet_->setObjectName(QStringLiteral("AppBottomSheetBody"));
    setTopCornerRadius(topRadius_);
    auto* column = new QVBoxLayout(sheet_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (draggable_) {
        handle_ = dragHandle(sheet_);
        handle_->setCursor(Qt::SizeVerCursor);
        handle_->installEventFilter(this);
        column->addWidget(handle_);
    }
    if (QWidget* content = builder ? builder(this) : nullptr) column->addWidget(content, 1);
    if (window) window->installEventFilter(this);
    place();
}

void AppBottomSheet::setTopCornerRadius(double radius) {
    topRadius_ = radius;
    sheet_->setStyleSheet(QStringLiteral("#AppBottomSheetBody { background: %1; border-top-left-radius: %2px;"
                                         " border-top-right-radius: %2px; }")
                              .arg(AppColors::css(AppTheme::current().scheme.surface))
                              .arg(radius * AppTheme::current().radius.scale));
}

void AppBottomSheet::place() {
    QWidget* window = parentWidget();
    if (!window) return;
    setGeometry(window->rect());
    const int height = window->height();
    int sheetHeight = draggable_
                          ? static_cast<int>(childSize_ * height)
                          : std::min(sheet_->sizeHint().height(), static_cast<int>(kMaxChildSize * height));
    sheet_->setGeometry(0, height - sheetHeight, window->width(), sheetHeight);
}

void AppBottomSheet::dragTo(double fraction) {
    if (fraction < kMinChildSize) {
        finish();
        return;
    }
    childSize_ = std::min(fraction, kMaxChildSize);
    place();
}

void AppBottomSheet::finish(std::optional<QVariant> result) {
    if (done_) return;
    done_ = true;
    result_ = std::move(result);
    hide();
    emit finished();
}

bool AppBottomSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    if (watched == handle_ && parentWidget()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int height = std::max(1, parentWidget()->height());
        if (event->type() == QEvent::MouseButtonPress) {
            dragStartY_ = static_cast<int>(mouse->globalPosition().y());
            dragStartSize_ = childSize_;
            return true;
        }
        if (event->type() == QEvent::MouseMove && dragStartY_ >= 0) {
            const double delta = (mouse->globalPosition().y() - dragStartY_) / height;
            childSize_ = std::clamp(dragStartSize_ - delta, 0.0, kMaxChildSize);
            place();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && dragStartY_ >= 0) {
            dragStartY_ = -1;
            dragTo(childSize_);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AppBottomSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        finish();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AppBottomSheet::mousePressEvent(QMouseEvent* event) {
    if (!sheet_->geometry().contains(event->position().toPoint())) finish();
}

void AppBottomSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x80));
}

QCoro::Task<std::optional<QVariant>> AppBottomSheet::show(QWidget* context, Builder builder,
                                                          double initialChildSize, bool useDraggable) {
    if (!context) co_return std::nullopt;
    QPointer<AppBottomSheet> sheet =
        new AppBottomSheet(context->window(), builder, initialChildSize, useDraggable);
    sheet->QWidget::show();
    sheet->raise();
    sheet->setFocus();
    co_await qCoro(sheet.data(), &AppBottomSheet::finished);
    if (!sheet) co_return std::nullopt;
    std::optional<QVariant> result = sheet->result();
    sheet->deleteLater();
    co_return result;
}

QCoro::Task<std::optional<QVariant>> AppBottomSheet::showSimple(QWidget* context, Builder builder) {
    return show(context, std::move(builder), 0.75, false);
}

}  // namespace hm
