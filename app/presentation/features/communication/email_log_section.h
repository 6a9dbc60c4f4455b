#pragma once

#include <QFrame>
#include <optional>

class QTabWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// The communication history of a client (the "Activity" card: change history and e-mails in two tabs) or of
// a job (its e-mails; with `bodyOnly` just the list, under the job tab's own header). The header writes a
// new mail and reloads the lists.
class EmailLogSection : public QFrame {
public:
    EmailLogSection(state::ProviderContainer& container, std::optional<QString> projectId,
                    std::optional<QString> clientId, bool bodyOnly = false, QWidget* parent = nullptr);

    static constexpr int kTabHeight = 360;
    QTabWidget* tabs() const { return tabs_; }
    void refresh();
    void showComposeDialog();

private:
    QWidget* buildHeader();

    state::ProviderContainer& container_;
    std::optional<QString> projectId_;
    std::optional<QString> clientId_;
    QTabWidget* tabs_ = nullptr;
};

}  // namespace hm
