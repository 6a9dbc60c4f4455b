#include "presentation/common/access/access_denied_wall.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

AccessDeniedWall::Services& services() {
    static AccessDeniedWall::Services value;
    return value;
}

// Texts of the wall, in one place until the catalogue getters replace them.
QString titleText() {
    return QStringLiteral("Access Denied");
}
QString messageText() {
    return QStringLiteral("You don't have permission to access this resource.");
}
QString resourceMessageText(const QString& resource) {
    return QStringLiteral("You don't have permission to access ") + resource + QStringLiteral(".");
}
QString hintText() {
    return QStringLiteral(
        "If you believe you should have access, ask your admin to update your permissions.");
}
QString requestText() {
    return QStringLiteral("Request Access");
}
QString sendingText() {
    return QStringLiteral("Sending...");
}
QString refreshText() {
    return QStringLiteral("Check Permissions");
}
QString checkingText() {
    return QStringLiteral("Checking...");
}
QString goBackText() {
    return QStringLiteral("Go Back");
}
QString sentText() {
    return QStringLiteral("Request sent to your administrators.");
}

}  // namespace

void AccessDeniedWall::setServices(Services next) {
    services() = std::move(next);
}

AccessDeniedWall::AccessDeniedWall(QString resource, QString permission, QString backLabel,
                                   std::function<void()> backAction, QWidget* parent)
    : QWidget(parent)
    , resource_(std::move(resource))
    , permission_(std::move(permission))
    , backAction_(std::move(backAction)) {
    setObjectName(QStringLiteral("AccessDeniedWall"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(12);
    column->addStretch(1);
    auto* lock = new QLabel(this);
    lock->setPixmap(glyphPixmap(Glyph::lockOutline, 64, scheme.onSurfaceVariant));
    column->addWidget(lock, 0, Qt::AlignHCenter);
    auto* title = new QLabel(titleText(), this);
    styleLabel(title, TextRole::titleMedium, {}, 600);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* message = new QLabel(resource_.isEmpty() ? messageText() : resourceMessageText(resource_), this);
    message->setObjectName(QStringLiteral("AccessDeniedMessage"));
    styleLabel(message, TextRole::bodyMedium, scheme.onSurfaceVariant);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    auto* hint = new QLabel(hintText(), this);
    styleLabel(hint, TextRole::bodySmall, AppColors::withAlpha(scheme.onSurfaceVariant, 0.7));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    column->addSpacing(12);
    request_ = new QPushButton(this);
    request_->setObjectName(QStringLiteral("RequestAccess"));
    connect(request_, &QPushButton::clicked, this, [this] { requestAccess(); });
    refresh_ = new QPushButton(this);
    refresh_->setObjectName(QStringLiteral("CheckPermissions"));
    refresh_->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(refresh_, &QPushButton::clicked, this, [this] { checkPermissions(); });
    auto* back = new QPushButton(glyphIcon(Glyph::arrowBack, 18, scheme.onSurface),
                                 backLabel.isEmpty() ? goBackText() : backLabel, this);
    back->setObjectName(QStringLiteral("WallBack"));
    back->setProperty("hmVariant", QStringLiteral("text"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (backAction_)
            backAction_();
        else if (services().goBack)
            services().goBack();
    });
    for (QPushButton* button : {request_, refresh_, back}) column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    refreshButtons();
}

void AccessDeniedWall::refreshButtons() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    request_->setText(sending_ ? sendingText() : requestText());
    request_->setIcon(glyphIcon(sending_ ? Glyph::schedule : Glyph::lockOpen, 18, scheme.onPrimary));
    request_->setEnabled(!sending_);
    refresh_->setText(refreshing_ ? checkingText() : refreshText());
    refresh_->setIcon(glyphIcon(refreshing_ ? Glyph::schedule : Glyph::refresh, 18, scheme.onSurface));
    refresh_->setEnabled(!refreshing_);
}

QCoro::Task<> AccessDeniedWall::requestAccess() {
    if (sending_) co_return;
    sending_ = true;
    refreshButtons();
    QPointer<AccessDeniedWall> self(this);
    std::exception_ptr failure;
    std::optional<QString> answer;
    try {
        if (services().requestAccess) answer = co_await services().requestAccess(permission_);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showApiError(this, failure);
    else
        SnackBarHelper::showSuccess(this, answer && !answer->isEmpty() ? *answer : sentText());
    sending_ = false;
    refreshButtons();
}

QCoro::Task<> AccessDeniedWall::checkPermissions() {
    if (refreshing_) co_return;
    refreshing_ = true;
    refreshButtons();
    QPointer<AccessDeniedWall> self(this);
    try {
        if (services().checkAuthStatus) co_await services().checkAuthStatus();
    } catch (...) {
        // A failed check leaves the session signed out; the router then leads to sign-in.
    }
    if (!self) co_return;
    refreshing_ = false;
    refreshButtons();
}

}  // namespace hm
