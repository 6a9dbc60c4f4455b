#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/forms/search_entry.h"
#include "presentation/common/selectors/client_selector_source.h"

class QToolButton;

namespace hm {

class SearchableDropdownField;

struct ClientSelectorOptions {
    std::optional<QString> selectedClientId;
    std::optional<QString> selectedClientName;
    std::optional<QString> selectedAccountId;
    std::optional<QString> selectedAccountName;
    std::function<void(const std::optional<ClientChoice>&)> onChanged;
    std::function<void(const AccountChoice&)> onAccountSelected;
    std::function<void()> onCreateNew;  // also shows the create button beside the field
    std::function<void(const QString&)> onCreateWithName;
    bool isRequired = false;
    bool enabled = true;
    std::optional<QString> label;
    QString helperText;
    bool includeAccounts = false;
};

// The field with which a job or document names its customer: searches clients (and, when asked, the
// company's accounts first) in the search sheet and shows the chosen party's name, loading it when the
// caller knows only the id.
class ClientSelectorField : public QWidget {
    Q_OBJECT
public:
    ClientSelectorField(ClientSelectorOptions options, ClientSelectorSource source,
                        QWidget* parent = nullptr);

    // The caller's new choice (ids and names), as after a rebuild.
    void setSelection(std::optional<QString> clientId, std::optional<QString> clientName,
                      std::optional<QString> accountId = std::nullopt,
                      std::optional<QString> accountName = std::nullopt);
    void openPicker();
    bool validate();

    std::optional<QString> displayName() const { return shownName_; }
    SearchableDropdownField* picker() const { return picker_; }
    QToolButton* createButton() const { return createButton_; }

private:
    void resolveDisplayName();
    void loadItems(const QString& query, std::function<void(SearchState)> publish);
    void choose(const std::any& value);

    ClientSelectorOptions options_;
    ClientSelectorSource source_;
    SearchableDropdownField* picker_;
    QToolButton* createButton_ = nullptr;
    std::optional<QString> heldName_;
    std::optional<QString> shownName_;
    QString loadingClientId_;
};

}  // namespace hm
