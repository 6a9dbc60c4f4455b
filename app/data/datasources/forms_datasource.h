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
#include "data/models/field/job_form.h"

namespace hm {

// A job's forms and inspections, filled field by field, and the company's form templates.
class FormsDataSource : public BaseDataSource {
public:
    struct NewForm {
        std::optional<QString> templateId;
        std::optional<QString> name;
        std::optional<QString> kind;  // "inspection" or "form"
        std::optional<Json> fields;
        bool saveAsTemplate = false;
        std::optional<QString> lang;
    };

    explicit FormsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<std::vector<JobForm>> list(QString projectId) const;
    QCoro::Task<JobForm> get(QString projectId, QString id) const;
    QCoro::Task<JobForm> create(QString projectId, std::optional<QString> scheduledFor, NewForm form) const;
    QCoro::Task<void> save(QString projectId, QString id, Json answers) const;
    QCoro::Task<JobForm> submit(QString projectId, QString id, Json answers,
                                std::optional<QString> result) const;
    QCoro::Task<QByteArray> pdf(QString projectId, QString id, QString lang) const;
    QCoro::Task<QList<Json>> templates() const;
};

const state::Provider<std::shared_ptr<FormsDataSource>>& formsDataSourceProvider();

}  // namespace hm
