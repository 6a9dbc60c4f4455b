#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/crm/client.h"

class QLineEdit;

namespace hm {

class WrapLayout;

struct DealerTypeSelectorOptions {
    std::optional<DealerType> selected;
    std::function<void(std::optional<DealerType>)> onChanged;
    std::optional<QString> customType;
    std::function<void(std::optional<QString>)> onCustomChanged;
};

// The business-type chips of a business client, plus the user's own type text. The form owns both
// values: the selector reports taps and typed texts, and the form sets the new values back with
// setInputs. A non-empty own text leaves every chip unselected.
class DealerTypeSelector : public QWidget {
    Q_OBJECT
public:
    explicit DealerTypeSelector(DealerTypeSelectorOptions options, QWidget* parent = nullptr);

    // New values from the form; the entry mode and the text being typed survive.
    void setInputs(std::optional<DealerType> selected, std::optional<QString> customType);
    bool isEntryMode() const { return entryMode_; }
    // The entry field (object name "customTypeEntry"); it lives as long as the selector.
    QLineEdit* entryField() const { return entry_; }

private:
    void rebuild();
    void submitCustom();
    void leaveEntryMode();
    QString label(DealerType type) const;

    DealerTypeSelectorOptions options_;
    bool entryMode_ = false;
    QLineEdit* entry_;
    QWidget* entryRow_;
    WrapLayout* wrap_;
};

}  // namespace hm
