#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "data/json/json_fwd.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

// The client's contacts on file in a send dialog, each with "To" and "Cc". The owner keeps the To text and
// the CC list and hands them back with setRecipients after each pick; addresses are compared in lower case.
class ContactPickList : public QWidget {
public:
    using Pick = std::function<void(const QString& email)>;
    ContactPickList(QList<Json> contacts, QString to, QStringList cc, Pick pickTo, Pick addCc,
                    QWidget* parent = nullptr);

    void setRecipients(QString to, QStringList cc);
    // The "To" and "Cc" buttons of each row, in contact order.
    QList<std::pair<QPushButton*, QPushButton*>> rowButtons() const { return buttons_; }

private:
    void rebuild();

    QList<Json> contacts_;
    QString to_;
    QStringList cc_;
    Pick pickTo_;
    Pick addCc_;
    QVBoxLayout* column_;
    QList<std::pair<QPushButton*, QPushButton*>> buttons_;
};

}  // namespace hm
