#pragma once

#include <QFrame>
#include <functional>

class QCheckBox;
class QLabel;

namespace hm {

class AppFormField;
class InvoiceEditorModel;

// One line of the invoice editor: a table row at 720 wide and more, a card below that. It writes straight
// into the editor's model and reports each change of a figure.
class InvoiceLineRow : public QFrame {
public:
    struct Setup {
        int index = 0;
        bool canRemove = false;
        bool moneyShown = true;
        bool wide = true;
        std::function<void()> onChanged;
        std::function<void()> onRemove;
    };
    InvoiceLineRow(InvoiceEditorModel& model, Setup setup, QWidget* parent = nullptr);

    AppFormField* descriptionField() const { return description_; }
    AppFormField* quantityField() const { return quantity_; }
    AppFormField* priceField() const { return price_; }
    QCheckBox* taxableBox() const { return taxable_; }
    // Shows the line's field messages; true when it has none.
    bool validate();
    void refreshTotal();

    // The column header of the wide form.
    static QWidget* header(bool moneyShown, QWidget* parent);
    static bool isWide(int width) { return width >= 720; }

private:
    InvoiceEditorModel& model_;
    Setup setup_;
    AppFormField* description_ = nullptr;
    AppFormField* quantity_ = nullptr;
    AppFormField* price_ = nullptr;
    QCheckBox* taxable_ = nullptr;
    QLabel* total_ = nullptr;
};

}  // namespace hm
