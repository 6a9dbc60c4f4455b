#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "data/models/auth_user.h"
#include "presentation/features/settings/profile_photo.h"
#include "presentation/features/settings/settings_catalogue.h"

class QLineEdit;
class QVBoxLayout;

namespace hm {

// What the hub reads and calls outside itself; the host wires it to the session, the recent settings and
// the router. Empty hooks do nothing.
struct SettingsHubContext {
    std::function<std::optional<AuthUser>()> user{};
    std::function<QStringList()> recentRoutes{};  // newest first; empty while loading or after a failure
    std::function<void()> clearRecent{};
    SettingsHubActions actions{};
    std::function<void(const QString& location)> go{};  // replaces the page stack
    std::function<QCoro::Task<void>()> logout{};
    // The profile header's picture change.
    ProfilePhoto photo{};
    std::function<QCoro::Task<void>(QString name, QString email, std::optional<QString> phone,
                                    std::optional<QString> avatar)>
        updateProfile{};
    // Runs the application's update check and shows its outcome next to the given view.
    std::function<QCoro::Task<void>(QWidget* context)> checkForUpdates{};
    QString version = QStringLiteral("1.0.0");
    QString buildNumber = QStringLiteral("1");
};

// The one place that leads to every setting: the profile header, the account pages, a search over the
// catalogue, the recently used pages, the company pages (locked while a contractor still has to set up a
// company), support, legal pages, sign-out, the version and the update check.
class SettingsScreen : public QWidget {
public:
    explicit SettingsScreen(SettingsHubContext context, QWidget* parent = nullptr);

    // Rebuilds from the session and the recent settings; the host calls it when either changes.
    void refresh();
    QString query() const { return query_; }
    const std::vector<SettingsEntry>& catalogue() const { return catalogue_; }
    QLineEdit* searchField() const { return search_; }

    QCoro::Task<void> confirmLogout();
    QCoro::Task<void> runUpdateCheck();

private:
    void setQuery(const QString& text);
    void rebuildBody();
    QWidget* buildBrowseTop();
    QWidget* buildBrowseBottom();
    QWidget* buildResults();
    QWidget* buildRecent();
    QWidget* buildFooter();

    SettingsHubContext context_;
    SettingsHubFlags flags_;
    std::optional<AuthUser> user_;
    std::vector<SettingsEntry> catalogue_;
    QString query_;
    QLineEdit* search_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QVBoxLayout* topSlot_ = nullptr;
    QVBoxLayout* bottomSlot_ = nullptr;
    QPointer<QToolButton> updateButton_;
    bool checkingUpdates_ = false;
};

}  // namespace hm
