#include "presentation/features/communication/email_log_tile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/datasources/email_log_datasource.h"
#include "data/json/json.h"
#include "data/state/crm/communication_logs_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/email/email_content_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/communication_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QLabel* glyph(char16_t code, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(code, size, color));
    return label;
}

}  // namespace

int EmailLogTile::attachmentCount(const EmailLog& log) {
    if (!log.metadata || !log.metadata->isObject()) return 0;
    const Json& meta = log.metadata->get();
    const auto it = meta.find("attachments");
    return it != meta.end() && it->is_array() ? int(it->size()) : 0;
}

bool EmailLogTile::offersResend(const EmailLog& log) {
    return log.resendable && (log.isFailed() || log.type == QStringLiteral("custom"));
}

EmailLogTile::EmailLogTile(state::ProviderContainer& container, EmailLog log,
                           std::optional<QString> projectId, std::optional<QString> clientId, QWidget* parent)
    : QFrame(parent)
    , container_(container)
    , log_(std::move(log))
    , projectId_(std::move(projectId))
    , clientId_(std::move(clientId)) {
    const HmColors& colors = hmColors(this);
    const QColor danger = colors[u"danger"];
    setObjectName(QStringLiteral("emailLogTile"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        log_.isFailed()
            ? QStringLiteral("#emailLogTile { border: 1px solid %1; background: %2; border-radius: 8px; }")
                  .arg(AppColors::css(AppColors::withAlpha(danger, 0.3)),
                       AppColors::css(AppColors::withAlpha(danger, 0.1)))
            : QStringLiteral("#emailLogTile { border: 1px solid %1; border-radius: 8px; }")
                  .arg(AppColors::css(AppColors::withAlpha(colors[u"line"], 0.5))));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    if (log_.isFailed())
        row->addWidget(glyph(Glyph::errorIcon, 22, danger, this), 0, Qt::AlignTop);
    else if (log_.isQueued())
        row->addWidget(glyph(Glyph::schedule, 22, colors[u"info"], this), 0, Qt::AlignTop);
    else
        row->addWidget(glyph(Glyph::checkCircle, 22, QColor(0xFF43A047), this), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    auto* badge =
        communicationLabel(log_.typeLabel(), TextRole::labelSmall, this, colors[u"primary"], QFont::DemiBold);
    badge->setObjectName(QStringLiteral("emailTypeBadge"));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 1px 8px;")
                             .arg(AppColors::css(AppColors::withAlpha(colors[u"primary"], 0.12))));
    first->addWidget(badge);
    if (const int count = attachmentCount(log_); count > 0) {
        first->addWidget(glyph(Glyph::attachFile, 14, colors[u"muted"], this));
        auto* number =
            communicationLabel(QString::number(count), TextRole::labelSmall, this, colors[u"muted"]);
        number->setObjectName(QStringLiteral("attachmentCount"));
        first->addWidget(number);
    }
    const QString subject = log_.subject && !log_.subject->isEmpty() ? *log_.subject : log_.typeLabel();
    auto* subjectLabel = communicationLabel(subject, TextRole::titleSmall, this);
    subjectLabel->setObjectName(QStringLiteral("emailSubject"));
    subjectLabel->setMinimumWidth(40);
    subjectLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    first->addWidget(subjectLabel, 1);
    column->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    second->addWidget(glyph(Glyph::personOutline, 14, colors[u"muted"], this));
    second->addWidget(communicationLabel(log_.recipientEmail, TextRole::bodySmall, this, colors[u"muted"]),
                      1);
    auto* time = communicationLabel(communicationTime(log_.sentAt.value_or(log_.createdAt)),
                                    TextRole::bodySmall, this, colors[u"muted"]);
    time->setObjectName(QStringLiteral("emailTime"));
    second->addWidget(time);
    column->addLayout(second);

    if (log_.type == QStringLiteral("custom") && log_.metadata && log_.metadata->isObject()) {
        const Json& meta = log_.metadata->get();
        const auto by = meta.find("sent_by_user_name");
        if (by != meta.end() && by->is_string()) {
            auto* line = new QHBoxLayout;
            line->setSpacing(4);
            line->addWidget(glyph(Glyph::send, 12, colors[u"muted"], this));
            line->addWidget(
                communicationLabel(uiText(&AppLocalizations::poSentBy, "Sent by") + QLatin1Char(' ') +
                                       QString::fromStdString(by->get<std::string>()),
                                   TextRole::bodySmall, this, colors[u"muted"]),
                1);
            column->addLayout(line);
        }
    }
    if (log_.isFailed() && log_.errorMessage && !log_.errorMessage->isEmpty()) {
        auto* error = communicationLabel(*log_.errorMessage, TextRole::bodySmall, this, danger);
        error->setObjectName(QStringLiteral("emailError"));
        error->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(error);
    }
    row->addLayout(column, 1);

    if (offersResend(log_)) {
        resend_ = new QPushButton(glyphIcon(Glyph::replay, 16, colors[u"primary"]),
                                  uiText(&AppLocalizations::resend, "Resend"), this);
        resend_->setObjectName(QStringLiteral("emailResend"));
        resend_->setFixedHeight(32);
        connect(resend_, &QPushButton::clicked, this, [this] { resend(); });
        row->addWidget(resend_, 0, Qt::AlignVCenter);
    }
}

void EmailLogTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open();
    QFrame::mouseReleaseEvent(event);
}

void EmailLogTile::open() {
    if (log_.isFailed() && log_.errorMessage && !log_.errorMessage->isEmpty()) {
        showErrorDetails();
        return;
    }
    const auto source = container_.read(emailLogDataSourceProvider());
    EmailContentDialog::show(this, log_,
                             [source](QString id) { return source->getEmailDetail(std::move(id)); });
}

void EmailLogTile::showErrorDetails() {
    const HmColors& colors = hmColors(this);
    auto* dialog = new QDialog(this);
    dialog->setWindowTitle(uiText(&AppLocalizations::emailErrorDetails, "Email Error Details"));
    auto* column = new QVBoxLayout(dialog);
    auto* heading = communicationLabel(dialog->windowTitle(), TextRole::titleLarge, dialog);
    column->addWidget(heading);
    const QString subject = log_.subject.value_or(uiText(&AppLocalizations::notAvailable, "Not available"));
    const QString lines[] = {
        uiText(&AppLocalizations::poSubject, "Subject") + QStringLiteral(": ") + subject,
        uiText(&AppLocalizations::recipientLabel, "Recipient") + QStringLiteral(": ") + log_.recipientEmail,
        uiText(&AppLocalizations::type, "Type") + QStringLiteral(": ") + log_.typeLabel(),
        uiText(&AppLocalizations::status, "Status") + QStringLiteral(": ") + log_.status,
    };
    for (const QString& line : lines)
        column->addWidget(communicationLabel(line, TextRole::bodyMedium, dialog));
    // Worded in place: the only text of this dialog that follows the language without a catalogue key.
    column->addWidget(
        communicationLabel(uiTexts().isPortuguese() ? QStringLiteral("Erro:") : QStringLiteral("Error:"),
                           TextRole::bodyMedium, dialog, colors[u"danger"], QFont::Bold));
    auto* message = communicationLabel(log_.errorMessage.value_or(QString()), TextRole::bodyMedium, dialog,
                                       colors[u"danger"]);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(message);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&AppLocalizations::close, "Close"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    column->addWidget(buttons);
    runDialog(dialog);
}

QCoro::Task<void> EmailLogTile::resend() {
    QPointer<EmailLogTile> self(this);
    ConfirmationOptions question;
    question.title = uiText(&AppLocalizations::confirmResendEmail, "Resend Email?");
    question.message = uiText(&AppLocalizations::confirmResendEmailMessage,
                              "The email will be resent to the recipient. Do you want to continue?");
    question.confirmLabel = uiText(&AppLocalizations::resend, "Resend");
    question.icon = Glyph::replay;
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, std::move(question));
    if (!self || answer != true) co_return;
    state::ProviderContainer* container = &container_;
    const std::optional<QString> projectId = projectId_;
    const std::optional<QString> clientId = clientId_;
    const auto notifier = container->notifier(emailLogProvider);
    std::exception_ptr error;
    try {
        co_await notifier->resend(log_.id);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self) co_return;
    if (error) {
        SnackBarHelper::showError(this, uiTexts().failedToResend(friendlyErrorMessage(error)));
        co_return;
    }
    SnackBarHelper::showSuccess(
        this, uiText(&AppLocalizations::emailResentSuccessfully, "Email resent successfully"));
    // The refresh rebuilds the list this tile belongs to, so it comes last.
    if (projectId) container->invalidate(projectEmailLogsProvider(*projectId));
    if (clientId) container->invalidate(clientEmailLogsProvider(*clientId));
}

}  // namespace hm
