#include "presentation/common/overlays/maintenance_overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/utils/maintenance_mode_manager.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// Texts of the overlays, in one place until the catalogue getters replace them.
QString updatingText() {
    return QStringLiteral("System Update in Progress");
}
QString descriptionText() {
    return QStringLiteral("We're applying improvements. This only takes a few seconds.");
}
QString longerText() {
    return QStringLiteral("This is taking longer than expected. Tap below to try again.");
}
QString tryAgainText() {
    return QStringLiteral("Try again");
}
QString viewingAsPrefix() {
    return QStringLiteral("Viewing as ");
}
QString switchUserText() {
    return QStringLiteral("Switch User");
}
QString stopText() {
    return QStringLiteral("Stop");
}

}  // namespace

MaintenanceOverlay::MaintenanceOverlay(std::optional<QDateTime> since, QDateTime now, QWidget* parent)
    : QWidget(parent), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("MaintenanceOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    onTryAgain = [] { MaintenanceModeManager::dismiss(); };
    const ThemeData& theme = AppTheme::current();
    auto* outer = new QVBoxLayout(this);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("MaintenanceCard"));
    card->setMaximumWidth(340);
    card->setStyleSheet(QStringLiteral("QFrame#MaintenanceCard { background: %1; border-radius: %2px; }")
                            .arg(theme.scheme.surface.name())
                            .arg(scaledRadius(this, 12)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 28, 24, 24);
    column->setSpacing(16);
    column->addWidget(new AppLoader(56, theme.scheme.primary, QString(), card), 0, Qt::AlignHCenter);
    auto* title = new QLabel(updatingText(), card);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    description_ = new QLabel(descriptionText(), card);
    description_->setObjectName(QStringLiteral("MaintenanceDescription"));
    styleLabel(description_, TextRole::bodyMedium, theme.scheme.onSurfaceVariant);
    description_->setAlignment(Qt::AlignCenter);
    description_->setWordWrap(true);
    column->addWidget(description_);
    retry_ = new QPushButton(tryAgainText(), card);
    retry_->setObjectName(QStringLiteral("MaintenanceRetry"));
    retry_->hide();
    connect(retry_, &QPushButton::clicked, this, [this] {
        if (onTryAgain) onTryAgain();
    });
    column->addWidget(retry_);
    outer->addStretch(1);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    const qint64 spent = since ? since->msecsTo(now) : 0;
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &MaintenanceOverlay::offerRetry);
    if (spent >= kRetryAfterMs)
        offerRetry();
    else
        timer_->start(static_cast<int>(kRetryAfterMs - spent));
}

void MaintenanceOverlay::offerRetry() {
    retryOffered_ = true;
    description_->setText(longerText());
    retry_->show();
}

void MaintenanceOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 217));
}

QString ImpersonationBanner::viewingAsText(const QString& name) {
    return viewingAsPrefix() + name;
}

ImpersonationBanner::ImpersonationBanner(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ImpersonationBanner"));
    setStyleSheet(QStringLiteral("QFrame#ImpersonationBanner { background: #FF8F00; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(10);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::adminPanel, 18, Qt::white));
    row->addWidget(icon);
    auto* text = new QLabel(viewingAsText(name), this);
    text->setObjectName(QStringLiteral("ImpersonationText"));
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    text->setFont(font);
    text->setTextFormat(Qt::PlainText);
    text->setStyleSheet(QStringLiteral("color: white;"));
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(text, 1);
    const QString radius = QString::number(scaledRadius(this, 12));
    auto chip = [&](const QString& label, char16_t glyph, int alpha, std::function<void()>* handler) {
        auto* button = new QPushButton(label, this);
        if (glyph) button->setIcon(glyphIcon(glyph, 16, Qt::white));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: rgba(255,255,255,%1); color: white;"
                           " border: none; border-radius: %2px; padding: 4px 12px; min-height: 20px;"
                           " font-size: 13px; font-weight: 600; }")
                .arg(alpha)
                .arg(radius));
        connect(button, &QPushButton::clicked, this, [handler] {
            if (*handler) (*handler)();
        });
        row->addWidget(button);
        return button;
    };
    chip(switchUserText(), Glyph::swap, 51, &onSwitchUser)
        ->setObjectName(QStringLiteral("ImpersonationSwitch"));
    chip(stopText(), 0, 64, &onStop)->setObjectName(QStringLiteral("ImpersonationStop"));
}

}  // namespace hm
