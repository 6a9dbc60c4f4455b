#pragma once

#include <QString>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One of the company's form documents (PDF files).
struct CompanyFormDocument {
    QString id;
    QString name = QStringLiteral("Form");
    qint64 size = 0;  // bytes

    static CompanyFormDocument fromJson(const Json& json);
};

}  // namespace hm
