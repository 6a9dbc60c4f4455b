#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include "data/models/crm/client.h"
#include "presentation/theme/text_styles.h"

class QGridLayout;
class QLabel;
class QToolButton;

namespace hm {

// Small pieces the client page's cards share.
QToolButton* compactIconButton(char16_t icon, const QString& tooltip, QWidget* parent = nullptr);
// A label for text from data: never read as markup.
QLabel* plainLabel(const QString& text, TextRole role, QWidget* parent = nullptr, const QColor& color = {},
                   int weight = 0);

// Rows laid out in two columns (left to right) once the width reaches `twoColumnsFrom`, else stacked.
class TwoColumnRows : public QWidget {
public:
    TwoColumnRows(QList<QWidget*> rows, int twoColumnsFrom, QWidget* parent = nullptr);
    bool isTwoColumns() const { return twoColumns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool twoColumns);

    QList<QWidget*> rows_;
    QGridLayout* grid_;
    int threshold_;
    bool twoColumns_ = false;
};

// The "name" of a user map as the backend embeds it; empty when there is none.
QString nameOfUser(const std::optional<JsonValue>& user);

// The client's kind and source as the user reads them.
QString clientKindText(const Client& client);
QString clientSourceText(const QString& source);

}  // namespace hm
