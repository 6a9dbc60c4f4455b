#include "presentation/common/payments/payment_method_selector_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/payment_method_picker_sheet.h"
#include "presentation/common/payments/payment_pictures.h"
#include "presentation/common/payments/processor_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kPaymentGlyph = 0xe8a1;  // payment

}  // namespace

PaymentMethodSelectorField::PaymentMethodSelectorField(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("PaymentMethodSelectorField"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    frame_ = new FieldFrame(this);
    frame_->setLabel(uiTexts().paymentMethod());
    box_ = new InputBox;
    box_->setTrailingGlyph(Glyph::arrowDropDown);
    connect(box_, &InputBox::clicked, this, [this] {
        if (stage_ == Stage::ready) showMethodPicker();
    });
    frame_->setBox(box_);
    row->addWidget(frame_, 1);
    if (options_.onManageMethods) {
        manage_ = new QToolButton(this);
        manage_->setObjectName(QStringLiteral("ManagePaymentMethods"));
        manage_->setToolTip(uiTexts().managePaymentMethods());
        manage_->setIcon(glyphIcon(Glyph::settings, 20, AppTheme::current().scheme.onSurfaceVariant));
        manage_->setFixedSize(40, 40);
        manage_->setStyleSheet(
            QStringLiteral("QToolButton { background: #F5F5F5; border: none; border-radius: 8px; }"));
        connect(manage_, &QToolButton::clicked, this, [this] { options_.onManageMethods(); });
        row->addWidget(manage_, 0, Qt::AlignVCenter);
    }
    refresh();
}

void PaymentMethodSelectorField::setLoading() {
    stage_ = Stage::loading;
    refresh();
}

void PaymentMethodSelectorField::setFailed() {
    stage_ = Stage::failed;
    refresh();
}

void PaymentMethodSelectorField::setMethods(QList<PaymentMethod> methods) {
    stage_ = Stage::ready;
    methods_ = std::move(methods);
    refresh();
    if (options_.selectedMethod || methods_.isEmpty() || autoChoicePending_) return;
    autoChoicePending_ = true;
    QTimer::singleShot(0, this, [this] {
        autoChoicePending_ = false;
        if (options_.selectedMethod || methods_.isEmpty() || !options_.onChanged) return;
        options_.onChanged(methods_.first());
    });
}

void PaymentMethodSelectorField::setSelectedMethod(std::optional<PaymentMethod> method) {
    options_.selectedMethod = std::move(method);
    refresh();
}

bool PaymentMethodSelectorField::validate() {
    const bool valid = stage_ != Stage::ready || options_.selectedMethod.has_value();
    frame_->setErrorText(valid ? QString() : uiTexts().pleaseSelectPaymentMethod());
    return valid;
}

void PaymentMethodSelectorField::refresh() {
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    box_->setPrefixIcon(std::nullopt);
    box_->setEnabled(stage_ == Stage::ready);
    if (stage_ == Stage::loading) {
        box_->setPrefixIcon(kPaymentGlyph);
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        auto* dots = new QLabel(QStringLiteral("..."), content);
        styleLabel(dots, TextRole::bodyLarge, scheme.onSurfaceVariant);
        row->addWidget(dots, 1);
        row->addWidget(new AppLoader(16, scheme.primary, QString(), content));
        box_->setContent(content);
        frame_->setErrorText(QString());
        return;
    }
    if (stage_ == Stage::failed) {
        box_->setPrefixIcon(kPaymentGlyph);
        box_->setContent(nullptr, QString());
        frame_->setErrorText(texts.errorLoadingPaymentMethods());
        return;
    }
    if (!options_.selectedMethod) {
        box_->setPrefixIcon(kPaymentGlyph);
        box_->setContent(nullptr, texts.pleaseSelectPaymentMethod());
        return;
    }
    const PaymentMethod& method = *options_.selectedMethod;
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* picture = new QLabel(content);
    picture->setPixmap(PaymentPictures::methodPicture(method.name, QSize(30, 20)));
    row->addWidget(picture);
    auto* name = new ElidedLabel(method.name, content);
    name->setObjectName(QStringLiteral("ChosenPaymentMethod"));
    styleLabel(name, TextRole::bodyLarge);
    row->addWidget(name, 1);
    if (method.paymentGatewayId) row->addWidget(new ProcessorBadge(method.gatewayName, content));
    box_->setContent(content);
    if (!frame_->errorText().isEmpty()) frame_->setErrorText(QString());
}

QCoro::Task<void> PaymentMethodSelectorField::showMethodPicker() {
    QPointer<PaymentMethodSelectorField> self(this);
    const QList<PaymentMethod> methods = methods_;
    const std::optional<PaymentMethod> selected = options_.selectedMethod;
    AppBottomSheet::Builder builder = [self, methods, selected](AppBottomSheet* sheet) -> QWidget* {
        QPointer<AppBottomSheet> sheetGuard(sheet);
        return new PaymentMethodPickerSheet(
            methods, selected,
            [self, sheetGuard](const PaymentMethod& method) {
                if (self && self->options_.onChanged) self->options_.onChanged(method);
                if (sheetGuard) sheetGuard->finish(QVariant(true));
            },
            [sheetGuard] {
                if (sheetGuard) sheetGuard->finish();
            });
    };
    const double openAt = 0.65;
    const bool draggable = true;
    co_await AppBottomSheet::show(this, builder, openAt, draggable);
}

}  // namespace hm
