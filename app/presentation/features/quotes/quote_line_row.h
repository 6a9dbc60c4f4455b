#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;

namespace hm {

class AppFormField;
class QuoteFormModel;

// One line of the quote editor as a card: type header, description, quantity, unit, unit price and the
// amount before the line discount, and, while company taxes are on, its tax category, taxable switch and
// rate badge. It writes straight into the editor's model and reports each change.
class QuoteLineRow : public QFrame {
public:
    struct Setup {
        int index = 0;
        bool canRemove = false;
        bool moneyShown = true;
        bool narrow = false;
        bool compact = false;  // under 420 for the figures: quantity and unit, then price, then total
        QStringList areas;
        std::function<void(std::optional<QString>)> onAreaChanged;
        std::function<void()> onChanged;  // a figure changed: refresh the totals
        std::function<void()> onRebuild;  // the line's shape changed: rebuild the list
        std::function<void()> onRemove;
        bool catalogShown = false;
        std::function<void()> onPickCatalog;  // "Choose from catalog"
    };
    QuoteLineRow(QuoteFormModel& model, Setup setup, QWidget* parent = nullptr);

    AppFormField* descriptionField() const { return description_; }
    AppFormField* quantityField() const { return quantity_; }
    AppFormField* unitPriceField() const { return unitPrice_; }
    // Shows the line's field errors of the last save attempt; true when it has none.
    bool validate();
    void refreshFigures();

private:
    QWidget* buildHeader();
    QWidget* buildFigures();
    QWidget* buildTaxRow();
    QWidget* buildAreaField();

    QuoteFormModel& model_;
    Setup setup_;
    AppFormField* description_ = nullptr;
    AppFormField* quantity_ = nullptr;
    AppFormField* unitPrice_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* badge_ = nullptr;
};

}  // namespace hm
