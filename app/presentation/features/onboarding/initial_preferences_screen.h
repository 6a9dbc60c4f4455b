#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/state/notifier_provider.h"
#include "core/state/provider_subscription.h"
#include "core/utils/locale_id.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

class AuthNotifier;

namespace state {
class ProviderContainer;
}

// "/initial-preferences": the one-time page where a new user confirms language, time zone, currency and
// measurement system. The values start from the user's stored settings, else from what the device says.
class InitialPreferencesScreen : public QWidget {
    Q_OBJECT
public:
    struct Values {
        QString locale = QStringLiteral("en-US");
        QString timezone = QStringLiteral("America/New_York");
        QString currency = QStringLiteral("USD");
        QString measurementUnit = QStringLiteral("metric");
    };

    InitialPreferencesScreen(state::ProviderContainer& container, std::function<void(const QString&)> go,
                             const state::NotifierProvider<AuthNotifier>* auth = nullptr,
                             QWidget* parent = nullptr);
    ~InitialPreferencesScreen() override;

    bool isReady() const { return ready_; }
    bool isSaving() const { return saving_; }
    const Values& values() const { return values_; }
    void setValues(Values values);
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* skipButton() const { return skip_; }

    // Saves the values shown, switches the interface language and moves on; both buttons run it.
    QCoro::Task<void> confirmSettings();

    // The interface language of a stored locale code: the three other offered codes map to themselves,
    // anything else is English (US).
    static LocaleId appLocaleFor(const QString& code);
    // The time zones offered, (identifier, label); an identifier outside the list comes first, labelled
    // with itself.
    static QList<QPair<QString, QString>> timezoneChoices(const QString& current);

private:
    QCoro::Task<void> fill();
    QCoro::Task<void> detectAndFill();
    void fillFrom(Values values);
    void rebuild();
    QWidget* languageChoice(QWidget* parent);
    QWidget* timezoneChoice(QWidget* parent);
    QWidget* currencyChoice(QWidget* parent);
    QWidget* measurementChoice(QWidget* parent);

    state::ProviderContainer& container_;
    std::function<void(const QString&)> go_;
    const state::NotifierProvider<AuthNotifier>& auth_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Values values_;
    bool ready_ = false;
    bool saving_ = false;
    QWidget* content_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* skip_ = nullptr;
};

}  // namespace hm
