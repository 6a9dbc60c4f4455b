#include "presentation/features/calendar/widgets/install_sign_off_form_sheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/json/json_value.h"
#include "data/repositories/install_sign_off_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/features/calendar/widgets/customer_signature_card.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

}  // namespace

QString installSignOffPreviewHtml(const QString& bodyHtml) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
               "<style>body{font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,sans-serif;"
               "margin:12px;color:#1a1a1a;}</style>\n</head>\n<body>") +
           bodyHtml + QStringLiteral("</body>\n</html>");
}

InstallSignOffFormSheet::InstallSignOffFormSheet(state::ProviderContainer& container, InstallSignOff signOff,
                                                 AppBottomSheet* sheet, QWidget* parent)
    : QWidget(parent), container_(container), signOff_(std::move(signOff)), sheet_(sheet) {
    setObjectName(QStringLiteral("installSignOffForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 16);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::installSignOff, "Install Sign-Off"), this);
    styleLabel(title, TextRole::titleLarge);
    head->addWidget(title, 1);
    closeButton_ = new QPushButton(glyphIcon(Glyph::close, 18, hmColors(this)[u"ink"]), QString(), this);
    closeButton_->setObjectName(QStringLiteral("signOffCloseButton"));
    closeButton_->setProperty("hmVariant", QStringLiteral("icon"));
    head->addWidget(closeButton_);
    outer->addLayout(head);
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (sheet_ && !submitting_) sheet_->finish(QVariant(false));
    });
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (signOff_.number && !signOff_.number->isEmpty()) {
        auto* number = new QLabel(*signOff_.number, body);
        number->setObjectName(QStringLiteral("signOffNumber"));
        number->setTextFormat(Qt::PlainText);
        styleLabel(number, TextRole::labelSmall, hmColors(this)[u"muted"]);
        column->addWidget(number);
    }
    auto* previewBox = new QFrame(body);
    previewBox->setObjectName(QStringLiteral("signOffPreviewBox"));
    previewBox->setFixedHeight(220);
    previewBox->setStyleSheet(
        QStringLiteral("QFrame#signOffPreviewBox { border: 1px solid %1; border-radius: 8px; }")
            .arg(hmColors(this)[u"line"].name()));
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(1, 1, 1, 1);
    // The sign-off text is the backend's HTML: shown only in the preview, where scripts, network and
    // navigation are off.
    auto* preview = new HtmlPreviewWidget(previewBox);
    preview->setHtml(installSignOffPreviewHtml(signOff_.bodyHtml));
    previewLayout->addWidget(preview);
    column->addWidget(previewBox);
    auto* question =
        new QLabel(uiText(&L::installSignOffDecision, "Does the customer accept the installation?"), body);
    question->setWordWrap(true);
    styleLabel(question, TextRole::titleSmall);
    column->addWidget(question);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    acceptButton_ = new QPushButton(glyphIcon(Glyph::thumbUp, 16, hmColors(this)[u"ink"]),
                                    uiText(&L::accept, "Accept"), body);
    acceptButton_->setObjectName(QStringLiteral("signOffAccept"));
    rejectButton_ = new QPushButton(glyphIcon(Glyph::thumbDown, 16, hmColors(this)[u"ink"]),
                                    uiText(&L::rejectReview, "Reject"), body);
    rejectButton_->setObjectName(QStringLiteral("signOffReject"));
    for (QPushButton* segment : {acceptButton_, rejectButton_}) {
        segment->setCheckable(true);
        segment->setProperty("hmVariant", QStringLiteral("outlined"));
        segments->addWidget(segment, 1);
    }
    // A second click on the chosen segment empties the choice.
    connect(acceptButton_, &QPushButton::clicked, this,
            [this](bool on) { setDecision(on ? QStringLiteral("accepted") : QString()); });
    connect(rejectButton_, &QPushButton::clicked, this,
            [this](bool on) { setDecision(on ? QStringLiteral("rejected") : QString()); });
    column->addLayout(segments);
    reason_ = new QPlainTextEdit(body);
    reason_->setObjectName(QStringLiteral("signOffReasonField"));
    reason_->setPlaceholderText(uiText(&L::rejectionReason, "Reason for rejection"));
    reason_->setFixedHeight(reason_->fontMetrics().lineSpacing() * 3 + 16);
    reason_->setTabChangesFocus(true);
    column->addWidget(reason_);
    satisfiedBox_ = new QCheckBox(
        uiText(&L::satisfactionConfirmedLabel, "I confirm I am satisfied with the installation"), body);
    satisfiedBox_->setObjectName(QStringLiteral("signOffSatisfied"));
    connect(satisfiedBox_, &QCheckBox::clicked, this, &InstallSignOffFormSheet::setSatisfied);
    column->addWidget(satisfiedBox_);
    CustomerSignatureCardOptions options;
    options.canCollect = true;
    options.startCapturing = true;
    if (signOff_.client && signOff_.client->isObject()) {
        const QString client = jsonMapText(signOff_.client->get(), "name").trimmed();
        if (!client.isEmpty()) options.initialCustomerName = client;
    }
    QPointer<InstallSignOffFormSheet> self(this);
    options.onSave = [self](QString dataUrl, QString name) -> QCoro::Task<> {
        if (self) self->setSignature(std::move(dataUrl), std::move(name));
        co_return;
    };
    card_ = new CustomerSignatureCard(std::move(options), body);
    column->addWidget(card_);
    submitButton_ = new QPushButton(glyphIcon(Glyph::check, 18, Qt::white),
                                    uiText(&L::submitInstallSignOff, "Submit Sign-Off"), body);
    submitButton_->setObjectName(QStringLiteral("signOffSubmit"));
    connect(submitButton_, &QPushButton::clicked, this, [this] { submit(); });
    column->addWidget(submitButton_);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    refresh();
}

void InstallSignOffFormSheet::setDecision(const QString& decision) {
    decision_ = decision;
    if (decision_ != u"rejected") reason_->clear();
    if (decision_ == u"accepted") satisfied_ = true;
    if (decision_ == u"rejected") satisfied_ = false;
    refresh();
}

void InstallSignOffFormSheet::setSatisfied(bool on) {
    satisfied_ = on;
    if (on) {
        decision_ = QStringLiteral("accepted");
        reason_->clear();
    }
    refresh();
}

void InstallSignOffFormSheet::setSignature(QString dataUrl, QString signerName) {
    signature_ = std::move(dataUrl);
    signerName_ = std::move(signerName);
    card_->setStored(signature_, signerName_, std::nullopt);
    card_->setCanCollect(false);
}

void InstallSignOffFormSheet::refresh() {
    acceptButton_->setChecked(decision_ == u"accepted");
    rejectButton_->setChecked(decision_ == u"rejected");
    reason_->setVisible(decision_ == u"rejected");
    satisfiedBox_->setChecked(satisfied_);
}

QCoro::Task<> InstallSignOffFormSheet::submit() {
    if (submitting_) co_return;
    if (decision_.isEmpty()) {
        SnackBarHelper::showWarning(this,
                                    uiText(&L::selectInstallSignOffDecision, "Select accept or reject"));
        co_return;
    }
    const QString reason = reason_->toPlainText().trimmed();
    if (decision_ == u"rejected" && reason.isEmpty()) {
        SnackBarHelper::showWarning(
            this, uiText(&L::pleaseEnterRejectionReason, "Please enter the rejection reason"));
        co_return;
    }
    if (!signature_ || !signerName_) {
        SnackBarHelper::showWarning(this, uiText(&L::pleaseCollectSignature, "Please collect the signature"));
        co_return;
    }
    QPointer<InstallSignOffFormSheet> self(this);
    submitting_ = true;
    submitButton_->setEnabled(false);
    closeButton_->setEnabled(false);
    InstallSignature signature;
    signature.acceptanceType = decision_;
    signature.name = *signerName_;
    signature.signature = *signature_;
    signature.satisfactionConfirmed = satisfied_;
    if (decision_ == u"rejected") signature.rejectionReason = reason;
    std::exception_ptr failure;
    try {
        auto sign = container_.read(installSignOffRepositoryProvider())->sign(signOff_.id, signature);
        co_await std::move(sign);
        container_.invalidate(activityInstallSignOffProvider()(signOff_.scheduledActivityId));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    submitting_ = false;
    submitButton_->setEnabled(true);
    closeButton_->setEnabled(true);
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    SnackBarHelper::showSuccess(this, uiText(&L::installSignOffSigned, "Sign-off signed successfully"));
    if (sheet_) sheet_->finish(QVariant(true));
}

QCoro::Task<std::optional<bool>> showInstallSignOffFormSheet(QWidget* view,
                                                             state::ProviderContainer& container,
                                                             InstallSignOff signOff) {
    state::ProviderContainer* store = &container;
    AppBottomSheet::Builder builder = [store, signOff](AppBottomSheet* sheet) -> QWidget* {
        return new InstallSignOffFormSheet(*store, signOff, sheet);
    };
    auto shown = AppBottomSheet::show(view, std::move(builder), 0.9, false);
    const std::optional<QVariant> closed = co_await std::move(shown);
    if (!closed) co_return std::nullopt;
    co_return closed->toBool();
}

}  // namespace hm
