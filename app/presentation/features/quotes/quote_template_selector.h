#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/quotes/quote_template.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

class QuoteTemplatesDataSource;

// What the template selector needs besides the company's templates; the prompts have working defaults.
struct QuoteTemplateSelectorServices {
    std::shared_ptr<QuoteTemplatesDataSource> source;
    std::function<QCoro::Task<std::optional<QString>>(QWidget*)> askName;
    // True only when the user confirmed deleting the named template.
    std::function<QCoro::Task<bool>(QWidget*, QString name)> confirmDelete;
    void fillDefaults();
};

// The sheet's content: the company's saved templates ("Your templates") above the built-in starting
// points, the button that saves the quote's current lines as a template, and a delete button on each saved
// template. A tap on a template hands it to `onPicked`.
class QuoteTemplateSelector : public QWidget {
public:
    QuoteTemplateSelector(std::vector<QuoteTemplateItem> toSave, QuoteTemplateSelectorServices services,
                          std::function<void(const QuoteTemplate&)> onPicked, std::function<void()> onClose,
                          QWidget* parent = nullptr);

    using QWidget::show;
    // Completes with the picked template, or none when the sheet was closed.
    static QCoro::Task<std::optional<QuoteTemplate>> show(QWidget* context,
                                                          std::vector<QuoteTemplateItem> toSave,
                                                          QuoteTemplateSelectorServices services);

    const std::vector<QuoteTemplate>& saved() const { return saved_; }
    bool isSaving() const { return saving_; }
    QPushButton* saveButton() const { return saveButton_; }
    QCoro::Task<> load();
    QCoro::Task<> save();
    QCoro::Task<> remove(QuoteTemplate chosen);

private:
    void showTemplates();
    QWidget* tile(const QuoteTemplate& entry);

    std::vector<QuoteTemplateItem> toSave_;
    QuoteTemplateSelectorServices services_;
    std::function<void(const QuoteTemplate&)> onPicked_;
    std::function<void()> onClose_;
    std::vector<QuoteTemplate> saved_;
    bool saving_ = false;
    QPushButton* saveButton_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listColumn_ = nullptr;
};

}  // namespace hm
