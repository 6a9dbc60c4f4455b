#include "presentation/features/calendar/widgets/customer_signature_card.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/errors/app_exception.h"
#include "core/utils/signature_data_url.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/signature/signature_pad.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* signatureCardTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    styleLabel(title, TextRole::titleSmall, {}, 600);
    return title;
}

}  // namespace

CustomerSignatureCard::CustomerSignatureCard(CustomerSignatureCardOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)), column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("customerSignatureCard"));
    column_->setContentsMargins(0, 0, 0, 0);
    capturing_ = options_.startCapturing && options_.canCollect && !options_.signature;
    rebuild();
}

void CustomerSignatureCard::setStored(std::optional<QString> signature, std::optional<QString> signerName,
                                      std::optional<DateTime> signedAt) {
    options_.signature = std::move(signature);
    options_.signerName = std::move(signerName);
    options_.signedAt = std::move(signedAt);
    if (!capturing_) rebuild();
}

void CustomerSignatureCard::setCanCollect(bool canCollect) {
    options_.canCollect = canCollect;
    if (!capturing_) rebuild();
}

void CustomerSignatureCard::rebuild() {
    if (view_) {
        // Out of the tree at once, so no search finds the old view before it is gone.
        view_->hide();
        view_->setParent(nullptr);
        view_->deleteLater();
        view_ = nullptr;
    }
    if (options_.signature && !capturing_) {
        view_ = buildExisting();
    } else if (capturing_) {
        // The capture view lives as long as the card, so a failed save keeps what was drawn and typed.
        if (!captureView_) captureView_ = buildCapture();
        captureView_->show();
        emit viewChanged();
        return;
    } else {
        view_ = buildEmpty();
    }
    if (captureView_) captureView_->hide();
    column_->addWidget(view_);
    emit viewChanged();
}

QWidget* CustomerSignatureCard::buildEmpty() {
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("signatureEmptyView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(signatureCardTitle(uiText(&L::customerSignature, "Customer Signature"), view));
    auto* box = new QFrame(view);
    box->setFixedHeight(120);
    box->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; border-radius: 8px; }")
                           .arg(hmColors(this)[u"line"].name()));
    auto* inner = new QVBoxLayout(box);
    inner->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(box);
    icon->setStyleSheet(QStringLiteral("border: none;"));
    icon->setPixmap(glyphPixmap(Glyph::draw, 32, hmColors(this)[u"muted"]));
    icon->setAlignment(Qt::AlignCenter);
    auto* none = new QLabel(uiText(&L::noSignature, "No signature"), box);
    none->setStyleSheet(QStringLiteral("border: none;"));
    styleLabel(none, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    none->setAlignment(Qt::AlignCenter);
    inner->addWidget(icon);
    inner->addWidget(none);
    column->addWidget(box);
    if (options_.canCollect) {
        auto* collect = new QPushButton(glyphIcon(Glyph::draw, 18, Qt::white),
                                        uiText(&L::collectSignature, "Collect Signature"), view);
        collect->setObjectName(QStringLiteral("collectSignatureButton"));
        connect(collect, &QPushButton::clicked, this, [this] {
            capturing_ = true;
            rebuild();
        });
        column->addWidget(collect);
    }
    return view;
}

QWidget* CustomerSignatureCard::buildCapture() {
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("signatureCaptureView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(signatureCardTitle(uiText(&L::collectSignature, "Collect Signature"), view), 1);
    auto* close = new QToolButton(view);
    close->setObjectName(QStringLiteral("signatureCloseButton"));
    close->setIcon(glyphIcon(Glyph::close, 18, hmColors(this)[u"ink"]));
    close->setAutoRaise(true);
    head->addWidget(close);
    column->addLayout(head);
    name_ = new QLineEdit(view);
    name_->setObjectName(QStringLiteral("signatureNameField"));
    name_->setPlaceholderText(uiText(&L::customerName, "Customer Name"));
    name_->addAction(glyphIcon(Glyph::person, 18, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    name_->setText(options_.initialCustomerName.value_or(QString()));
    column->addWidget(name_);
    pad_ = new SignaturePad(view);
    pad_->setFixedHeight(200);
    column->addWidget(pad_);
    auto* clearRow = new QHBoxLayout;
    clearRow->addStretch(1);
    auto* clear = new QPushButton(glyphIcon(Glyph::close, 16, hmColors(this)[u"primary"]),
                                  uiText(&L::clear, "Clear"), view);
    clear->setProperty("hmVariant", QStringLiteral("text"));
    clear->setObjectName(QStringLiteral("signatureClearButton"));
    connect(clear, &QPushButton::clicked, pad_, &SignaturePad::clear);
    clearRow->addWidget(clear);
    column->addLayout(clearRow);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), view);
    cancel->setProperty("hmVariant", QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("signatureCancelButton"));
    saveButton_ = new QPushButton(uiText(&L::save, "Save"), view);
    saveButton_->setObjectName(QStringLiteral("signatureSaveButton"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(saveButton_, 1);
    column->addLayout(buttons);
    connect(close, &QToolButton::clicked, this, &CustomerSignatureCard::stopCapturing);
    connect(cancel, &QPushButton::clicked, this, &CustomerSignatureCard::stopCapturing);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    column_->addWidget(view);
    return view;
}

QWidget* CustomerSignatureCard::buildExisting() {
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("signatureExistingView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(signatureCardTitle(uiText(&L::customerSignature, "Customer Signature"), view), 1);
    const QColor green = QColor::fromRgb(HmFixed::kSuccess);
    auto* badge = new QLabel(uiText(&L::signed_, "Signed"), view);
    badge->setObjectName(QStringLiteral("signedBadge"));
    badge->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: rgba(43,122,72,26); font-weight: 600;"
                       " font-size: 12px; padding: 2px 8px; border-radius: 10px; }")
            .arg(green.name()));
    head->addWidget(badge);
    column->addLayout(head);
    auto* box = new QFrame(view);
    box->setObjectName(QStringLiteral("signatureBox"));
    box->setStyleSheet(
        QStringLiteral("QFrame#signatureBox { background: white; border: 1px solid #E0E0E0;"
                       " border-radius: 8px; }"));
    auto* inner = new QVBoxLayout(box);
    auto* image = new QLabel(box);
    image->setObjectName(QStringLiteral("signatureImage"));
    image->setAlignment(Qt::AlignCenter);
    image->setFixedHeight(80);
    QImage decoded;
    if (const std::optional<QByteArray> bytes = signatureImageBytes(*options_.signature))
        decoded.loadFromData(*bytes);
    if (!decoded.isNull()) {
        image->setPixmap(QPixmap::fromImage(
            decoded.scaled(QSize(480, 80), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        image->setProperty("broken", true);
        image->setPixmap(glyphPixmap(Glyph::draw, 48, QColor::fromRgb(0xFF757575)));
    }
    inner->addWidget(image);
    auto* rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    inner->addWidget(rule);
    auto* who = new QLabel(options_.signerName.value_or(uiText(&L::customer, "Customer")), box);
    who->setObjectName(QStringLiteral("signerName"));
    who->setTextFormat(Qt::PlainText);
    who->setStyleSheet(QStringLiteral("color: #1a1a1a; font-weight: 600;"));
    inner->addWidget(who);
    if (options_.signedAt) {
        auto* when = new QLabel(uiTexts().signedAtDate(formatSignedAt(*options_.signedAt)), box);
        when->setObjectName(QStringLiteral("signedAt"));
        when->setStyleSheet(QStringLiteral("color: #757575; font-size: 12px;"));
        inner->addWidget(when);
    }
    column->addWidget(box);
    return view;
}

QString CustomerSignatureCard::formatSignedAt(const DateTime& when) {
    // Stored moments carry their zone; the page shows every time on the device's clock.
    const QDateTime local = when.toQDateTime().toLocalTime();
    const QDate d = local.date();
    const QString dd = QStringLiteral("%1").arg(d.day(), 2, 10, QChar(u'0'));
    const QString mm = QStringLiteral("%1").arg(d.month(), 2, 10, QChar(u'0'));
    const AppLocalizations& texts = uiTexts();
    const bool english = !texts.isPortuguese() && !texts.isSpanish();
    const QString date = english ? mm + u'/' + dd + u'/' + QString::number(d.year())
                                 : dd + u'/' + mm + u'/' + QString::number(d.year());
    return texts.dateAtTime(date, local.time().toString(QStringLiteral("HH:mm")));
}

void CustomerSignatureCard::resetName() {
    if (name_) name_->setText(options_.initialCustomerName.value_or(QString()));
}

void CustomerSignatureCard::stopCapturing() {
    if (pad_) pad_->clear();
    resetName();
    capturing_ = false;
    rebuild();
}

QCoro::Task<> CustomerSignatureCard::save() {
    if (!pad_ || !name_ || saving_) co_return;
    QPointer<CustomerSignatureCard> self(this);
    if (pad_->isEmpty()) {
        SnackBarHelper::showWarning(this, uiText(&L::pleaseCollectSignature, "Please collect the signature"));
        co_return;
    }
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        SnackBarHelper::showWarning(this,
                                    uiText(&L::pleaseEnterCustomerName, "Please enter the customer name"));
        co_return;
    }
    saving_ = true;
    saveButton_->setEnabled(false);
    saveButton_->setText(QStringLiteral("\u2026"));
    std::exception_ptr failure;
    try {
        const std::optional<QByteArray> png = pad_->toPng();
        if (!png)
            throw std::runtime_error(
                uiText(&L::failedToExportSignature, "Failed to export signature").toStdString());
        if (!options_.onSave) throw std::runtime_error("no save action");
        auto call = options_.onSave(signatureDataUrl(*png), name);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    saving_ = false;
    saveButton_->setEnabled(true);
    saveButton_->setText(uiText(&L::save, "Save"));
    if (failure) {
        // The pad and the name stay as they were, so the customer need not sign again.
        SnackBarHelper::showError(this, uiTexts().errorSaving(friendlyErrorMessage(failure)));
        co_return;
    }
    pad_->clear();
    capturing_ = false;
    rebuild();
}

}  // namespace hm
