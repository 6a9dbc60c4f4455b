#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

namespace hm {

// What a click on a client's e-mail address offers: write it inside the application (branded and kept in
// the history) or in the computer's mail program.
class EmailActions {
public:
    enum class Target { mailApp, composer };

    // Shows the choice and carries it out; `compose` opens the application's compose dialog for the address.
    static QCoro::Task<void> show(QWidget* context, QString email,
                                  std::function<void(const QString&)> compose);
    // Opens the mail program for the address; shows "Could not open email" when that fails.
    static QCoro::Task<bool> openMailApp(QWidget* context, QString email);
    // A mailto link for one plain address (spaces around it removed), its parts percent-encoded; none for
    // anything that is not a single address, so data cannot add recipients, headers or a body.
    static std::optional<QUrl> mailtoFor(const QString& email);
};

}  // namespace hm
