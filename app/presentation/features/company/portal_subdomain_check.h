#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/models/subdomain_check_result.h"

namespace hm {

class Debouncer;

// The availability of the client-portal address as the user types it: a pause in the typing asks the
// backend once, an answer for an older text is dropped, and a text the backend would refuse anyway is
// marked invalid without asking.
class PortalSubdomainCheck : public QObject {
    Q_OBJECT
public:
    enum class Status { idle, checking, available, taken, reserved, invalid, failed };
    using Checker = std::function<QCoro::Task<SubdomainCheckResult>(QString subdomain)>;

    static constexpr int kQuietMs = 500;

    explicit PortalSubdomainCheck(Checker checker, QObject* parent = nullptr);
    ~PortalSubdomainCheck() override;

    // A new text: empty is idle at once; otherwise checked after the quiet spell.
    void setText(const QString& text);
    // Runs a due check at once (the quiet spell is measured on the app clock).
    void checkDue();

    Status status() const { return status_; }
    QString text() const { return text_; }
    const QStringList& suggestions() const { return suggestions_; }

    // Lowercase letters, digits and inner hyphens, 3 to 63 characters.
    static bool isWellFormed(const QString& subdomain);

signals:
    void changed();

private:
    QCoro::Task<void> run(QString subdomain, quint64 generation);
    void publish(Status status, QStringList suggestions = {});

    Checker checker_;
    Debouncer* debouncer_;
    QString text_;
    Status status_ = Status::idle;
    QStringList suggestions_;
    quint64 generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hm
