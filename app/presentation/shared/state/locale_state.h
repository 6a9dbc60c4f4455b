#pragma once

#include <QCoro/QCoroTask>

#include "core/state/notifier_provider.h"
#include "core/utils/locale_id.h"

namespace hm {

struct LocaleState {
    LocaleId locale{QStringLiteral("en"), QStringLiteral("US")};

    LocaleState copyWith(const LocaleId& next) const { return LocaleState{next}; }
    bool operator==(const LocaleState&) const = default;
};

// The interface language, kept in the preferences store under "app_locale" ("pt_BR") and handed to the
// request headers. It starts as English (United States) and publishes the stored choice, else the start
// address's "lang", once read.
class LocaleNotifier : public state::Notifier<LocaleState> {
public:
    LocaleState build(state::Ref& ref) override;

    QCoro::Task<> setLocale(LocaleId locale);
    // The language stored in the user's settings on the backend ("pt-BR"); always rewrites the store.
    QCoro::Task<> syncFromDatabase(QString text);

    // "es-ES", "es_ES" -> (es, ES); a text of one part or of three and more parts -> its first part alone.
    static LocaleId parse(const QString& text);
    static constexpr const char* kKey = "app_locale";

private:
    void load();
};

extern const state::NotifierProvider<LocaleNotifier> localeProvider;

}  // namespace hm
