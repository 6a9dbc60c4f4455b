#pragma once

#include <QWidget>
#include <functional>

namespace hm {

// The way into a supplier's prequalification: a full-width button while the "prequalification" switch is on
// and there is a page to open; otherwise nothing, taking no space.
class PrequalificationEntry : public QWidget {
public:
    using OpenSheet = std::function<void(const QString& supplierId, const QString& supplierName)>;

    PrequalificationEntry(QString supplierId, QString supplierName, OpenSheet openSheet,
                          QWidget* parent = nullptr);
};

}  // namespace hm
