#include "data/datasources/sms_service_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"

namespace hm {
namespace {

QString serviceCallPath(const QString& id, const QString& tail) {
    return QStringLiteral("/service-calls/") + ApiConstants::segment(id) + tail;
}

const QString kRegistration = QStringLiteral("/settings/sms/registration");

}  // namespace

QCoro::Task<Json> SmsServiceDataSource::thread(QString serviceCallId) const {
    const HttpResponse response = co_await get(serviceCallPath(serviceCallId, QStringLiteral("/texts")));
    co_return answers::dataMap(response);
}

QCoro::Task<QString> SmsServiceDataSource::textInvoice(QString serviceCallId) const {
    const HttpResponse response =
        co_await post(serviceCallPath(serviceCallId, QStringLiteral("/text-invoice")));
    co_return answers::requiredText(answers::dataMap(response), "sms");
}

QCoro::Task<Json> SmsServiceDataSource::registration() const {
    const HttpResponse response = co_await get(kRegistration);
    co_return answers::dataMap(response);
}

QCoro::Task<Json> SmsServiceDataSource::saveRegistration(Json form) const {
    const HttpResponse response = co_await put(kRegistration, std::move(form));
    co_return answers::dataMap(response);
}

QCoro::Task<Json> SmsServiceDataSource::submitRegistration(Json form) const {
    const HttpResponse response = co_await post(kRegistration + QStringLiteral("/submit"), std::move(form));
    co_return answers::dataMap(response);
}

const state::Provider<std::shared_ptr<SmsServiceDataSource>>& smsServiceDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SmsServiceDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<SmsServiceDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("smsServiceDataSourceProvider")});
    return provider;
}

}  // namespace hm
