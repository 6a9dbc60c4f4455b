#include "presentation/features/communication/email_recipients_editor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/state/crm/email_recipients.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/removable_chip.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

std::optional<QString> takeTypedAddress(QLineEdit* input, QLabel* error) {
    const QString text = input->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (!isRecipientAddress(text)) {
        error->setText(uiText(&AppLocalizations::invalidEmail, "Invalid email"));
        error->show();
        return std::nullopt;
    }
    error->hide();
    input->clear();
    return text;
}

EmailRecipientsEditor::EmailRecipientsEditor(QStringList addresses, OnChanged onChanged, const QString& label,
                                             QWidget* parent)
    : QFrame(parent), addresses_(std::move(addresses)), onChanged_(std::move(onChanged)) {
    const HmColors& colors = hmColors(this);
    setObjectName(QStringLiteral("emailRecipientsEditor"));
    setStyleSheet(QStringLiteral("#emailRecipientsEditor { border: 1px solid %1; border-radius: 8px; }")
                      .arg(AppColors::css(colors[u"line"])));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 8, 8);
    column->setSpacing(6);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(Glyph::emailOutline, 18, colors[u"muted"]));
    heading->addWidget(icon);
    auto* title = new QLabel(label, this);
    styleLabel(title, TextRole::labelMedium, colors[u"muted"]);
    heading->addWidget(title, 1);
    column->addLayout(heading);

    chips_ = new QWidget(this);
    new WrapLayout(chips_, 6, 6);
    chips_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chips_);

    auto* inputRow = new QHBoxLayout;
    input_ = new QLineEdit(this);
    input_->setPlaceholderText(uiText(&AppLocalizations::addRecipientEmail, "Add recipient email"));
    input_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    input_->installEventFilter(this);
    connect(input_, &QLineEdit::returnPressed, this, [this] { add(); });
    inputRow->addWidget(input_, 1);
    addButton_ = new QToolButton(this);
    addButton_->setIcon(glyphIcon(Glyph::add, 20, colors[u"primary"]));
    addButton_->setAutoRaise(true);
    connect(addButton_, &QToolButton::clicked, this, [this] { add(); });
    inputRow->addWidget(addButton_);
    column->addLayout(inputRow);

    error_ = new QLabel(this);
    styleLabel(error_, TextRole::bodySmall, colors[u"danger"]);
    error_->hide();
    column->addWidget(error_);
    rebuildChips();
}

void EmailRecipientsEditor::setAddresses(QStringList addresses) {
    addresses_ = std::move(addresses);
    rebuildChips();
}

QString EmailRecipientsEditor::errorText() const {
    return error_->isVisible() ? error_->text() : QString();
}

void EmailRecipientsEditor::add(bool refocus) {
    if (input_->text().trimmed().isEmpty()) {
        if (refocus) input_->setFocus();
        return;
    }
    const std::optional<QString> address = takeTypedAddress(input_, error_);
    if (!address) return;
    if (refocus) input_->setFocus();
    if (!addresses_.contains(*address) && onChanged_) onChanged_(addresses_ + QStringList{*address});
}

bool EmailRecipientsEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::FocusOut && !input_->text().trimmed().isEmpty())
        add(false);
    return QFrame::eventFilter(watched, event);
}

void EmailRecipientsEditor::mousePressEvent(QMouseEvent* event) {
    input_->setFocus();
    QFrame::mousePressEvent(event);
}

void EmailRecipientsEditor::rebuildChips() {
    clearLayoutLater(chips_->layout());
    for (const QString& address : addresses_) {
        auto* chip = new RemovableChip(address, 0, [this, address] {
            QStringList next = addresses_;
            next.removeAll(address);
            if (onChanged_) onChanged_(next);
        });
        chips_->layout()->addWidget(chip);
    }
    chips_->setVisible(!addresses_.isEmpty());
}

}  // namespace hm
