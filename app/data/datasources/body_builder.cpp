#include "data/datasources/body_builder.h"

namespace hm {

Json BodyBuilder::value(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(text.toStdString());
    return list;
}

}  // namespace hm
