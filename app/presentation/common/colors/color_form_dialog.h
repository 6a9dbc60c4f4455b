#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

#include "data/models/company_color.h"

class QLineEdit;

namespace hm {

// Names a colour and its code before it is saved to the company's list.
class ColorFormDialog : public QDialog {
public:
    ColorFormDialog(const QString& title, const QString& label, const QString& hex, QWidget* parent);

    QLineEdit* labelField() const { return label_; }
    QLineEdit* hexField() const { return hex_; }
    QColor previewColor() const { return preview_; }
    // Accepts the form when the name is not empty and the code has at least six characters.
    bool tryConfirm();
    const std::optional<CompanyColor>& result() const { return result_; }

    static QCoro::Task<std::optional<CompanyColor>> ask(QWidget* context, QString title, QString label,
                                                        QString hex);

private:
    QLineEdit* label_;
    QLineEdit* hex_;
    QWidget* previewBar_;
    QColor preview_;
    std::optional<CompanyColor> result_;
};

// Picks which saved colour takes the place of a removed one in the portal settings.
QCoro::Task<std::optional<CompanyColor>> pickReplacementColor(QWidget* context,
                                                              QList<CompanyColor> candidates);

}  // namespace hm
