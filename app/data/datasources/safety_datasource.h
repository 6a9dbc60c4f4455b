#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/field/safety_records.h"

namespace hm {

// The safety program: toolbox talks, incidents, certifications and the yearly OSHA log with its forms.
class SafetyDataSource : public BaseDataSource {
public:
    struct Certifications {
        QList<Json> certifications;
        QList<Json> team;
    };

    explicit SafetyDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> overview() const;
    QCoro::Task<std::vector<ToolboxTalk>> talks() const;
    QCoro::Task<TalkContext> talkContext(QString lang, std::optional<QString> projectId = std::nullopt) const;
    QCoro::Task<ToolboxTalk> talk(QString id) const;
    QCoro::Task<ToolboxTalk> talkFromLibrary(QString libraryKey, QString lang,
                                             std::optional<QString> projectId) const;
    QCoro::Task<ToolboxTalk> generateTalk(QString activity, QString lang, std::optional<QString> projectId,
                                          std::optional<QString> trade) const;
    QCoro::Task<ToolboxTalk> saveTalk(QString id, Json changes) const;
    QCoro::Task<void> deleteTalk(QString id) const;
    QCoro::Task<QByteArray> talkPdf(QString id) const;
    QCoro::Task<ToolboxTalk> closeTalk(QString id) const;
    // Either a team member's user id or the name of a person without an account.
    QCoro::Task<ToolboxTalk> signTalk(QString id, std::optional<QString> name, QString signature,
                                      std::optional<QString> userId) const;
    QCoro::Task<ToolboxTalk> unsignTalk(QString id, QString attendeeId) const;
    QCoro::Task<std::vector<SafetyIncident>> incidents() const;
    QCoro::Task<SafetyIncident> incident(QString id) const;
    QCoro::Task<SafetyIncident> createIncident(QString kind) const;
    QCoro::Task<SafetyIncident> saveIncident(QString id, Json changes) const;
    QCoro::Task<void> deleteIncident(QString id) const;
    QCoro::Task<QByteArray> form301(QString id) const;
    QCoro::Task<Certifications> certifications() const;
    QCoro::Task<void> saveCertification(Json body, std::optional<QString> id) const;
    QCoro::Task<void> deleteCertification(QString id) const;
    QCoro::Task<Json> osha(int year) const;
    QCoro::Task<Json> saveOsha(int year, Json body) const;
    QCoro::Task<QByteArray> form300(int year) const;
    QCoro::Task<QByteArray> form300A(int year) const;
};

const state::Provider<std::shared_ptr<SafetyDataSource>>& safetyDataSourceProvider();

}  // namespace hm
