#pragma once

#include <QWidget>
#include <optional>

namespace hm {

// Marks a job that came in through an online channel; shows nothing for any other source.
class ProjectSourceBadge : public QWidget {
public:
    ProjectSourceBadge(const std::optional<QString>& source, bool compact = false, QWidget* parent = nullptr);

    static bool isOnlineRequest(const std::optional<QString>& source);
    // The chip's text for an online source; empty for any other.
    static QString labelFor(const QString& source);
};

}  // namespace hm
