#include "presentation/common/email/email_content_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/error_text.h"
#include "data/json/json.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/web/static_html_view.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kAttachment = 0xe2bc;  // attach_file

QString textOf(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return QString();
    return QString::fromStdString(value.dump());
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* closeButton(QDialog* dialog) {
    auto* close = new QPushButton(uiTexts().close(), dialog);
    close->setProperty("hmVariant", QStringLiteral("text"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    return close;
}

}  // namespace

EmailContentDialog::EmailContentDialog(EmailLog log, LoadDetail loadDetail, QWidget* parent)
    : QDialog(parent), log_(std::move(log)), load_(std::move(loadDetail)) {
    setObjectName(QStringLiteral("EmailContentDialog"));
    new QVBoxLayout(this);
    auto* spinner = new AppLoader(48, AppTheme::current().scheme.primary, QString(), this);
    replaceContent(spinner);
    fetchDetail();
}

void EmailContentDialog::replaceContent(QWidget* content) {
    if (content_) content_->deleteLater();
    content_ = content;
    layout()->addWidget(content);
}

QCoro::Task<void> EmailContentDialog::fetchDetail() {
    QPointer<EmailContentDialog> self(this);
    const QString id = log_.id;
    std::optional<EmailLog> detail;
    QString failure;
    try {
        detail = co_await load_(id);
    } catch (...) {
        failure = state::errorMessageOf(std::current_exception());
    }
    if (!self) co_return;  // closed while loading: the answer is dropped
    loading_ = false;
    if (detail) {
        showDetail(*detail);
    } else {
        showError(failure);
    }
}

void EmailContentDialog::showError(const QString& text) {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 0);
    auto* title =
        new QLabel(uiTexts().isPortuguese() ? QStringLiteral("Erro") : QStringLiteral("Error"), box);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    column->addWidget(plainLabel(text, box));
    column->addWidget(closeButton(this), 0, Qt::AlignRight);
    replaceContent(box);
}

void EmailContentDialog::showDetail(const EmailLog& detail) {
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QString subject = log_.subject.value_or(log_.typeLabel());
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(12);
    if (detail.bodyHtml.value_or(QString()).isEmpty()) {
        auto* title = plainLabel(subject, box);
        styleLabel(title, TextRole::titleLarge);
        column->addWidget(title);
        column->addWidget(
            plainLabel(texts.recipientLabel() + QStringLiteral(": ") + log_.recipientEmail, box));
        column->addWidget(plainLabel(texts.type() + QStringLiteral(": ") + log_.typeLabel(), box));
        column->addWidget(plainLabel(texts.status() + QStringLiteral(": ") + log_.status, box));
        auto* missing = new QLabel(texts.notAvailable(), box);
        missing->setObjectName(QStringLiteral("EmailBodyMissing"));
        QFont italic = missing->font();
        italic.setItalic(true);
        missing->setFont(italic);
        missing->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.outline.name()));
        column->addSpacing(8);
        column->addWidget(missing);
        column->addWidget(closeButton(this), 0, Qt::AlignRight);
        replaceContent(box);
        return;
    }
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(Glyph::emailOutline, 24, scheme.primary));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* title = plainLabel(subject, box);
    title->setObjectName(QStringLiteral("EmailSubject"));
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    titles->addWidget(title);
    auto* to = plainLabel(texts.to() + QStringLiteral(": ") + log_.recipientEmail, box);
    styleLabel(to, TextRole::bodySmall, scheme.outline);
    titles->addWidget(to);
    header->addLayout(titles, 1);
    auto* close = new QToolButton(box);
    close->setIcon(glyphIcon(Glyph::close, 20, scheme.onSurfaceVariant));
    close->setToolTip(texts.close());
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);
    const QStringList names = attachmentNames(detail.metadata, log_.metadata);
    if (!names.isEmpty()) {
        auto* chips = new QHBoxLayout;
        chips->setSpacing(8);
        for (const QString& name : names) {
            auto* chip = new QLabel(box);
            chip->setObjectName(QStringLiteral("EmailAttachment"));
            chip->setTextFormat(Qt::PlainText);
            chip->setText(name);
            chip->setContentsMargins(8, 2, 8, 2);
            chip->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                                    .arg(scheme.surfaceContainerHigh.name()));
            auto* clip = new QLabel(box);
            clip->setPixmap(glyphPixmap(kAttachment, 14, scheme.onSurfaceVariant));
            chips->addWidget(clip);
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        column->addLayout(chips);
    }
    auto* rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    column->addWidget(new StaticHtmlView(*detail.bodyHtml, box), 1);
    if (QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
        resize(std::min(900, window->width() - 32), static_cast<int>(window->height() * 0.9) - 48);
    } else {
        resize(760, 620);
    }
    replaceContent(box);
}

QStringList EmailContentDialog::attachmentNames(const std::optional<JsonValue>& detailMetadata,
                                                const std::optional<JsonValue>& entryMetadata) {
    const std::optional<JsonValue>& metadata = detailMetadata ? detailMetadata : entryMetadata;
    QStringList names;
    if (!metadata || !metadata->isObject()) return names;
    const Json& map = metadata->get();
    const auto found = map.find("attachments");
    if (found == map.end() || !found->is_array()) return names;
    for (const Json& entry : *found) {
        if (!entry.is_object()) continue;
        const auto name = entry.find("name");
        const QString text = name == entry.end() ? QString() : textOf(*name);
        if (!text.isEmpty()) names.append(text);
    }
    return names;
}

QCoro::Task<void> EmailContentDialog::show(QWidget* context, EmailLog log, LoadDetail loadDetail) {
    auto* dialog = new EmailContentDialog(std::move(log), std::move(loadDetail), context);
    co_await runDialog(dialog);
}

}  // namespace hm
