#include "data/state/crm/email_recipients.h"

#include <QRegularExpression>

#include "data/json/json.h"

namespace hm {

bool isRecipientAddress(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(text.trimmed()).hasMatch();
}

QList<Json> recipientContactsFrom(const Json* preview) {
    QList<Json> contacts;
    if (!preview || !preview->is_object()) return contacts;
    const auto list = preview->find("contacts");
    if (list == preview->end() || !list->is_array()) return contacts;
    for (const Json& contact : *list) {
        if (!contact.is_object()) continue;
        const auto email = contact.find("email");
        if (email != contact.end() && email->is_string() && !email->get<std::string>().empty())
            contacts.append(contact);
    }
    return contacts;
}

}  // namespace hm
