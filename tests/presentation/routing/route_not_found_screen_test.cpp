#include <gtest/gtest.h>

#include "core/crash/crash_reporter.h"
#include "l10n/app_localizations.h"
#include "presentation/routing/route_not_found_screen.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

struct ReportedMessages {
    ReportedMessages() {
        previous_ = CrashReporter::instance().setObserver(
            [this](const CrashEvent& event) { messages.append(event.message); });
    }
    ~ReportedMessages() { CrashReporter::instance().setObserver(previous_); }
    QStringList messages;

private:
    CrashReporter::Observer previous_;
};

// A mistyped link keeps its secrets on the page the user typed it into, never in the report.
TEST(RouteNotFoundScreenTest, TheReportMasksTheLocationsSecrets) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    ReportedMessages reported;
    const QString typed =
        QStringLiteral("/invite/Hq7-xK2p9/oops?token=abc&password=hunter2&card_number=4242&tab=2");
    router::RouterState state;
    state.uri = QUrl(typed);
    state.error = QStringLiteral("no routes for location: ") + typed;
    RouteNotFoundScreen screen(state, true);

    ASSERT_EQ(reported.messages.size(), 1);
    EXPECT_EQ(reported.messages[0],
              "Route not found: /invite/***/oops?token=***&password=***&card_number=***&tab=2");
    screen.show();
    EXPECT_NE(test::findByText(&screen, screen.fullLocation()), nullptr);
    EXPECT_TRUE(screen.fullLocation().contains(QStringLiteral("hunter2")));  // the page shows what was typed
}

}  // namespace
}  // namespace hm
