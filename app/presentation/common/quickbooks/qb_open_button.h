#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QToolButton>
#include <optional>

namespace hm {

namespace state {
class ProviderContainer;
}
struct QbReconciliationRow;

// Opens a document's page in the QuickBooks web application; a red mark telling the user to sync instead
// when QuickBooks has no such page.
class QbOpenButton : public QToolButton {
public:
    // `path` is relative to "/app/"; none draws the red mark with `reason` as its tip.
    QbOpenButton(std::optional<QString> path, bool sandbox, QString reason, QWidget* parent = nullptr);

    // A billing row's button; nothing (a null widget) for a document without a reconciliation row.
    static QbOpenButton* forRow(state::ProviderContainer& container,
                                const std::optional<QbReconciliationRow>& row, QWidget* parent = nullptr);
    // Whether the company's QuickBooks link points at the sandbox.
    static bool sandboxIn(state::ProviderContainer& container);

    QCoro::Task<> open();
    const std::optional<QString>& path() const { return path_; }

private:
    std::optional<QString> path_;
    bool sandbox_;
    QString reason_;
};

}  // namespace hm
