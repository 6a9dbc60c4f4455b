#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "presentation/features/client_detail/client_detail_context.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderSubscription;
}

// The page of one client: its cards in one column on narrow windows or a masonry grid on wide ones, the
// lower sections, and the status actions (edit, deactivate, reactivate, lock, unlock, delete). Everything
// it shows comes from the state holders it watches; after a change it reloads them instead of editing.
class ClientDetailScreen : public QWidget {
public:
    ClientDetailScreen(state::ProviderContainer& container, QString id, ClientDetailServices services = {},
                       QWidget* parent = nullptr);
    ~ClientDetailScreen() override;

    static constexpr int kWideLayout = 900;
    bool isWide() const { return wide_; }
    int gridColumns() const { return columns_; }
    // The status menu's values, in order, for the loaded client and the user's rights ("" for a separator).
    QStringList menuValues() const;
    void runMenuAction(const QString& value);
    ClientDetailContext context() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void showMenu();
    QWidget* narrowBody(const ClientDetailContext& context);
    QWidget* wideBody(const ClientDetailContext& context, int width);
    QWidget* section(const ClientDetailSections::Builder& builder, QWidget* parent) const;
    void refresh();

    state::ProviderContainer& container_;
    QString id_;
    ClientDetailServices services_;
    QToolButton* refreshButton_;
    QToolButton* menuButton_;
    QScrollArea* scroll_;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
    bool wide_ = false;
    int columns_ = 1;
    bool rows_ = false;
};

}  // namespace hm
