#include "presentation/common/payments/payment_method_name_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {
constexpr char16_t kPayment = 0xe8a1;  // payment

// The box of the field: a tap anywhere on it opens the picker.
class TapBox : public QFrame {
public:
    TapBox(std::function<void()> onTap, QWidget* parent) : QFrame(parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (rect().contains(event->position().toPoint())) onTap_();
    }

private:
    std::function<void()> onTap_;
};
}  // namespace

PaymentMethodNameField::PaymentMethodNameField(std::optional<QString> value,
                                               std::function<void(std::optional<QString>)> onChanged,
                                               std::optional<QString> helperText, PaymentMethodsLoader loader,
                                               QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)), loader_(std::move(loader)) {
    const HmColors& colors = hmColors(this);
    auto* frame = new FieldFrame(this);
    frame->setLabel(uiTexts().paymentMethod());
    if (helperText) frame->setHelperText(*helperText);
    auto* box = new TapBox([this] { openPicker(); }, frame);
    box->setObjectName(QStringLiteral("paymentMethodBox"));
    box->setStyleSheet(QStringLiteral("#paymentMethodBox { border: 1px solid %1; border-radius: 4px; }")
                           .arg(colors[u"line"].name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 6, 6, 6);
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(kPayment, 20, colors[u"muted"]));
    row->addWidget(icon);
    line_ = new QLineEdit(box);
    line_->setReadOnly(true);
    line_->setFrame(false);
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    line_->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(line_, 1);
    clear_ = new QToolButton(box);
    clear_->setAutoRaise(true);
    clear_->setIcon(glyphIcon(Glyph::close, 20, colors[u"muted"]));
    clear_->setToolTip(uiTexts().clear());
    connect(clear_, &QToolButton::clicked, this, [this] {
        if (onChanged_) onChanged_(std::nullopt);
    });
    row->addWidget(clear_);
    auto* arrow = new QLabel(box);
    arrow->setPixmap(glyphPixmap(Glyph::arrowDropDown, 24, colors[u"muted"]));
    row->addWidget(arrow);
    frame->setBox(box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setValue(std::move(value));
}

void PaymentMethodNameField::setValue(std::optional<QString> value) {
    value_ = std::move(value);
    line_->setText(value_.value_or(uiTexts().noPaymentMethod()));
    clear_->setVisible(value_.has_value());
}

QString PaymentMethodNameField::shownText() const {
    return line_->text();
}

bool PaymentMethodNameField::offersClear() const {
    return !clear_->isHidden();
}

void PaymentMethodNameField::openPicker() {
    QPointer<PaymentMethodNameField> self(this);
    AppBottomSheet::Builder builder = [value = value_, loader = loader_](AppBottomSheet* sheet) -> QWidget* {
        auto* picker = new PaymentMethodNamePickerSheet(value, loader);
        QObject::connect(picker, &PaymentMethodNamePickerSheet::selected, sheet,
                         [sheet](const QString& name) { sheet->finish(QVariant(QStringList{name})); });
        QObject::connect(picker, &PaymentMethodNamePickerSheet::cleared, sheet,
                         [sheet] { sheet->finish(QVariant(QStringList{})); });
        return picker;
    };
    auto run = [](QPointer<PaymentMethodNameField> field, AppBottomSheet::Builder build) -> QCoro::Task<> {
        const std::optional<QVariant> result = co_await AppBottomSheet::show(field, build, 0.65, true);
        if (!field || !result || !field->onChanged_) co_return;
        const QStringList picked = result->toStringList();
        field->onChanged_(picked.isEmpty() ? std::nullopt : std::optional<QString>(picked.first()));
    };
    run(self, builder);
}

}  // namespace hm
