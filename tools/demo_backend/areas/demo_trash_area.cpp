// The trash: nothing of the demo company has been deleted yet; what a user deletes during the run is gone
// for good (the collections do not keep deleted records).
#include <QJsonArray>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {

void addTrashArea(DemoRoutes& routes) {
    routes.get("/trash/summary", [](const auto&, const auto&) { return dataAnswer(QJsonObject()); });
    routes.get("/trash/pieces/deleters", [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    routes.get("/trash/pieces", [](const auto&, const auto&) {
        const QJsonObject meta{{"current_page", 1}, {"last_page", 1}, {"per_page", 20}, {"total", 0}};
        return dataAnswer(QJsonObject{{"data", QJsonArray()}, {"meta", meta}});
    });
}

}  // namespace hm::demo
