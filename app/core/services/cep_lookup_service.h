#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace hm {

// A Brazilian address as the public postal-code service gives it; each field empty when left out.
struct CepAddress {
    QString cep;
    QString street;        // "logradouro"
    QString neighborhood;  // "bairro"
    QString city;          // "localidade"
    QString state;         // "uf"

    // Throws std::runtime_error when a field holds something other than text.
    static CepAddress fromViaCepJson(const QJsonObject& json);
    // "street, neighbourhood", the street alone, or empty without a street.
    QString fullStreet() const;

    bool operator==(const CepAddress&) const = default;
};

// Fills an address from its postal code (CEP, eight digits) through the public ViaCEP service.
class CepLookupService {
public:
    // Nothing for a code without exactly eight digits (no request), an unknown code or any failure.
    static QCoro::Task<std::optional<CepAddress>> lookupCep(const QString& cep);
    static bool isValidCepFormat(const QString& cep);
    static QString formatCep(const QString& cep);

    // The service's origin (a build setting).
    static QString& baseUrl();
};

}  // namespace hm
