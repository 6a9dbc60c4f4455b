#pragma once

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

#include "data/models/auth_company.h"
#include "presentation/features/project_detail/project_detail_card_id.h"

class QListWidget;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// "Customize Cards": the cards the company did not switch off, in the user's order, each with a check box;
// dragging a row reorders, ticking shows or hides, "Reset to default" goes back to the defaults and keeps
// the dialog open. Every change shows on the job page at once.
class CustomizeCardsDialog : public QDialog {
public:
    CustomizeCardsDialog(state::ProviderContainer& container, std::optional<AuthCompany> company,
                         QWidget* parent = nullptr);
    ~CustomizeCardsDialog() override;

    QList<ProjectDetailCardId> listedCards() const { return listed_; }
    QListWidget* list() const { return list_; }
    // What a drag reports: the row at `from` dropped before the row `to` (the row count: after the last).
    void moveRow(int from, int to);
    void toggle(ProjectDetailCardId id);
    void reset();

private:
    void relist();

    state::ProviderContainer& container_;
    QList<ProjectDetailCardId> disabled_;
    QList<ProjectDetailCardId> listed_;
    QListWidget* list_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    bool relisting_ = false;
};

// Opens the dialog over the page without waiting for it.
void showCustomizeCardsDialog(state::ProviderContainer& container, std::optional<AuthCompany> company,
                              QWidget* parent);

}  // namespace hm
