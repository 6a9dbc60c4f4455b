#include "core/services/cep_lookup_service.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <memory>
#include <stdexcept>

namespace hm {
namespace {

QString digitsOf(const QString& text) {
    static const QRegularExpression nonDigits(QStringLiteral("[^\\d]"));
    return QString(text).remove(nonDigits);
}

QString textField(const QJsonObject& json, const char* key) {
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isString()) throw std::runtime_error(std::string("\"") + key + "\" is not text");
    return value.toString();
}

}  // namespace

CepAddress CepAddress::fromViaCepJson(const QJsonObject& json) {
    return {textField(json, "cep"), textField(json, "logradouro"), textField(json, "bairro"),
            textField(json, "localidade"), textField(json, "uf")};
}

QString CepAddress::fullStreet() const {
    if (street.isEmpty()) return {};
    return neighborhood.isEmpty() ? street : street + QStringLiteral(", ") + neighborhood;
}

QString& CepLookupService::baseUrl() {
    static QString url = QStringLiteral("https://viacep.com.br");
    return url;
}

bool CepLookupService::isValidCepFormat(const QString& cep) {
    return digitsOf(cep).size() == 8;
}

QString CepLookupService::formatCep(const QString& cep) {
    const QString digits = digitsOf(cep);
    if (digits.size() != 8) return cep;
    return digits.left(5) + u'-' + digits.mid(5);
}

QCoro::Task<std::optional<CepAddress>> CepLookupService::lookupCep(const QString& cep) {
    const QString digits = digitsOf(cep);
    if (digits.size() != 8) co_return std::nullopt;
    try {
        QNetworkAccessManager network;
        const QUrl url(baseUrl() + QStringLiteral("/ws/") + digits + QStringLiteral("/json"));
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        co_await reply.get();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) co_return std::nullopt;
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (!document.isObject()) co_return std::nullopt;
        const QJsonObject json = document.object();
        if (json.value(QStringLiteral("erro")) == QJsonValue(true)) co_return std::nullopt;
        const CepAddress address = CepAddress::fromViaCepJson(json);
        co_return address;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

}  // namespace hm
