#pragma once

#include <QCoro/QCoroTask>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/project/crm_workflow_settings.h"
#include "data/models/project/job_workflow_settings.h"
#include "data/models/quotes/quote_workflow_settings.h"

namespace hm {

// The company's job workflow (checklists, automatic scheduling); the built-in defaults without a company.
class JobWorkflowSettingsNotifier : public state::AsyncNotifier<JobWorkflowSettings> {
public:
    QCoro::Task<JobWorkflowSettings> build(state::Ref& ref) override;
    // A refused save leaves the holder in its error state; nothing reaches the caller.
    QCoro::Task<> save(JobWorkflowSettings settings);
};

// The company's quote approval rules; saved through SettingsNotifier.
class QuoteWorkflowSettingsNotifier : public state::AsyncNotifier<QuoteWorkflowSettings> {
public:
    QCoro::Task<QuoteWorkflowSettings> build(state::Ref& ref) override;
};

// The company's automatic stage moves and CRM switches.
class CrmWorkflowSettingsNotifier : public state::AsyncNotifier<CrmWorkflowSettings> {
public:
    QCoro::Task<CrmWorkflowSettings> build(state::Ref& ref) override;
    // A refused save puts the previous state back and the failure reaches the caller.
    QCoro::Task<> save(CrmWorkflowSettings settings);
};

// Holds no value; saves the quote workflow and makes its holder load again.
class SettingsNotifier : public state::Notifier<bool> {
public:
    bool build(state::Ref&) override { return true; }
    QCoro::Task<> saveQuoteWorkflowSettings(QuoteWorkflowSettings settings);
};

extern const state::AsyncNotifierProvider<JobWorkflowSettingsNotifier> jobWorkflowSettingsProvider;
extern const state::AsyncNotifierProvider<QuoteWorkflowSettingsNotifier> quoteWorkflowSettingsProvider;
extern const state::AsyncNotifierProvider<CrmWorkflowSettingsNotifier> crmWorkflowSettingsProvider;
extern const state::NotifierProvider<SettingsNotifier> settingsProvider;

}  // namespace hm
