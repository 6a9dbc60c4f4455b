#include "presentation/features/communication/contact_pick_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/json/json.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QString textOf(const Json& contact, const char* key) {
    const auto it = contact.find(key);
    return it != contact.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                  : QString();
}

QLabel* oneLine(const QString& text, TextRole role, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, 320));
    label->setToolTip(text);
    return label;
}
}  // namespace

ContactPickList::ContactPickList(QList<Json> contacts, QString to, QStringList cc, Pick pickTo, Pick addCc,
                                 QWidget* parent)
    : QWidget(parent)
    , contacts_(std::move(contacts))
    , to_(std::move(to))
    , cc_(std::move(cc))
    , pickTo_(std::move(pickTo))
    , addCc_(std::move(addCc)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(4);
    rebuild();
}

void ContactPickList::setRecipients(QString to, QStringList cc) {
    to_ = std::move(to);
    cc_ = std::move(cc);
    rebuild();
}

void ContactPickList::rebuild() {
    clearLayoutLater(column_);
    buttons_.clear();
    setVisible(!contacts_.isEmpty());
    if (contacts_.isEmpty()) return;
    auto* heading = new QLabel(uiText(&AppLocalizations::contactsOnFile, "Contacts on file"), this);
    styleLabel(heading, TextRole::labelMedium, hmColors(this)[u"muted"]);
    column_->addWidget(heading);
    const QString toLower = to_.trimmed().toLower();
    QStringList ccLower;
    for (const QString& address : cc_) ccLower << address.toLower();
    for (const Json& contact : contacts_) {
        const QString email = textOf(contact, "email");
        QString first = textOf(contact, "name").trimmed();
        const QString kind = textOf(contact, "contact_type_label").trimmed();
        if (!kind.isEmpty()) first += QStringLiteral(" — ") + kind;

        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(oneLine(first, TextRole::bodyMedium, row));
        texts->addWidget(oneLine(email, TextRole::bodySmall, row));
        line->addLayout(texts, 1);
        const bool isTo = email.toLower() == toLower;
        auto* toButton = new QPushButton(uiText(&AppLocalizations::emailToLabel, "To"), row);
        toButton->setEnabled(!isTo);
        connect(toButton, &QPushButton::clicked, this, [this, email] {
            if (pickTo_) pickTo_(email);
        });
        auto* ccButton = new QPushButton(QStringLiteral("Cc"), row);
        ccButton->setEnabled(!isTo && !ccLower.contains(email.toLower()));
        connect(ccButton, &QPushButton::clicked, this, [this, email] {
            if (addCc_) addCc_(email);
        });
        line->addWidget(toButton);
        line->addWidget(ccButton);
        column_->addWidget(row);
        buttons_.append(std::make_pair(toButton, ccButton));
    }
}

}  // namespace hm
