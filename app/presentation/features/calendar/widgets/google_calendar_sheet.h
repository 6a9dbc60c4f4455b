#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QWidget;

namespace hm {

class AppBottomSheet;
namespace state {
class ProviderContainer;
}

// The calendar's Google Calendar entry: a sheet that shows whether the user's account is connected and
// offers to connect it (in the outside browser), choose its calendars or disconnect it. The sheet closes
// before its follow-up starts; messages appear only while `context` is still shown.
class GoogleCalendarSheet {
public:
    static constexpr const char* kConnect = "connect";
    static constexpr const char* kSelect = "select";
    static constexpr const char* kDisconnect = "disconnect";

    // Reads the status as it stands (no waiting for a load), then shows the sheet and runs the choice.
    static QCoro::Task<> showConnectSheet(QWidget* context, state::ProviderContainer& container);
    // The sheet's content; each button finishes the sheet with its choice.
    static QWidget* buildContent(AppBottomSheet* sheet, bool connected, const std::optional<QString>& email);
};

}  // namespace hm
