#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

namespace hm {

class AppDropdownField;

// The language a client's or an account's documents go out in. Null inherits the account's or the
// company's language.
class DocumentLanguageField : public QWidget {
public:
    struct Language {
        const char* tag;
        const char* name;  // shown as written, whatever the interface language
    };
    static constexpr std::array<Language, 4> kLanguages{
        {{"en-US", "English"}, {"pt-BR", "Português"}, {"es-ES", "Español"}, {"it-IT", "Italiano"}}};

    DocumentLanguageField(std::optional<QString> value, const QString& inheritLabel,
                          std::function<void(std::optional<QString>)> onChanged, QWidget* parent = nullptr);
    // A tag outside the table shows as the inherit choice.
    static bool known(const std::optional<QString>& tag);
    void setInheritLabel(const QString& label);
    AppDropdownField* dropdown() const { return dropdown_; }

private:
    void fill(const QString& inheritLabel);

    AppDropdownField* dropdown_;
};

}  // namespace hm
