#pragma once

#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// A log list of the e-mail log section, following its holder: a spinner while loading, the error text, the
// empty placeholder, or one tile per entry in the order received. The e-mails of the job when there is a
// job id, else of the client; or, as `Kind::clientActivity`, the client's change history.
class EmailLogList : public QWidget {
public:
    enum class Kind { emails, clientActivity };
    EmailLogList(state::ProviderContainer& container, Kind kind, std::optional<QString> projectId,
                 std::optional<QString> clientId, QWidget* parent = nullptr);

private:
    template <class Value, class MakeTile>
    void show(const Value& value, const QString& errorText, char16_t emptyIcon, const QString& emptyText,
              MakeTile makeTile);

    QVBoxLayout* column_;
};

}  // namespace hm
