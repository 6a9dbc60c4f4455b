#include <gtest/gtest.h>

#include <QStringList>

#include "core/config/features.h"
#include "l10n/app_localizations.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shell/hm_capture_sheet.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

const QString kJob = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

TEST(HmCapture, TheJobIsTakenFromAJobPageOnly) {
    EXPECT_EQ(hmCaptureJobOf("/projects/detail/" + kJob), kJob);
    EXPECT_EQ(hmCaptureJobOf("/projects/detail/" + kJob.toUpper() + "/files?tab=2"), kJob.toUpper());
    EXPECT_EQ(hmCaptureJobOf("/projects/detail/1234"), std::nullopt);
    EXPECT_EQ(hmCaptureJobOf("/today"), std::nullopt);
}

TEST(HmCapture, RowsFollowTheSwitchesAndNavigateFromTheShell) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    QStringList calls;
    ShellRouter router;
    router.go = [&](const QString& l) { calls << "go " + l; };
    router.push = [&](const QString& l) { calls << "push " + l; };
    router.replace = [&](const QString& l) { calls << "replace " + l; };
    router.currentPath = [] { return std::optional<QString>(QStringLiteral("/today")); };
    setShellRouter(router);
    QStringList opened;
    auto openRecord = [&](const QString& job) { opened << job; };

    struct Case {
        QString switches;
        std::optional<QString> job;
        QStringList titles;
    };
    const std::vector<Case> cases = {
        {"safety,field_records",
         kJob,
         {"Daily log", "Toolbox talk", "Punch item", "Observation", "Receipt or bill"}},
        {"field_records", std::nullopt, {"Daily log", "Punch item", "Receipt or bill"}},
        {"safety", kJob, {"Daily log", "Toolbox talk", "Punch item", "Receipt or bill"}},
    };
    for (const Case& c : cases) {
        Features::setListForTesting(&c.switches);
        QStringList titles;
        for (const CaptureRow& row : hmCaptureRows(c.job, openRecord)) titles << row.title;
        EXPECT_EQ(titles, c.titles) << c.switches.toStdString();
    }
    const QString all = QStringLiteral("safety,field_records");
    Features::setListForTesting(&all);
    for (const CaptureRow& row : hmCaptureRows(kJob, openRecord)) row.action();
    Features::setListForTesting(nullptr);
    setShellRouter({});
    EXPECT_EQ(calls, (QStringList{"push /daily-log", "push /safety?new=talk", "go /projects",
                                  "push /procurement/vendor-bills/new"}));
    EXPECT_EQ(opened, QStringList{kJob});
}

}  // namespace
}  // namespace hm
