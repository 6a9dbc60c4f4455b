#include "presentation/features/company/portal_subdomain_check.h"

#include <QRegularExpression>

#include "core/async/debouncer.h"

namespace hm {

PortalSubdomainCheck::PortalSubdomainCheck(Checker checker, QObject* parent)
    : QObject(parent)
    , checker_(std::move(checker))
    , debouncer_(new Debouncer(
          std::chrono::milliseconds(kQuietMs), [this] { run(text_, generation_); }, this)) {}

PortalSubdomainCheck::~PortalSubdomainCheck() = default;

bool PortalSubdomainCheck::isWellFormed(const QString& subdomain) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9](?:[a-z0-9-]{1,61})[a-z0-9]$"));
    return pattern.match(subdomain).hasMatch();
}

void PortalSubdomainCheck::setText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == text_ && status_ != Status::idle) return;
    text_ = trimmed;
    ++generation_;
    debouncer_->cancel();
    if (text_.isEmpty()) {
        publish(Status::idle);
        return;
    }
    if (!isWellFormed(text_)) {
        publish(Status::invalid);
        return;
    }
    publish(Status::checking);
    debouncer_->restart();
}

void PortalSubdomainCheck::checkDue() {
    debouncer_->checkDue();
}

QCoro::Task<void> PortalSubdomainCheck::run(QString subdomain, quint64 generation) {
    const std::weak_ptr<bool> alive = alive_;
    SubdomainCheckResult result;
    bool failed = false;
    try {
        result = co_await checker_(subdomain);
    } catch (...) {
        failed = true;
    }
    if (!alive.lock() || generation != generation_) co_return;
    if (failed) {
        // Availability is checked again on save; an unanswered check does not block the wizard.
        publish(Status::failed);
    } else if (result.available) {
        publish(Status::available);
    } else if (result.isReserved()) {
        publish(Status::reserved, result.suggestions);
    } else if (result.isInvalidFormat()) {
        publish(Status::invalid, result.suggestions);
    } else {
        publish(Status::taken, result.suggestions);
    }
}

void PortalSubdomainCheck::publish(Status status, QStringList suggestions) {
    status_ = status;
    suggestions_ = std::move(suggestions);
    emit changed();
}

}  // namespace hm
