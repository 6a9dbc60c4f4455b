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
//
// A quote can have hundreds of lines and a card is a few dozen widgets, so a row starts as an empty
// placeholder of the card's expected height and builds its fields when it comes into view or when
// something asks for them.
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
        std::function<void()> onChanged;  // a figure changed: refresh the totals (the row refreshes itself)
        std::function<void()> onRebuild;  // the line's shape changed: rebuild the list
        std::function<void()> onRemove;
        bool catalogShown = false;
        std::function<void()> onPickCatalog;  // "Choose from catalog"
    };
    QuoteLineRow(QuoteFormModel& model, Setup setup, QWidget* parent = nullptr);

    bool isBuilt() const { return built_; }
    // Builds the card's fields once; the placeholder height is released.
    void build();
    // The height an unbuilt row keeps, the expected height of its card.
    void setPlaceholderHeight(int height);
    // What decides the card's height apart from the page width: rows alike in it are as tall.
    QString heightKey() const { return shape_; }

    // Everything a row shows for the line at setup.index apart from its position: two lines with the same
    // look can share one row, so a rebuild keeps the rows whose line did not change.
    static QString lookOf(const QuoteFormModel& model, const Setup& setup);
    // What this row shows now, its typed texts as they stand; empty once a choice in it awaits a rebuild,
    // so it is never reused, and empty while it is unbuilt (such a row can take over any line).
    QString look() const;
    // Takes over the line at setup.index, whose look equals this row's (any line while unbuilt).
    void reuse(Setup setup);

    // The fields build the row when it is still a placeholder.
    AppFormField* descriptionField();
    AppFormField* quantityField();
    AppFormField* unitPriceField();
    // Shows the line's field errors of the last save attempt (once built); true when it has none.
    bool validate();
    void refreshFigures();

private:
    QWidget* buildHeader();
    QWidget* buildFigures();
    QWidget* buildTaxRow();
    QWidget* buildAreaField();
    // A figure of the line changed: the totals follow, then the row's own figures.
    void figuresChanged();
    // Names the row after its position and styles the card under that name.
    void showIndex();
    // The look apart from the typed texts: type, unit, tax, area and the row's setup.
    static QString shapeOf(const QuoteFormModel& model, const Setup& setup);

    QuoteFormModel& model_;
    Setup setup_;
    AppFormField* description_ = nullptr;
    AppFormField* quantity_ = nullptr;
    AppFormField* unitPrice_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* badge_ = nullptr;
    QString shape_;
    QString border_;
    bool built_ = false;
    // Set by a choice awaiting a rebuild: the row then matches no look.
    bool stale_ = false;
};

}  // namespace hm
