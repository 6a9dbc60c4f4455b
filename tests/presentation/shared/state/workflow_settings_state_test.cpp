#include "presentation/shared/state/workflow_settings_state.h"

#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/shared/state/company_settings_source.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QString kCrm = QStringLiteral("/api/v1/companies/c1/settings/crm-workflow");

struct WorkflowSettingsFixture : ::testing::Test {
    test::ClientFixture f;
    state::ProviderContainer container;
    std::unique_ptr<state::ProviderSubscription> watch;

    void SetUp() override {
        setCompanySettingsRepository(std::make_shared<SettingsRepository>(f.http));
        container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c1"));
        f.backend.on(
            "GET", kCrm,
            Answer::rawJson(R"({"success": true, "data": {"restrict_salesperson_pm_roles": true}})"));
        watch = std::make_unique<state::ProviderSubscription>(container.listen(
            crmWorkflowSettingsProvider, [](const state::AsyncValue<CrmWorkflowSettings>&) {}));
        ASSERT_TRUE(test::waitUntil([this] { return !value().isLoading(); }));
    }
    void TearDown() override {
        watch->close();
        setCompanySettingsRepository(nullptr);
    }
    state::AsyncValue<CrmWorkflowSettings> value() { return container.read(crmWorkflowSettingsProvider); }
};

TEST_F(WorkflowSettingsFixture, ARefusedCrmSaveRestoresTheHeldValueAndReachesTheCaller) {
    const CrmWorkflowSettings before = *value().valueOrNull();
    EXPECT_TRUE(before.restrictSalespersonPmRoles);
    f.backend.on("PUT", kCrm, Answer::rawJson(R"({"message": "Not allowed"})", 403));
    CrmWorkflowSettings changed = before;
    changed.restrictSalespersonPmRoles = false;
    const std::exception_ptr failure =
        test::taskFailure(container.notifier(crmWorkflowSettingsProvider)->save(changed));
    EXPECT_TRUE(test::isFailureOf<AppException>(failure));
    EXPECT_FALSE(value().isLoading());
    EXPECT_EQ(*value().valueOrNull(), before);

    // Accepted: the sent settings are held.
    f.backend.on("PUT", kCrm, Answer::rawJson(R"({"success": true})"));
    EXPECT_FALSE(test::taskFailure(container.notifier(crmWorkflowSettingsProvider)->save(changed)));
    EXPECT_FALSE(value().valueOrNull()->restrictSalespersonPmRoles);
}

TEST_F(WorkflowSettingsFixture, WithoutACompanyTheDefaultRulesHold) {
    container.notifier(currentCompanyIdProvider)->setCompanyId(std::nullopt);
    ASSERT_TRUE(test::waitUntil([this] { return !value().isLoading(); }));
    EXPECT_EQ(*value().valueOrNull(), CrmWorkflowSettings::defaults());
    EXPECT_EQ(value().valueOrNull()->automaticTransitions.size(), 28u);
}

}  // namespace
}  // namespace hm
