#include "presentation/features/communication/email_cc_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/communication/email_recipients_editor.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QString sessionEmail() {
    const AuthState& auth = AuthSession::instance().auth();
    return auth.user ? auth.user->email : QString();
}
}  // namespace

EmailCcField::EmailCcField(QStringList cc, OnChanged onChanged, std::function<QString()> userEmail,
                           QWidget* parent)
    : QWidget(parent)
    , cc_(std::move(cc))
    , onChanged_(std::move(onChanged))
    , userEmail_(userEmail ? std::move(userEmail) : std::function<QString()>(&sessionEmail)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(4);
    rebuild();
}

void EmailCcField::setAddresses(QStringList cc) {
    cc_ = std::move(cc);
    rebuild();
}

QString EmailCcField::errorText() const {
    if (editor_) return editor_->errorText();
    return error_ && error_->isVisible() ? error_->text() : QString();
}

void EmailCcField::addTyped() {
    if (!input_) return;
    const std::optional<QString> address = takeTypedAddress(input_, error_);
    if (address && !cc_.contains(*address)) report(cc_ + QStringList{*address});
}

void EmailCcField::report(QStringList next) const {
    if (onChanged_) onChanged_(next);
}

void EmailCcField::rebuild() {
    clearLayoutLater(column_);
    input_ = nullptr;
    error_ = nullptr;
    editor_ = nullptr;
    copy_ = nullptr;
    const HmColors& colors = hmColors(this);
    const QString label = uiText(&AppLocalizations::ccOptional, "Cc (optional)");
    const QString own = userEmail_();
    const bool offered = !own.isEmpty() && !cc_.contains(own);
    const QString copyText = uiText(&AppLocalizations::sendMeACopy, "Send me a copy");
    const auto addOwn = [this, own] { report(cc_ + QStringList{own}); };

    if (!cc_.isEmpty()) {
        editor_ = new EmailRecipientsEditor(cc_, onChanged_, label, this);
        column_->addWidget(editor_);
        if (offered) {
            auto* button =
                new QPushButton(glyphIcon(Glyph::personAdd, 18, colors[u"primary"]), copyText, this);
            button->setFlat(true);
            button->setObjectName(QStringLiteral("sendMeACopy"));
            connect(button, &QPushButton::clicked, this, addOwn);
            column_->addWidget(button, 0, Qt::AlignLeft);
            copy_ = button;
        }
        return;
    }
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(line);
    icon->setPixmap(glyphPixmap(Glyph::emailOutline, 20, colors[u"muted"]));
    row->addWidget(icon);
    input_ = new QLineEdit(line);
    input_->setPlaceholderText(label);
    input_->setAccessibleName(label);
    input_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Also fires when the focus leaves the input, which adds what was typed there.
    connect(input_, &QLineEdit::editingFinished, this, [this] { addTyped(); });
    row->addWidget(input_, 1);
    if (offered) {
        auto* button = new QToolButton(line);
        button->setObjectName(QStringLiteral("sendMeACopy"));
        button->setIcon(glyphIcon(Glyph::personAdd, 20, colors[u"primary"]));
        button->setToolTip(copyText);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, addOwn);
        row->addWidget(button);
        copy_ = button;
    }
    column_->addWidget(line);
    error_ = new QLabel(this);
    styleLabel(error_, TextRole::bodySmall, colors[u"danger"]);
    error_->hide();
    column_->addWidget(error_);
}

}  // namespace hm
