#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// Profile addresses shown in the footer of the company's e-mails.
struct SocialLinks {
    std::optional<QString> facebook;
    std::optional<QString> instagram;
    std::optional<QString> linkedin;
    std::optional<QString> twitter;

    static SocialLinks fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SocialLinks&) const = default;
};

// The branding and routing of the e-mails the backend sends for the company. The logo address is
// replaced after an upload or removal by copying the record and assigning the field.
struct EmailSettings {
    std::optional<QString> headerLogoUrl;
    qint64 headerLogoSize = 50;  // pixels
    QString headerBackgroundColor = QStringLiteral("#15181B");
    QString headerTextColor = QStringLiteral("#FFFFFF");
    std::optional<QString> footerCompanyName;
    std::optional<QString> footerAddress;
    std::optional<QString> footerPhone;
    std::optional<QString> footerEmail;
    std::optional<QString> footerWebsite;
    std::optional<QString> footerText;
    std::optional<SocialLinks> footerSocialLinks;
    QString buttonBackgroundColor = QStringLiteral("#15181B");
    QString buttonTextColor = QStringLiteral("#FFFFFF");
    std::optional<QString> customCss;
    bool sendFromMailbox = false;
    std::optional<QString> defaultMailAccountId;
    bool forceOwnMailbox = false;
    OrderedTextMap<QString> mailRouting;  // e-mail type -> sending rule
    QString replyToMode = QStringLiteral("company");
    std::optional<QString> replyToEmail;
    OrderedTextMap<QString> replyToRouting;  // e-mail type -> reply rule

    static EmailSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const EmailSettings&) const = default;
};

// The outgoing mail server. It never holds the password, which travels only in the save request.
struct SmtpSettings {
    bool configured = false;
    std::optional<QString> host;
    qint64 port = 587;
    QString encryption = QStringLiteral("tls");
    std::optional<QString> username;
    std::optional<QString> fromEmail;
    std::optional<QString> fromName;

    static SmtpSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SmtpSettings&) const = default;
};

struct EmailSettingsResponse {
    EmailSettings settings;
    EmailSettings defaults;
    bool hasCustomSettings = false;
    OrderedTextMap<QString> availableVariables;  // template placeholders offered by the backend
    std::optional<QString> emailLogoUrl;
    std::optional<SmtpSettings> smtp;

    static EmailSettingsResponse fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const EmailSettingsResponse&) const = default;
};

}  // namespace hm
