#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// The company's single-sign-on connection as the backend reports it after every read or change.
struct SsoConnectionView {
    bool enabled = false;
    bool requireSso = false;
    std::optional<QString> emailDomain;
    bool domainVerified = false;
    std::optional<QString> dnsHost;
    std::optional<QString> dnsValue;
    std::optional<QString> certFingerprint;
    QString defaultRole = QStringLiteral("member");
    QStringList roles;
    QString acsUrl;
    QString metadataUrl;
    QString entityId;
    QString loginUrl;
    QString companyName;

    // Flags count only as the literal true; a text field holding anything but a string or null fails.
    static SsoConnectionView parse(const Json& data);
    // Identity-provider metadata is stored once the backend knows its signing certificate.
    bool hasMetadata() const { return certFingerprint && !certFingerprint->isEmpty(); }
    bool operator==(const SsoConnectionView&) const = default;
};

// Whether an e-mail address belongs to a company that signs in through its own identity provider.
struct SsoDiscover {
    bool sso = false;
    bool required = false;
    bool recovery = false;
    std::optional<QString> startUrl;

    static SsoDiscover parse(const Json& data);
    bool operator==(const SsoDiscover&) const = default;
};

}  // namespace hm
