#pragma once

#include <QVariantMap>
#include <QWidget>

namespace hm {

// The least form of the catalog, takeoff, price-book and proposal pages: their title, a short line on what
// the page is for where the catalog's texts have one, and the arguments their route handed them. A pushed
// page closes normally, so the page under it reloads.
class CatalogPlaceholderPage : public QWidget {
public:
    const QVariantMap& arguments() const { return arguments_; }
    QString argument(const QString& name) const { return arguments_.value(name).toString(); }

protected:
    CatalogPlaceholderPage(const QString& objectName, const QString& title, const QString& message,
                           char16_t icon, QVariantMap arguments, QWidget* parent = nullptr);

private:
    QVariantMap arguments_;
};

}  // namespace hm
