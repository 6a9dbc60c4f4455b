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
#include "data/models/quotes/estimate_draft_line.h"

namespace hm {

// A photo handed to the estimating agent.
struct EstimateDraftPhoto {
    QByteArray bytes;
    QString fileName;
};

// The backend's job agents.
class JobAgentsApi : public BaseDataSource {
public:
    static constexpr int kMaxDraftPhotos = 3;
    static constexpr int kMaxDraftScope = 4000;

    explicit JobAgentsApi(std::shared_ptr<ApiClient> client);

    // Priced draft lines for the described work. Without photos a JSON body, with photos a multipart form
    // of the same fields and one "photos[]" part per photo. Only the first three photos go, each under its
    // base name (".jpg" added when it has no extension); the scope is cut to 4,000 characters. An answer
    // without a "data" map holding a "lines" list fails.
    QCoro::Task<std::vector<EstimateDraftLine>> draftEstimate(QString language,
                                                              QList<EstimateDraftPhoto> photos,
                                                              std::optional<QString> projectId,
                                                              QString scope) const;

    // The name a photo travels under: its base name, ".jpg" added when it has no extension.
    static QString draftPhotoName(const QString& fileName);
};

const state::Provider<std::shared_ptr<JobAgentsApi>>& jobAgentsApiProvider();

}  // namespace hm
