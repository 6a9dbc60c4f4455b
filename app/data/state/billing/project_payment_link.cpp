#include "data/state/billing/project_payment_link.h"

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_record_lists_state.h"

namespace hm {

QCoro::Task<ProjectPaymentLinkAnswer> requestProjectPaymentLink(state::ProviderContainer& container,
                                                                QString projectId, double amount,
                                                                QString description) {
    const QString trimmed = description.trimmed();
    const auto repository = container.read(crmRepositoryProvider());
    auto call = repository->sendPaymentLink(
        projectId, amount, trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
    const Json answer = co_await std::move(call);
    container.invalidate(projectInvoicesProvider(projectId));
    ProjectPaymentLinkAnswer read;
    if (answer.is_object()) {
        const JsonReader reader(answer);
        read.payLink = reader.optText("pay_link");
        read.emailSent = reader.flag("email_sent", false);
    }
    co_return read;
}

}  // namespace hm
