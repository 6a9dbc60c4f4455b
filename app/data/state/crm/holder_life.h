#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

namespace hm {

class CrmRepository;
namespace state {
class Ref;
}

// The CRM repository for a build that holds company data: the build also depends on the signed-in company,
// so a sign-out, a sign-in or a company switch rebuilds it and nothing of the previous company stays shown.
std::shared_ptr<CrmRepository> watchCompanyCrmRepository(state::Ref& ref);

// Tells an answer whether the build that asked for it still stands: every new build and every disposal
// moves the mark on, so a load or write that began under an older build (a company switch, a closed
// screen) publishes nothing and reloads nothing.
class HolderLife {
public:
    // Call first thing in each build.
    void begin(state::Ref& ref);
    quint64 mark() const { return *counter_; }
    bool isCurrent(quint64 mark) const { return *counter_ == mark; }

private:
    std::shared_ptr<quint64> counter_ = std::make_shared<quint64>(0);
};

// Suspends a notifier's build until that build is superseded or disposed. The notifiers publish their
// loads themselves (so a failed load is state, never a failed build that the container would retry);
// the build only has to stay open meanwhile. Its own result is then dropped as belonging to an old build.
QCoro::Task<> untilBuildEnds(state::Ref& ref);

// A text that is sent only when not empty.
inline std::optional<QString> textOrNone(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The debug console line of a failed write: the fixed prefix followed by the error's text.
void logFailure(const QString& prefix, const std::exception_ptr& error);

}  // namespace hm
