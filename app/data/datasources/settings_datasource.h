#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/email_settings.h"

namespace hm {

// The company's outgoing-message settings: e-mail branding with its own mail server, and text messages
// with the testing mode in which only verified numbers receive them.
class SettingsDataSource : public BaseDataSource {
public:
    explicit SettingsDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<EmailSettingsResponse> getEmailSettings(QString companyId) const;
    QCoro::Task<EmailSettings> updateEmailSettings(QString companyId, Json settings) const;
    QCoro::Task<EmailSettings> resetEmailSettings(QString companyId) const;
    // Without overrides no body is sent.
    QCoro::Task<QString> getEmailPreview(QString companyId, std::optional<Json> overrideSettings) const;
    QCoro::Task<QString> getEmailWrapper(QString companyId) const;
    // The stored logo's address.
    QCoro::Task<QString> uploadEmailLogo(QString companyId, QByteArray bytes, QString fileName) const;
    QCoro::Task<void> removeEmailLogo(QString companyId) const;
    QCoro::Task<void> sendTestEmail(QString companyId, QString email) const;
    QCoro::Task<SmtpSettings> updateSmtpSettings(QString companyId, Json server) const;
    QCoro::Task<void> deleteSmtpSettings(QString companyId) const;
    QCoro::Task<void> testSmtpSettings(QString companyId) const;
    QCoro::Task<Json> getSmsSettings(QString companyId) const;
    QCoro::Task<Json> updateSmsSettings(QString companyId, bool enabled, QStringList events) const;
    QCoro::Task<void> requestSandboxVerification(QString companyId, QString phone) const;
    // The verified numbers after the change.
    QCoro::Task<QStringList> confirmSandboxVerification(QString companyId, QString phone, QString code) const;
    QCoro::Task<QStringList> removeSandboxVerifiedNumber(QString companyId, QString phone) const;
    QCoro::Task<void> sendTestSms(QString companyId, QString phone) const;
};

const state::Provider<std::shared_ptr<SettingsDataSource>>& settingsDataSourceProvider();

}  // namespace hm
