#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/crm/contact.h"
#include "presentation/features/client_sections/section_widgets.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

struct Client;

// The client page's card for reaching the client: its own e-mail and numbers (mail, call, WhatsApp) and its
// contact people, who are added, edited, deleted and made primary from here.
class ClientContactsCard : public QWidget {
    Q_OBJECT

public:
    ClientContactsCard(state::ProviderContainer& container, qint64 clientId, QWidget* parent = nullptr);

    // Opens a link outside the application; false when nothing can open it. Tests replace it.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);
    // Writes an e-mail inside the application to the address for the client; absent: the mail program only.
    using Composer = std::function<void(QWidget* context, const QString& email, const Client& client)>;
    static void setComposer(Composer composer);

    // "tel:" and the number exactly as stored.
    static QUrl phoneLink(const QString& number);
    // The click-to-chat link: the service's address, "/" and the number's digits only.
    static QUrl whatsAppLink(const QString& number);
    static QList<RecordMenuEntry> menuFor(const Contact& contact);

    void onMenuAction(const QString& key, const Contact& contact);
    void openForm(const std::optional<Contact>& contact);
    QCoro::Task<> setPrimaryContact(Contact contact);
    QCoro::Task<> confirmDeleteContact(Contact contact);

private:
    void render();
    void addClientRows(const Client& client);
    void addContactRows();
    QWidget* contactRow(const Contact& contact);
    void launch(const QUrl& url);
    void launchEmail(const QString& email, const Client& client);
    void editClient();

    state::ProviderContainer& container_;
    QString clientId_;
    QVBoxLayout* body_;
};

}  // namespace hm
