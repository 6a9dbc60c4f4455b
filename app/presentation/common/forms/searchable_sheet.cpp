#include "presentation/common/forms/searchable_sheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "core/errors/app_exception_kinds.h"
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
namespace {

QToolButton* iconButton(char16_t glyph, const QColor& color, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(glyphIcon(glyph, 22, color));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 6px; }"));
    return button;
}

QWidget* centred(QWidget* content) {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->addStretch(1);
    column->addWidget(content, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return holder;
}

}  // namespace

QList<std::pair<QString, QList<SearchEntry>>> SearchableSheet::groupEntries(const QList<SearchEntry>& entries,
                                                                            bool sortGroups) {
    QList<std::pair<QString, QList<SearchEntry>>> groups;
    for (const SearchEntry& entry : entries) {
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == entry.group; });
        if (it == groups.end()) {
            groups.append({entry.group, {entry}});
        } else {
            it->second.append(entry);
        }
    }
    if (sortGroups)
        std::stable_sort(groups.begin(), groups.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    return groups;
}

SearchableSheet::SearchableSheet(SearchableSheetOptions options, QWidget* window)
    : QDialog(window, Qt::FramelessWindowHint | Qt::Dialog), options_(std::move(options)) {
    setObjectName(QStringLiteral("SearchableSheet"));
    setModal(true);
    const HmColors& colors = hmColors(this);
    setStyleSheet(QStringLiteral("#SearchableSheet { background: %1; border: 1px solid %2; }")
                      .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"])));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(0);
    auto* handle = new QFrame(this);
    handle->setFixedSize(36, 4);
    handle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 2px;").arg(AppColors::css(colors[u"line"])));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(options_.title, this);
    title->setObjectName(QStringLiteral("SheetTitle"));
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::titleLarge);
    header->addWidget(title, 1);
    const AppLocalizations& texts = uiTexts();
    const QString createText = options_.createLabel.value_or(texts.createNew());
    const char16_t createGlyph = options_.createIcon.value_or(Glyph::add);
    if (canCreate()) {
        addButton_ = iconButton(createGlyph, colors[u"ink"], createText, this);
        addButton_->setObjectName(QStringLiteral("SheetAdd"));
        connect(addButton_, &QToolButton::clicked, this, &SearchableSheet::createNew);
        header->addWidget(addButton_);
    }
    auto* close = iconButton(Glyph::close, colors[u"ink"], texts.close(), this);
    close->setObjectName(QStringLiteral("SheetClose"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    column->addLayout(header);
    column->addSpacing(8);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("SheetSearch"));
    search_->setPlaceholderText(options_.searchHint);
    search_->addAction(glyphIcon(Glyph::search, 20, colors[u"muted"]), QLineEdit::LeadingPosition);
    searchClear_ = iconButton(Glyph::close, colors[u"muted"], texts.clear(), search_);
    searchClear_->hide();
    auto* searchRow = new QHBoxLayout(search_);
    searchRow->setContentsMargins(0, 0, 4, 0);
    searchRow->addStretch(1);
    searchRow->addWidget(searchClear_);
    connect(searchClear_, &QToolButton::clicked, this, &SearchableSheet::clearQuery);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchClear_->setVisible(!text.isEmpty());
        debounce_.start();
    });
    column->addWidget(search_);
    column->addSpacing(8);
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, [this] {
        query_ = search_->text().trimmed();
        runQuery();
    });

    if (options_.allowClear && options_.hasChoice) {
        auto* row = new TappableRow(false, this);
        row->setObjectName(QStringLiteral("SheetClearRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 10, 12, 10);
        auto* icon = new QLabel(row);
        icon->setPixmap(glyphPixmap(Glyph::close, 20, colors[u"danger"]));
        layout->addWidget(icon);
        auto* label = new QLabel(options_.clearLabel.value_or(texts.clearSelection()), row);
        label->setTextFormat(Qt::PlainText);
        styleLabel(label, TextRole::bodyLarge, colors[u"danger"]);
        layout->addWidget(label, 1);
        connect(row, &TappableRow::clicked, this, [this] {
            if (options_.onSelected) options_.onSelected(std::any());
        });
        clearRow_ = row;
        column->addWidget(row);
    }
    bodyHolder_ = new QVBoxLayout;
    bodyHolder_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bodyHolder_, 1);
    place();
    search_->setFocus();
    runQuery();
}

void SearchableSheet::place() {
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window) {
        resize(560, 520);
        return;
    }
    const QRect area = window->geometry();
    const int width = std::min(area.width(), 640);
    const int height = std::max(area.height() * 70 / 100, std::min(area.height(), 360));
    setGeometry(area.x() + (area.width() - width) / 2, area.y() + area.height() - height, width, height);
}

void SearchableSheet::clearQuery() {
    search_->blockSignals(true);
    search_->clear();
    search_->blockSignals(false);
    searchClear_->hide();
    debounce_.stop();
    query_.clear();
    runQuery();
}

void SearchableSheet::createNew() {
    if (options_.onCreateWithQuery) {
        options_.onCreateWithQuery(query_);
    } else if (options_.onCreate) {
        options_.onCreate();
    }
}

void SearchableSheet::runQuery() {
    if (!options_.loadItems) return showState(SearchState::data({}));
    const int generation = ++generation_;
    QPointer<SearchableSheet> self(this);
    options_.loadItems(query_, [self, generation](SearchState state) {
        // A late answer for an older query, or for a closed sheet, changes nothing.
        if (!self || generation != self->generation_) return;
        self->showState(state);
    });
}

void SearchableSheet::showState(const SearchState& state) {
    state.when(
        [this](const QList<SearchEntry>& entries) {
            if (entries.isEmpty()) return setBody(buildEmpty(), QStringLiteral("empty"));
            setBody(buildItems(entries), QStringLiteral("items"));
        },
        [this](std::exception_ptr error) { setBody(buildError(error), QStringLiteral("error")); },
        [this] { setBody(centred(new AppLoader(40)), QStringLiteral("loading")); });
}

void SearchableSheet::setBody(QWidget* body, const QString& kind) {
    if (body_) {
        bodyHolder_->removeWidget(body_);
        body_->deleteLater();
    }
    body_ = body;
    bodyKind_ = kind;
    bodyHolder_->addWidget(body);
}

QWidget* SearchableSheet::buildError(std::exception_ptr error) {
    groupHeaders_.clear();
    itemRows_.clear();
    createRow_ = nullptr;
    bool permission = false;
    try {
        if (error) std::rethrow_exception(error);
    } catch (const PermissionDeniedException&) {
        permission = true;
    } catch (...) {
    }
    const HmColors& colors = hmColors(this);
    const AppLocalizations& texts = uiTexts();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    auto* icon = new QLabel(box);
    icon->setPixmap(
        glyphPixmap(permission ? Glyph::lockOutline : Glyph::errorOutline, 48, colors[u"danger"]));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* message = new QLabel(permission ? texts.permissionDeniedDropdown()
                                          : options_.errorMessage.value_or(texts.errorLoadingData()),
                               box);
    message->setObjectName(QStringLiteral("SheetMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    styleLabel(message, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(message);
    return centred(box);
}

QWidget* SearchableSheet::buildEmpty() {
    groupHeaders_.clear();
    itemRows_.clear();
    createRow_ = nullptr;
    const HmColors& colors = hmColors(this);
    const AppLocalizations& texts = uiTexts();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setSpacing(12);
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(Glyph::searchOff, 48, colors[u"muted"]));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* message = new QLabel(query_.isEmpty() ? options_.emptyMessage : texts.noResultsFound(), box);
    message->setObjectName(QStringLiteral("SheetMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignCenter);
    styleLabel(message, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(message);
    if (canCreate()) {
        auto* button =
            new QPushButton(glyphIcon(options_.createIcon.value_or(Glyph::add), 18, colors[u"on-primary"]),
                            options_.createLabel.value_or(texts.createNew()), box);
        button->setObjectName(QStringLiteral("SheetEmptyCreate"));
        button->setProperty("hmFilled", true);
        connect(button, &QPushButton::clicked, this, &SearchableSheet::createNew);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    return centred(box);
}

QWidget* SearchableSheet::buildRow(const SearchEntry& entry) {
    const bool selected = options_.isSelected && options_.isSelected(entry.value);
    auto* row = new TappableRow(selected);
    row->setObjectName(QStringLiteral("SheetItemRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(10);
    if (selected) {
        auto* check = new QLabel(row);
        check->setPixmap(glyphPixmap(Glyph::check, 20, hmColors(this)[u"signal"]));
        layout->addWidget(check);
    }
    if (entry.view) {
        QWidget* view = entry.view(row);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(view, 1);
    }
    connect(row, &TappableRow::clicked, this, [this, entry, selected] {
        if (!options_.onSelected) return;
        options_.onSelected(selected && options_.allowClear ? std::any() : entry.value);
    });
    itemRows_ << row;
    return row;
}

QWidget* SearchableSheet::buildCreateRow() {
    const HmColors& colors = hmColors(this);
    const AppLocalizations& texts = uiTexts();
    auto* row = new TappableRow(false);
    row->setObjectName(QStringLiteral("SheetCreateRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(12);
    auto* square = new QLabel(row);
    square->setFixedSize(40, 40);
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(glyphPixmap(options_.createIcon.value_or(Glyph::add), 22, colors[u"signal"]));
    square->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                              .arg(AppColors::css(colors[u"signal-soft"]))
                              .arg(qRound(scaledRadius(this, 8))));
    layout->addWidget(square);
    auto* texts2 = new QVBoxLayout;
    auto* title = new QLabel(options_.createLabel.value_or(texts.createNew()), row);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyLarge, colors[u"signal"], 600);
    auto* subtitle = new QLabel(QStringLiteral("\"%1\"").arg(query_), row);
    subtitle->setObjectName(QStringLiteral("SheetCreateQuery"));
    subtitle->setTextFormat(Qt::PlainText);
    styleLabel(subtitle, TextRole::bodySmall, colors[u"muted"]);
    texts2->addWidget(title);
    texts2->addWidget(subtitle);
    layout->addLayout(texts2, 1);
    connect(row, &TappableRow::clicked, this, &SearchableSheet::createNew);
    return row;
}

QWidget* SearchableSheet::buildItems(const QList<SearchEntry>& entries) {
    groupHeaders_.clear();
    itemRows_.clear();
    createRow_ = nullptr;
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (options_.grouped) {
        for (const auto& [name, members] : groupEntries(entries, options_.sortGroups)) {
            auto* header = new QLabel(name, list);
            header->setObjectName(QStringLiteral("SheetGroupHeader"));
            header->setTextFormat(Qt::PlainText);
            header->setContentsMargins(12, 12, 12, 4);
            styleLabel(header, TextRole::titleSmall, hmColors(this)[u"signal"], 600);
            column->addWidget(header);
            groupHeaders_ << name;
            for (const SearchEntry& entry : members) column->addWidget(buildRow(entry));
        }
    } else {
        for (const SearchEntry& entry : entries) column->addWidget(buildRow(entry));
        if (options_.onCreateWithQuery && !query_.isEmpty()) {
            createRow_ = buildCreateRow();
            column->addWidget(createRow_);
        }
    }
    column->addStretch(1);
    scroll->setWidget(list);
    return scroll;
}

}  // namespace hm
