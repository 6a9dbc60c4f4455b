#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

#include "presentation/common/forms/field_frame.h"
#include "presentation/common/selectors/address_lookup.h"

class QLineEdit;
class QToolButton;
class QFrame;
class QVBoxLayout;

namespace hm {

class AppLoader;

struct AddressAutocompleteOptions {
    std::optional<QString> label;
    std::optional<QString> hint;
    char16_t prefixIcon = 0;  // none: the location pin
    std::function<std::optional<QString>(const QString&)> validator;
    // Receives the picked place's details; absent: the field writes the address into the input itself.
    std::function<void(const AddressDetails&)> onAddressSelected;
};

// The address input: suggestions from the maps service in a list under the input while the user types
// (three characters, then a 400 ms pause), and the full details of a picked suggestion.
class AddressAutocompleteField : public FieldFrame {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 400;
    static constexpr int kSuggestionsTimeoutMs = 8000;
    static constexpr int kDetailsTimeoutMs = 10000;

    AddressAutocompleteField(AddressAutocompleteOptions options, AddressLookup lookup,
                             QWidget* parent = nullptr);
    ~AddressAutocompleteField() override;

    QLineEdit* lineEdit() const { return line_; }
    QString text() const;
    bool isLoading() const { return loading_; }
    bool listShown() const;
    QList<QWidget*> suggestionRows() const { return rows_; }
    void selectSuggestion(const AddressSuggestion& suggestion);
    bool validate();

private:
    void onTextEdited();
    void fetchSuggestions(const QString& query);
    void showList();
    void removeList();
    void setLoading(bool loading);
    // Writes text into the input without it counting as the user's typing.
    void writeOwnText(const QString& text);
    void clear();

    AddressAutocompleteOptions options_;
    AddressLookup lookup_;
    QLineEdit* line_;
    QToolButton* clear_;
    AppLoader* loader_;
    QPointer<QFrame> list_;
    QList<QWidget*> rows_;
    QList<AddressSuggestion> suggestions_;
    QTimer debounce_;
    QString lastSearched_;
    int request_ = 0;
    bool loading_ = false;
};

}  // namespace hm
