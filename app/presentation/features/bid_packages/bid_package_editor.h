#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "presentation/common/forms/date_range_field.h"
#include "presentation/features/bid_packages/bid_package_hooks.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// Writes a new bid package and sends it to the chosen subs. One editor keeps one "client_token" for all its
// attempts, so a send repeated after a failure cannot create the package twice. A sent package takes the
// editor's place.
class BidPackageEditor : public QWidget {
public:
    BidPackageEditor(state::ProviderContainer& container, QString projectId, BidPackageHooks hooks,
                     PageHandle page = {}, QWidget* parent = nullptr);
    ~BidPackageEditor() override;

    QCoro::Task<> save();
    void setChecked(const QString& supplierId, bool checked);
    void setDue(std::optional<QDate> due);
    void setDatePicker(DateRangeField::DatePicker picker) { picker_ = std::move(picker); }
    const QStringList& selectedIds() const { return selected_; }
    const QString& clientToken() const { return clientToken_; }
    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* scopeField() const { return scope_; }
    QPushButton* sendButton() const { return send_; }
    bool isSaving() const { return saving_; }

private:
    QCoro::Task<> loadSubs();
    void pickDue();
    void render();
    void renderSubs();

    state::ProviderContainer& container_;
    QString projectId_;
    BidPackageHooks hooks_;
    PageHandle page_;
    QString clientToken_;
    QStringList selected_;
    std::optional<QDate> due_;
    std::optional<QString> error_;
    bool titleInvalid_ = false;
    bool scopeInvalid_ = false;
    bool saving_ = false;
    bool subsFailed_ = false;
    DateRangeField::DatePicker picker_;
    QLineEdit* title_;
    QLabel* titleError_;
    QPlainTextEdit* scope_;
    QLabel* scopeError_;
    QPushButton* dueButton_;
    QLabel* subsError_;
    QVBoxLayout* subsHost_;
    QPushButton* send_;
    struct Subs;
    std::unique_ptr<Subs> subs_;
};

}  // namespace hm
