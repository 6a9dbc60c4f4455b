#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

namespace hm {

class AppFormField;

// What a name prompt of the quote editor says and allows.
struct QuoteNamePromptTexts {
    QString title;
    QString label;
    QString hint;            // a line under the title; none when empty
    int maxLength = 0;       // 0: no limit
    bool sentences = false;  // sentence capitalisation rather than words
};

// Asks for the name of a quote area: "New Area" when creating, "Rename" with the old name filled in. The
// same prompt names a quote template.
class QuoteAreaNameDialog : public QDialog {
public:
    explicit QuoteAreaNameDialog(const QString& initial, QWidget* parent = nullptr);
    QuoteAreaNameDialog(const QuoteNamePromptTexts& texts, const QString& initial, QWidget* parent = nullptr);

    AppFormField* field() const { return field_; }
    std::optional<QString> answer() const { return answer_; }
    void submit();

private:
    AppFormField* field_;
    std::optional<QString> answer_;
};

// The trimmed name, or none when the dialog was cancelled or the name is blank.
QCoro::Task<std::optional<QString>> askQuoteAreaName(QWidget* context, QString initial);
// The trimmed name of a template to save the quote's lines under, or none.
QCoro::Task<std::optional<QString>> askQuoteTemplateName(QWidget* context);

}  // namespace hm
