#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace hm {

struct BillToSelectorOptions {
    QString billToType = QStringLiteral("client");  // "client" or "account"
    std::function<void(const QString&)> onChanged{};
    std::optional<QString> clientName{};
    std::optional<QString> accountName{};
    bool visible = true;
    bool inCard = false;
};

// Chooses whether a document is billed to the client or to the client's account: a header line and a
// two-segment button, account first.
class BillToSelectorField : public QWidget {
    Q_OBJECT
public:
    explicit BillToSelectorField(BillToSelectorOptions options, QWidget* parent = nullptr);

    void setBillToType(const QString& type);
    QPushButton* accountSegment() const { return account_; }
    QPushButton* clientSegment() const { return client_; }

private:
    void refresh();

    BillToSelectorOptions options_;
    QPushButton* account_ = nullptr;
    QPushButton* client_ = nullptr;
    QLabel* icon_ = nullptr;
};

}  // namespace hm
