#include "presentation/common/selectors/address_autocomplete_field.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "data/models/scheduling/route_stop.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

AddressAutocompleteField::AddressAutocompleteField(AddressAutocompleteOptions options, AddressLookup lookup,
                                                   QWidget* parent)
    : FieldFrame(parent), options_(std::move(options)), lookup_(std::move(lookup)) {
    const AppLocalizations& texts = uiTexts();
    setLabel(options_.label.value_or(texts.supplierAddress()));
    const HmColors& colors = hmColors(this);
    line_ = new QLineEdit;
    line_->setObjectName(QStringLiteral("AddressInput"));
    line_->setPlaceholderText(options_.hint.value_or(texts.startTypingAddress()));
    line_->addAction(
        glyphIcon(options_.prefixIcon ? options_.prefixIcon : Glyph::locationOn, 20, colors[u"muted"]),
        QLineEdit::LeadingPosition);
    auto* end = new QHBoxLayout(line_);
    end->setContentsMargins(0, 0, 8, 0);
    end->addStretch(1);
    loader_ = new AppLoader(20, {}, {}, line_);
    loader_->hide();
    end->addWidget(loader_);
    clear_ = new QToolButton(line_);
    clear_->setObjectName(QStringLiteral("AddressClear"));
    clear_->setIcon(glyphIcon(Glyph::close, 18, colors[u"muted"]));
    clear_->setFocusPolicy(Qt::NoFocus);
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    clear_->hide();
    end->addWidget(clear_);
    line_->setTextMargins(0, 0, 28, 0);
    connect(clear_, &QToolButton::clicked, this, &AddressAutocompleteField::clear);
    // Only the user's typing searches; text written by the field or its owner never does, so there is
    // no mark that could swallow the next keystroke after a pick.
    connect(line_, &QLineEdit::textEdited, this, &AddressAutocompleteField::onTextEdited);
    connect(line_, &QLineEdit::textChanged, this,
            [this](const QString& text) { clear_->setVisible(!loading_ && !text.isEmpty()); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old != line_) return;
        QTimer::singleShot(200, this, [this] {
            if (!line_->hasFocus()) removeList();
        });
    });
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, [this] {
        if (line_->hasFocus()) fetchSuggestions(line_->text().trimmed());
    });
    setBox(line_);
}

AddressAutocompleteField::~AddressAutocompleteField() {
    removeList();
}

QString AddressAutocompleteField::text() const {
    return line_->text();
}
bool AddressAutocompleteField::listShown() const {
    return !list_.isNull() && list_->isVisible();
}

bool AddressAutocompleteField::validate() {
    const std::optional<QString> message =
        options_.validator ? options_.validator(line_->text()) : std::nullopt;
    setErrorText(message.value_or(QString()));
    return !message;
}

void AddressAutocompleteField::onTextEdited() {
    const QString query = line_->text().trimmed();
    debounce_.stop();
    ++request_;  // the request in flight no longer counts
    if (query.size() >= 3) {
        if (query != lastSearched_) debounce_.start();
        if (loading_) setLoading(false);
        return;
    }
    removeList();
    suggestions_.clear();
    setLoading(false);
}

void AddressAutocompleteField::fetchSuggestions(const QString& query) {
    if (!lookup_.suggestions) return;
    const int request = ++request_;
    setLoading(true);
    QPointer<AddressAutocompleteField> self(this);
    auto failed = [self, request, query](const QString& error) {
        if (!self || request != self->request_) return;
        self->removeList();
        debugPrint(error.isEmpty() ? QStringLiteral("Address autocomplete timed out for: ") + query
                                   : QStringLiteral("Address autocomplete error: ") + error);
        self->setLoading(false);
        ++self->request_;
    };
    QTimer::singleShot(kSuggestionsTimeoutMs, this, [failed] { failed(QString()); });
    lookup_.suggestions(
        query,
        [self, request, query](QList<AddressSuggestion> found) {
            if (!self || request != self->request_) return;
            self->lastSearched_ = query;
            self->suggestions_ = std::move(found);
            if (!self->suggestions_.isEmpty() && self->line_->hasFocus()) {
                self->showList();
            } else {
                self->removeList();
            }
            self->setLoading(false);
            ++self->request_;
        },
        failed);
}

void AddressAutocompleteField::showList() {
    removeList();
    QWidget* window = line_->window();
    auto* list = new QFrame(window);
    list->setObjectName(QStringLiteral("AddressSuggestions"));
    const HmColors& colors = hmColors(this);
    list->setStyleSheet(
        QStringLiteral("#AddressSuggestions { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"]))
            .arg(qRound(scaledRadius(this, 12))));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    rows_.clear();
    for (const AddressSuggestion& suggestion : suggestions_) {
        auto* row = new TappableRow(false, list);
        row->setObjectName(QStringLiteral("AddressSuggestionRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 6, 12, 6);
        auto* pin = new QLabel(row);
        pin->setPixmap(glyphPixmap(Glyph::locationOn, 20, colors[u"muted"]));
        layout->addWidget(pin);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* main = new QLabel(suggestion.mainText, row);
        main->setTextFormat(Qt::PlainText);
        styleLabel(main, TextRole::bodyMedium, colors[u"ink"], 500);
        auto* secondary = new QLabel(suggestion.secondaryText, row);
        secondary->setTextFormat(Qt::PlainText);
        secondary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        styleLabel(secondary, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(main);
        texts->addWidget(secondary);
        layout->addLayout(texts, 1);
        connect(row, &TappableRow::clicked, this, [this, suggestion] { selectSuggestion(suggestion); });
        column->addWidget(row);
        rows_ << row;
    }
    const QPoint at = line_->mapTo(window, QPoint(0, line_->height() + 4));
    const int maxHeight = window->height() * 35 / 100;
    list->setGeometry(at.x(), at.y(), line_->width(),
                      std::min(list->sizeHint().height(), std::max(maxHeight, 60)));
    list->show();
    list->raise();
    list_ = list;
}

void AddressAutocompleteField::removeList() {
    if (list_) {
        list_->hide();
        list_->deleteLater();
    }
    list_ = nullptr;
    rows_.clear();
}

void AddressAutocompleteField::setLoading(bool loading) {
    loading_ = loading;
    loader_->setVisible(loading);
    clear_->setVisible(!loading && !line_->text().isEmpty());
}

void AddressAutocompleteField::writeOwnText(const QString& text) {
    debounce_.stop();
    line_->setText(text);
}

void AddressAutocompleteField::clear() {
    writeOwnText(QString());
    removeList();
    suggestions_.clear();
}

void AddressAutocompleteField::selectSuggestion(const AddressSuggestion& suggestion) {
    removeList();
    suggestions_.clear();
    setLoading(true);
    if (!lookup_.placeDetails) {
        writeOwnText(suggestion.description);
        return setLoading(false);
    }
    const int request = ++request_;
    QPointer<AddressAutocompleteField> self(this);
    auto failed = [self, request, suggestion](const QString& error) {
        if (!self || request != self->request_) return;
        ++self->request_;
        debugPrint(error.isEmpty()
                       ? QStringLiteral("Address place details timed out for: ") + suggestion.placeId
                       : QStringLiteral("Address place details error: ") + error);
        self->writeOwnText(suggestion.description);
        self->setLoading(false);
    };
    QTimer::singleShot(kDetailsTimeoutMs, this, [failed] { failed(QString()); });
    lookup_.placeDetails(
        suggestion.placeId,
        [self, request, suggestion, failed](std::optional<AddressDetails> details) {
            if (!self || request != self->request_) return;
            if (!details) {
                ++self->request_;
                self->writeOwnText(suggestion.description);
                return self->setLoading(false);
            }
            try {
                AddressDetails full = self->lookup_.enrichWithPostalCode
                                          ? self->lookup_.enrichWithPostalCode(*details)
                                          : *details;
                full.street = streetKeepingSuggestionNumber(full.street, suggestion.mainText);
                if (self->options_.onAddressSelected) {
                    self->options_.onAddressSelected(full);
                } else {
                    self->writeOwnText(full.formattedAddress.value_or(suggestion.description));
                }
            } catch (const std::exception& error) {
                return failed(QString::fromUtf8(error.what()));
            }
            if (!self) return;
            ++self->request_;
            self->setLoading(false);
        },
        failed);
}

}  // namespace hm
