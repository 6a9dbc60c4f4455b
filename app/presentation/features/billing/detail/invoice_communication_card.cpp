#include "presentation/features/billing/detail/invoice_communication_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/datasources/email_log_datasource.h"
#include "data/models/billing/invoice.h"
#include "data/models/sms_log.h"
#include "data/state/crm/communication_logs_state.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/email/email_content_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_detail_cards.h"
#include "presentation/features/communication/compose_email_dialog.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr char16_t kCommEmailGlyph = 0xe0be;  // email
constexpr char16_t kCommSmsGlyph = 0xe625;    // sms

QWidget* commCentred(QWidget* parent, char16_t glyph, const QString& text) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 16, 0, 16);
    const QColor muted = hmColors(parent)[u"muted"];
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphIcon(glyph, 36, muted).pixmap(36, 36));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(billingText(text, TextRole::bodyMedium, box, muted), 0, Qt::AlignHCenter);
    return box;
}

// Rows are plain frames; only e-mail rows react to a click.
class InvoiceCommRow : public QFrame {
public:
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (onClick) onClick();
    }
};

}  // namespace

QColor InvoiceCommunicationCard::statusColor(const QString& status) {
    if (status == u"sent" || status == u"queued" || status == u"opened") return QColor(0xFF2B7A48);
    if (status == u"failed") return QColor(0xFFBF2E28);
    return QColor(0xFF8C5A00);
}

QList<InvoiceCommEntry> InvoiceCommunicationCard::entries(const QList<EmailLog>* emails,
                                                          const Invoice& invoice,
                                                          const QList<SmsLog>* texts) {
    QList<InvoiceCommEntry> all;
    if (emails) {
        for (const EmailLog& log : *emails) {
            InvoiceCommEntry entry;
            entry.kind = InvoiceCommEntry::Kind::email;
            entry.status = log.status;
            entry.title = log.recipientEmail;
            entry.subtitle = log.subject;
            entry.timestamp = log.sentAt.value_or(log.createdAt);
            entry.resendable = log.resendable;
            entry.id = log.id;
            entry.errorMessage = log.errorMessage;
            entry.emailLog = log;
            all << entry;
        }
    }
    if (invoice.firstViewedAt) {
        InvoiceCommEntry entry;
        entry.kind = InvoiceCommEntry::Kind::viewed;
        entry.status = QStringLiteral("opened");
        entry.title = uiTexts().paymentPageOpened();
        if (invoice.viewCount >= 2) entry.subtitle = QString::number(invoice.viewCount) + QStringLiteral("×");
        entry.timestamp = invoice.lastViewedAt.value_or(*invoice.firstViewedAt);
        entry.id = QStringLiteral("payment-view");
        all << entry;
    }
    if (texts) {
        for (const SmsLog& log : *texts) {
            InvoiceCommEntry entry;
            entry.kind = InvoiceCommEntry::Kind::sms;
            entry.status = log.status;
            entry.title = log.recipientPhone;
            entry.subtitle = log.typeLabel();
            entry.timestamp = log.sentAt.value_or(log.createdAt);
            entry.id = log.id;
            entry.errorMessage = log.errorMessage;
            all << entry;
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const InvoiceCommEntry& a, const InvoiceCommEntry& b) {
        return a.timestamp.microsecondsSinceEpoch() > b.timestamp.microsecondsSinceEpoch();
    });
    return all;
}

InvoiceCommunicationCard::InvoiceCommunicationCard(state::ProviderContainer& container, QString projectId,
                                                   std::shared_ptr<const Invoice> invoice, QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)), invoice_(std::move(invoice)) {
    setObjectName(QStringLiteral("invoiceCommunicationCard"));
    const AppLocalizations& texts = uiTexts();
    const QColor muted = hmColors(this)[u"muted"];
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* trailing = new QWidget;
    auto* buttons = new QHBoxLayout(trailing);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    auto* send = new QToolButton(trailing);
    send->setObjectName(QStringLiteral("invoiceCommCompose"));
    send->setIcon(glyphIcon(Glyph::send, 18, muted));
    send->setToolTip(texts.sendEmail());
    send->setAutoRaise(true);
    connect(send, &QToolButton::clicked, this, [this] { compose(); });
    auto* reload = new QToolButton(trailing);
    reload->setObjectName(QStringLiteral("invoiceCommRefresh"));
    reload->setIcon(glyphIcon(0xe5d5, 18, muted));
    reload->setToolTip(texts.refresh());
    reload->setAutoRaise(true);
    connect(reload, &QToolButton::clicked, this, [this] { refresh(); });
    buttons->addWidget(send);
    buttons->addWidget(reload);
    auto* content = new QWidget;
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(10);
    SectionCardOptions options;
    options.title = texts.communicationHistory();
    options.icon = Glyph::history;
    options.trailing = trailing;
    outer->addWidget(new SectionCard(options, content, this));

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, invoiceEmailLogsProvider(projectId_),
                   [this](const state::AsyncValue<QList<EmailLog>>& value) {
                       emailsLoading_ = value.isLoading();
                       emailsFailed_ = value.hasError();
                       if (const QList<EmailLog>* logs = value.valueOrNull()) emails_ = *logs;
                       rebuild();
                   });
    watcher->watch(container_, invoiceSmsLogsProvider(projectId_),
                   [this](const state::AsyncValue<QList<SmsLog>>& value) {
                       textsLoading_ = value.isLoading();
                       textsFailed_ = value.hasError();
                       if (const QList<SmsLog>* logs = value.valueOrNull()) texts_ = *logs;
                       rebuild();
                   });
    rebuild();
}

void InvoiceCommunicationCard::rebuild() {
    clearLayoutLater(body_);
    QWidget* owner = body_->parentWidget();
    const AppLocalizations& texts = uiTexts();
    const bool anyValue = emails_ || texts_;
    if ((emailsLoading_ || textsLoading_) && !anyValue) {
        auto* bar = new QProgressBar(owner);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedSize(120, 4);
        body_->addWidget(bar, 0, Qt::AlignHCenter);
        return;
    }
    if ((emailsFailed_ || textsFailed_) && !anyValue) {
        body_->addWidget(commCentred(owner, Glyph::errorOutline, texts.errorLoadingEmailLogs()));
        return;
    }
    const QList<InvoiceCommEntry> all =
        entries(emails_ ? &*emails_ : nullptr, *invoice_, texts_ ? &*texts_ : nullptr);
    if (all.isEmpty()) {
        body_->addWidget(commCentred(owner, Glyph::outgoingMail, texts.noEmailsSentYet()));
        return;
    }
    const QLocale locale;
    const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    const QColor muted(0xFF757575);
    for (const InvoiceCommEntry& entry : all) {
        const QColor color = statusColor(entry.status);
        auto* row = new InvoiceCommRow;
        row->setParent(owner);
        row->setObjectName(QStringLiteral("invoiceComm_") + entry.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(12);
        auto* icon = new QLabel(row);
        const char16_t glyph = entry.kind == InvoiceCommEntry::Kind::email ? kCommEmailGlyph
                               : entry.kind == InvoiceCommEntry::Kind::sms ? kCommSmsGlyph
                                                                           : Glyph::visibility;
        icon->setPixmap(glyphIcon(glyph, 22, color).pixmap(22, 22));
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        auto* head = new QHBoxLayout;
        auto* title = billingText(entry.title, TextRole::bodyMedium, row, {}, 600);
        title->setWordWrap(false);
        title->setMinimumWidth(0);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        title->setToolTip(entry.title);
        head->addWidget(title, 1);
        auto* chip = billingText(entry.status.toUpper(), TextRole::labelSmall, row, color, 600);
        chip->setWordWrap(false);
        QColor wash = color;
        wash.setAlphaF(0.15);
        chip->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;padding:1px 8px;")
                                .arg(wash.name(QColor::HexArgb)));
        head->addWidget(chip);
        text->addLayout(head);
        if (entry.subtitle && !entry.subtitle->isEmpty())
            text->addWidget(billingText(*entry.subtitle, TextRole::bodySmall, row, hmColors(row)[u"muted"]));
        auto* when = new QHBoxLayout;
        const QDateTime local = entry.timestamp.toLocal().toQDateTime();
        when->addWidget(billingText(locale.toString(local.date(), dateFormat) + QLatin1Char(' ') +
                                        local.time().toString(QStringLiteral("HH:mm")),
                                    TextRole::bodySmall, row, muted));
        if (entry.resendable && entry.status == u"failed") {
            auto* resendLink = new QPushButton(texts.resend(), row);
            resendLink->setObjectName(QStringLiteral("invoiceCommResend_") + entry.id);
            resendLink->setProperty("hmVariant", QStringLiteral("text"));
            resendLink->setCursor(Qt::PointingHandCursor);
            const QString id = entry.id;
            connect(resendLink, &QPushButton::clicked, this, [this, id] { resend(id); });
            when->addWidget(resendLink);
        }
        when->addStretch(1);
        text->addLayout(when);
        if (entry.errorMessage && !entry.errorMessage->isEmpty()) {
            auto* error = billingText(*entry.errorMessage, TextRole::bodySmall, row, QColor(0xFFBF2E28));
            error->setWordWrap(true);
            error->setMaximumHeight(error->fontMetrics().lineSpacing() * 2 + 2);
            text->addWidget(error);
        }
        line->addLayout(text, 1);
        if (entry.emailLog) {
            row->setCursor(Qt::PointingHandCursor);
            const EmailLog log = *entry.emailLog;
            QPointer<InvoiceCommunicationCard> self(this);
            row->onClick = [self, log] {
                if (!self) return;
                const auto source = self->container_.read(emailLogDataSourceProvider());
                EmailContentDialog::show(
                    self, log, [source](QString id) { return source->getEmailDetail(std::move(id)); });
            };
        }
        body_->addWidget(row);
    }
}

void InvoiceCommunicationCard::refresh() {
    container_.invalidate(invoiceEmailLogsProvider(projectId_));
    container_.invalidate(invoiceSmsLogsProvider(projectId_));
}

void InvoiceCommunicationCard::compose() {
    ComposeEmailRequest request;
    request.projectId = projectId_;
    request.recipient = invoice_->clientEmail.value_or(QString());
    request.subject = invoice_->invoiceNumber;
    showComposeEmailDialog(this, container_, std::move(request));
}

QCoro::Task<> InvoiceCommunicationCard::resend(QString emailLogId) {
    QPointer<InvoiceCommunicationCard> self(this);
    ConfirmationOptions question;
    question.title = uiTexts().confirmResendEmail();
    question.message = uiTexts().confirmResendEmailMessage();
    question.confirmLabel = uiTexts().resend();
    question.icon = Glyph::replay;
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, std::move(question));
    if (!self || answer != true) co_return;
    state::ProviderContainer* container = &container_;
    const QString projectId = projectId_;
    std::exception_ptr error;
    try {
        co_await container->notifier(emailLogProvider)->resend(emailLogId);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // Worded in place, as the e-mail log list does.
        const QString word = uiTexts().isPortuguese() ? QStringLiteral("Erro") : QStringLiteral("Error");
        if (self) SnackBarHelper::showError(self, word + QStringLiteral(": ") + friendlyErrorMessage(error));
        co_return;
    }
    if (self) SnackBarHelper::showSuccess(self, uiTexts().emailResentSuccessfully());
    // The refresh rebuilds this card's rows, so it comes last.
    container->invalidate(invoiceEmailLogsProvider(projectId));
}

}  // namespace hm
