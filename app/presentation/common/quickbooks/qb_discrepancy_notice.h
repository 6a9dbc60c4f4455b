#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// What QuickBooks sees differently on a job, listed before the user invoices it; nothing while the job is
// not connected or nothing was compared.
class QbDiscrepancyNotice : public QWidget {
public:
    QbDiscrepancyNotice(state::ProviderContainer& container, QString projectId, bool showMoney,
                        QWidget* parent = nullptr);

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    bool showMoney_;
    QVBoxLayout* body_;
    state::Watcher* watcher_;
};

}  // namespace hm
