#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "presentation/common/images/app_logo.h"
#include "presentation/shell/marks/hm_empty_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(HmEmptyState, ButtonOnlyWithLabelAndActionAndTheLogoFollowsTheTheme) {
    int runs = 0;
    const auto action = [&runs] { ++runs; };
    struct Case {
        const char* label;
        bool withAction;
        bool button;
    };
    for (const Case& c :
         {Case{"Add a job", true, true}, Case{"Add a job", false, false}, Case{"", true, false}}) {
        HmEmptyState state(QStringLiteral("No jobs yet."), QString::fromLatin1(c.label),
                           c.withAction ? std::function<void()>(action) : std::function<void()>());
        EXPECT_EQ(state.actionButton() != nullptr, c.button) << c.label << c.withAction;
        EXPECT_EQ(test::findByName<QLabel>(&state, QStringLiteral("HmEmptyStateMessage"))->text(),
                  "No jobs yet.");
    }
    HmEmptyState withButton(QStringLiteral("No jobs yet."), QStringLiteral("Add a job"), action);
    withButton.resize(600, 500);
    withButton.show();
    ASSERT_TRUE(test::click(withButton.actionButton()));
    EXPECT_EQ(runs, 1);

    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    for (bool dark : {false, true}) {
        AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        HmEmptyState state(QStringLiteral("Nothing here yet. Jobs you create show up in this list."),
                           QStringLiteral("Add a job"), action);
        EXPECT_EQ(state.logo()->effectiveVariant(), dark ? AppLogoVariant::white : AppLogoVariant::standard);
        if (!dir.isEmpty()) {
            QWidget frame;
            frame.setAutoFillBackground(true);
            QPalette palette = frame.palette();
            palette.setColor(QPalette::Window, hmColors(&frame)[u"ground"]);
            frame.setPalette(palette);
            state.setParent(&frame);
            frame.resize(640, 420);
            state.resize(640, 420);
            frame.show();
            frame.grab().save(dir + (dark ? "/hm_empty_state_dark.png" : "/hm_empty_state_light.png"));
            state.setParent(nullptr);
        }
    }
    AppTheme::apply(AppTheme::lightTheme());
}

}  // namespace
}  // namespace hm
