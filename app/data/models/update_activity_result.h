#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace hm {

// The outcome of a change to an existing activity: accepted; refused with schedule warnings that the user
// may override by sending the same change again with "force_schedule"; or failed, with the message to show
// (none when no texts are loaded). Creating an activity does not use it.
class UpdateActivityResult {
public:
    static const UpdateActivityResult& succeeded();
    static UpdateActivityResult calendarWarning(QStringList warnings) {
        return UpdateActivityResult(false, true, std::move(warnings), std::nullopt);
    }
    static UpdateActivityResult failed(std::optional<QString> errorMessage) {
        return UpdateActivityResult(false, false, {}, std::move(errorMessage));
    }

    bool success() const { return success_; }
    bool isCalendarWarning() const { return warning_; }
    bool hasWarnings() const { return warning_; }
    // The texts to list in the warning dialog; may be empty even for a warning.
    const QStringList& warnings() const { return warnings_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    bool operator==(const UpdateActivityResult&) const = default;

private:
    UpdateActivityResult(bool success, bool warning, QStringList warnings,
                         std::optional<QString> errorMessage)
        : success_(success)
        , warning_(warning)
        , warnings_(std::move(warnings))
        , errorMessage_(std::move(errorMessage)) {}

    bool success_;
    bool warning_;
    QStringList warnings_;
    std::optional<QString> errorMessage_;
};

}  // namespace hm
