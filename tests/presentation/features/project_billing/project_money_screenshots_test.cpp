#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QVBoxLayout>

#include "core/utils/locale_id.h"
#include "data/json/json.h"
#include "data/state/crm/project_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/client_sections/section_test_support.h"
#include "presentation/features/project_billing/billing_card_fixture.h"
#include "presentation/features/project_billing/project_billing_card.h"
#include "presentation/features/project_billing/project_payment_detail_sheet.h"
#include "presentation/features/project_billing/record_project_payment_sheet.h"
#include "presentation/features/project_phases/project_phases_card.h"
#include "presentation/features/project_phases/split_phases_dialog.h"

namespace hm {
namespace {

using test::Answer;

// Pictures of a job's money card, a payment recorded and then opened, and a phase split, in English and
// Spanish; only when HM_SCREENSHOT_DIR names a folder to write them to.
class ProjectMoneyScreenshots : public test::CrmStateTest {
protected:
    void SetUp() override {
        dir_ = QString::fromLocal8Bit(qgetenv("HM_SCREENSHOT_DIR"));
        if (dir_.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        QDir().mkpath(dir_);
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        scenario.script(*backend);
    }
    void TearDown() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        CrmStateTest::TearDown();
    }
    void shoot(QWidget* widget, const QString& name) {
        test::waitUntil([] { return false; }, 700);
        test::grabToPng(widget, dir_ + u'/' + name + QStringLiteral(".png"));
    }
    QWidget* framed(QWidget* host, QWidget* content, int width, int height) {
        auto* frame = new QWidget(host);
        frame->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(content);
        frame->resize(width, height);
        frame->show();
        return frame;
    }

    test::BillingScenario scenario;
    QString dir_;
};

TEST_F(ProjectMoneyScreenshots, MoneyTreePaymentAndPhases) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("es")}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(language));
        const QString suffix = u'_' + language;
        {
            test::SectionHost host(820, 1250);
            auto* card = new ProjectBillingCard(*container, QStringLiteral("23"));
            QWidget* frame = framed(&host.window, card, 820, 1250);
            test::waitShown(
                [&] { return card->findChild<QWidget*>(QStringLiteral("billingSupersededWarning")); });
            shoot(frame, QStringLiteral("billing_card") + suffix);
        }
        {
            test::SectionHost host(560, 820);
            auto* sheet = new RecordProjectPaymentSheet(
                *container,
                {QStringLiteral("23"), QStringLiteral("Dana Whitfield"), QStringLiteral("i2"), 3300.0, {}},
                PaymentScreenHooks::shell(*container), nullptr);
            QWidget* frame = framed(&host.window, sheet, 560, 820);
            shoot(frame, QStringLiteral("record_payment") + suffix);
        }
        {
            // The payment just recorded, opened from its row.
            Payment payment = Payment::fromJson(
                Json::parse(QJsonDocument(test::billingPayment("p10", 3300, "2026-03-12T15:00:00Z",
                                                               {{"invoice_id", "i2"},
                                                                {"reference_number", "CHK-2290"},
                                                                {"notes", "Balance paid at install"}}))
                                .toJson()
                                .toStdString()));
            test::SectionHost host(560, 720);
            auto* sheet = new ProjectPaymentDetailSheet(*container, payment, PaymentDetailHooks{}, nullptr);
            QWidget* frame = framed(&host.window, sheet, 560, 720);
            shoot(frame, QStringLiteral("payment_detail") + suffix);
        }
        {
            const QJsonObject job = test::record(
                "23",
                {{"title", "Home office built-in desk"},
                 {"phases", QJsonArray{}},
                 {"job_areas",
                  QJsonObject{
                      {"areas",
                       QJsonArray{
                           QJsonObject{{"id", "a1"},
                                       {"name", "Desk wall"},
                                       {"total_area_sqft", 42.5},
                                       {"material_name", "White oak"}},
                           QJsonObject{{"id", "a2"}, {"name", "Upper shelving"}, {"total_area_sqft", 18}},
                           QJsonObject{{"id", "a3"}, {"name", "Window seat"}, {"total_area_sqft", 12}}}}}}});
            test::SectionHost host(900, 820);
            SplitPhasesDialog dialog(
                *container, Project::fromJson(Json::parse(QJsonDocument(job).toJson().toStdString())),
                &host.window);
            dialog.addDraft();
            dialog.setDraftName(1, QStringLiteral("Shelving and seat"));
            dialog.setAreaChecked(1, QStringLiteral("a2"), true);
            dialog.setAreaChecked(1, QStringLiteral("a3"), true);
            dialog.resize(720, 760);
            dialog.QDialog::show();
            shoot(&dialog, QStringLiteral("split_phases") + suffix);
            dialog.hide();

            QJsonObject split = job;
            split.insert("phases", QJsonArray{QJsonObject{{"id", "ph1"},
                                                          {"project_id", "23"},
                                                          {"name", "Desk wall"},
                                                          {"area_ids", QJsonArray{"a1"}},
                                                          {"shape_ids", QJsonArray{}},
                                                          {"stage", "production"},
                                                          {"total", 3100}},
                                              QJsonObject{{"id", "ph2"},
                                                          {"project_id", "23"},
                                                          {"name", "Shelving and seat"},
                                                          {"area_ids", QJsonArray{"a2", "a3"}},
                                                          {"shape_ids", QJsonArray{}},
                                                          {"stage", "design"},
                                                          {"total", 1700}}});
            backend->on("GET", "/api/v1/projects/:id", Answer::json(QJsonObject{{"data", split}}));
            container->invalidate(projectDetailProvider(QStringLiteral("23")));
            auto* card = new ProjectPhasesCard(*container, QStringLiteral("23"));
            QWidget* frame = framed(&host.window, card, 620, 260);
            test::waitShown([&] { return card->isVisible(); });
            shoot(frame, QStringLiteral("phases_card") + suffix);
            backend->on("GET", "/api/v1/projects/:id",
                        Answer::json(QJsonObject{{"data", test::billingJob()}}));
            container->invalidate(projectDetailProvider(QStringLiteral("23")));
        }
    }
}

}  // namespace
}  // namespace hm
