#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;

namespace hm {

namespace state {
class ProviderContainer;
}

// "Sync this event to Google Calendar (e-mail)": shown only while a Google account of the company syncs
// to Google; hidden while the connection loads, failed or is off.
class GoogleSyncRow : public QWidget {
    Q_OBJECT
public:
    GoogleSyncRow(state::ProviderContainer& container, bool sync, std::function<void(bool)> changed,
                  QWidget* parent = nullptr);

    QCheckBox* box() const { return box_; }

private:
    QCheckBox* box_;
};

}  // namespace hm
