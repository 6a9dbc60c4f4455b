#include "presentation/features/job_agents/estimate_draft_sheet.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <stdexcept>

#include "presentation/common/forms/app_form_field.h"
#include "support/qstring_printer.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

struct DraftCall {
    QString language;
    int photos = 0;
    std::optional<QString> projectId;
    QString scope;
};

class EstimateDraftSheetTest : public ::testing::Test {
protected:
    std::unique_ptr<EstimateDraftSheet> openSheet(std::optional<QString> description, QString title,
                                                  std::optional<QString> projectId = std::nullopt) {
        EstimateDraftRunner run = [this](QString language, QList<EstimateDraftPhoto> photos,
                                         std::optional<QString> job,
                                         QString scope) -> QCoro::Task<std::vector<EstimateDraftLine>> {
            calls.push_back({language, int(photos.size()), job, scope});
            if (fail) throw std::runtime_error("offline");
            co_return std::vector<EstimateDraftLine>(2);
        };
        EstimatePhotoPicker pick = [](QWidget*, int room) {
            QList<EstimateDraftPhoto> photos;
            for (int index = 0; index < 5 && index < room; ++index)
                photos.append({QByteArray("x"), QStringLiteral("p%1.jpg").arg(index)});
            return photos;
        };
        auto sheet = std::make_unique<EstimateDraftSheet>(
            description, title, projectId, run, pick,
            [this](std::vector<EstimateDraftLine> lines) { drafted = int(lines.size()); });
        sheet->show();
        return sheet;
    }
    std::vector<DraftCall> calls;
    bool fail = false;
    int drafted = -1;
};

TEST_F(EstimateDraftSheetTest, TheScopeStartsFromTheJobsDescriptionElseItsTitle) {
    struct Case {
        std::optional<QString> description;
        QString title;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("  Retile the hall bath  "), QStringLiteral("Hall"),
         QStringLiteral("Retile the hall bath")},
        {QStringLiteral("   "), QStringLiteral(" Hall bath "), QStringLiteral("Hall bath")},
        {std::nullopt, QString(), QString()},
    };
    for (const Case& row : cases) {
        auto sheet = openSheet(row.description, row.title);
        EXPECT_EQ(sheet->scopeText(), row.expected);
    }
    auto sheet = openSheet(QString(5000, QLatin1Char('a')), QString());
    EXPECT_EQ(sheet->scopeText().size(), JobAgentsApi::kMaxDraftScope);
}

TEST_F(EstimateDraftSheetTest, AShortScopeSendsNothingAndAFailureCanBeRetried) {
    auto sheet = openSheet(std::nullopt, QString(), QStringLiteral("p4"));
    sheet->setScopeText(QStringLiteral("  Paint   "));  // 5 characters trimmed
    test::taskFailure(sheet->runDraft());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(test::findByText(sheet.get(), QStringLiteral("Describe the work in a sentence or more.")));

    // With a photo, three characters are enough; only three photos are kept and the add button goes.
    ASSERT_TRUE(test::click(sheet->addPhotosButton()));
    EXPECT_EQ(sheet->photos().size(), 3);
    EXPECT_TRUE(sheet->addPhotosButton()->isHidden());
    fail = true;
    test::taskFailure(sheet->runDraft());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].scope, QStringLiteral("Paint"));
    EXPECT_EQ(calls[0].photos, 3);
    EXPECT_EQ(calls[0].projectId, QStringLiteral("p4"));
    EXPECT_EQ(calls[0].language, QStringLiteral("en"));
    EXPECT_TRUE(sheet->runButton()->isEnabled());
    EXPECT_TRUE(
        test::findByText(sheet.get(), QStringLiteral("The draft did not come back. Try again in a moment.")));
    EXPECT_EQ(drafted, -1);

    sheet->removePhoto(0);
    EXPECT_FALSE(sheet->addPhotosButton()->isHidden());
    fail = false;
    test::taskFailure(sheet->runDraft());
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(drafted, 2);
}

}  // namespace
}  // namespace hm
