#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/dropdown_overlay.h"
#include "presentation/common/forms/dropdown_placement.h"
#include "presentation/common/forms/dropdown_row.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/password_form_field.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QString helperLine(QWidget* field) {
    return test::findByName<QLabel>(field, QStringLiteral("FieldHelper"))->text();
}

TEST(AppFormField, NamePresetRequiresNonBlankTextWithoutTrimmingIt) {
    std::unique_ptr<AppFormField> field(
        AppFormField::name(QStringLiteral("Name"), [] { return QStringLiteral("Required field"); }));
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"  Ana  ", true}, Case{"Ana", true}}) {
        field->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(field->validate(), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(field->errorText(), c.valid ? QString() : QStringLiteral("Required field"));
    }
    field->setText(QStringLiteral("  Ana  "));
    EXPECT_EQ(field->text(), QStringLiteral("  Ana  "));
}

TEST(AppFormField, ValidatesOnlyWhenTheFormAsks) {
    AppFormFieldOptions options;
    options.validator = [](const QString& text) -> std::optional<QString> {
        if (text.contains(u'@')) return std::nullopt;
        return QStringLiteral("Invalid email");
    };
    options.helperText = QStringLiteral("Work address");
    AppFormField field(options);
    field.show();
    test::typeText(field.lineEdit(), QStringLiteral("ana"));
    EXPECT_EQ(helperLine(&field), QStringLiteral("Work address"));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(helperLine(&field), QStringLiteral("Invalid email"));
    test::typeText(field.lineEdit(), QStringLiteral("ana@x.com"));
    EXPECT_TRUE(field.validate());
    EXPECT_EQ(helperLine(&field), QStringLiteral("Work address"));
}

TEST(AppFormField, ObscuredTextIsAlwaysOneLine) {
    AppFormFieldOptions options;
    options.obscureText = true;
    options.maxLines = 4;
    AppFormField field(options);
    EXPECT_EQ(field.effectiveMaxLines(), 1);
    ASSERT_NE(field.lineEdit(), nullptr);
    EXPECT_EQ(field.textEdit(), nullptr);
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Password);
    std::unique_ptr<AppFormField> notes(AppFormField::multiline(QStringLiteral("Notes")));
    EXPECT_NE(notes->textEdit(), nullptr);
}

TEST(AppFormField, EmailPresetLabelAndKeyboardAction) {
    for (const char* language : {"en", "pt", "es"}) {
        AppLocalizations::setCurrentLocale(LocaleId{QString::fromLatin1(language), QString()});
        std::unique_ptr<AppFormField> field(AppFormField::email({}));
        EXPECT_EQ(field->labelText(), QStringLiteral("Email")) << language;
    }
    AppLocalizations::clearCurrent();
    // Without an explicit action, enter moves on to the next input; with one, that action is kept.
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    AppFormField* email = AppFormField::email({}, &form);
    AppFormField* done = AppFormField::email({}, &form, {}, {}, TextInputAction::done);
    auto* next = new QLineEdit(&form);
    column->addWidget(email);
    column->addWidget(done);
    column->addWidget(next);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(email->options().textInputAction, TextInputAction::next);
    EXPECT_EQ(done->options().textInputAction, TextInputAction::done);
    email->lineEdit()->setFocus();
    QTest::keyClick(email->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(done->lineEdit()->hasFocus());
    QTest::keyClick(done->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(done->lineEdit()->hasFocus());
}

TEST(PasswordFormField, ToggleShowsTheTextAndSurvivesRebuilds) {
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    QString submitted;
    auto* field =
        new PasswordFormField(QStringLiteral("Password"), {}, [&](const QString& t) { submitted = t; });
    column->addWidget(field);
    form.show();
    EXPECT_TRUE(field->obscured());
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    ASSERT_TRUE(test::click(field->toggleButton()));
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Normal);
    // The surrounding form lays itself out again: the choice stays.
    column->addWidget(new QLabel(QStringLiteral("Forgot password?")));
    form.adjustSize();
    EXPECT_FALSE(field->obscured());
    test::typeText(field->lineEdit(), QStringLiteral("s3cret"));
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(submitted, QStringLiteral("s3cret"));
}

TEST(DropdownPlacement, SearchBoxHeightsAndDirection) {
    struct Case {
        int items, fieldTop, overlayHeight;
        bool search;
        int wanted;
        bool up;
        int maxHeight;
    };
    const Case cases[] = {
        {5, 100, 900, false, 240, false, 240},
        {6, 100, 900, true, 348, false, 348},
        {20, 100, 900, true, 400, false, 400},
        {20, 700, 800, true, 400, true, 400},  // near the bottom: opens upwards
        {3, 10, 100, false, 144, false, 60},   // short on both sides: never below 60
        {0, 100, 900, false, 0, false, 60},
    };
    for (const Case& c : cases) {
        const DropdownPlacement p = DropdownPlacement::compute(c.items, c.fieldTop, 48, c.overlayHeight);
        EXPECT_EQ(p.showsSearch, c.search) << c.items;
        EXPECT_EQ(p.wantedHeight, c.wanted) << c.items;
        EXPECT_EQ(p.openUpwards, c.up) << c.items << " at " << c.fieldTop;
        EXPECT_EQ(p.maxHeight, c.maxHeight) << c.items << " at " << c.fieldTop;
    }
}

QList<DropdownItem> statusItems() {
    QList<DropdownItem> items;
    const char* names[] = {"Draft", "Sent", "Approved", "Rejected", "Expired", "Converted", "Árvore"};
    for (const char* name : names)
        items << DropdownItem{
            QString::fromUtf8(name).toLower(), QString::fromUtf8(name), std::nullopt, {}, false};
    items[1].dot = QColor(Qt::blue);
    return items;
}

TEST(AppDropdownField, SearchMatchesTextOrValueAnywhereWithoutFoldingAccents) {
    const QList<DropdownItem> items = statusItems();
    auto texts = [](const QList<DropdownItem>& kept) {
        QStringList out;
        for (const DropdownItem& item : kept) out << item.text;
        return out;
    };
    EXPECT_EQ(texts(DropdownOverlay::filter(items, QStringLiteral("te"))),
              (QStringList{"Rejected", "Converted"}));
    EXPECT_EQ(texts(DropdownOverlay::filter(items, QStringLiteral("SEN"))), (QStringList{"Sent"}));
    EXPECT_EQ(texts(DropdownOverlay::filter(items, QStringLiteral("arv"))), QStringList());
    EXPECT_EQ(texts(DropdownOverlay::filter(items, QString())).size(), items.size());
    QList<DropdownItem> byValue{
        {QStringLiteral("facility_manager"), QStringLiteral("Manager"), std::nullopt, {}, false}};
    EXPECT_EQ(texts(DropdownOverlay::filter(byValue, QStringLiteral("facility"))), (QStringList{"Manager"}));
}

TEST(AppDropdownField, OpensPicksAndValidatesTheCallersValue) {
    QWidget window;
    window.resize(480, 700);
    auto* column = new QVBoxLayout(&window);
    QVariant chosen;
    AppDropdownFieldOptions options;
    options.label = QStringLiteral("Status");
    options.hint = QStringLiteral("Choose a status");
    options.items = statusItems();
    options.validator = [](const QVariant& v) -> std::optional<QString> {
        if (v.isNull()) return QStringLiteral("Pick one");
        return std::nullopt;
    };
    AppDropdownField* field = nullptr;
    options.onChanged = [&](const QVariant& v) {
        chosen = v;
        field->setValue(v);
    };
    field = new AppDropdownField(options, &window);
    column->addWidget(field);
    column->addStretch(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* box = test::findByName<InputBox>(field, QStringLiteral("InputBox"));
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Choose a status"));
    EXPECT_FALSE(field->validate());

    ASSERT_TRUE(test::click(box));
    ASSERT_TRUE(field->isOpen());
    DropdownOverlay* overlay = field->overlay();
    ASSERT_NE(overlay->searchBox(), nullptr);  // seven items
    test::typeText(overlay->searchBox(), QStringLiteral("te"));
    ASSERT_EQ(overlay->rows().size(), 2);
    ASSERT_TRUE(test::click(overlay->rows()[0]));
    EXPECT_FALSE(field->isOpen());
    EXPECT_EQ(chosen, QVariant(QStringLiteral("rejected")));
    EXPECT_EQ(field->displayText(), QStringLiteral("Rejected"));
    EXPECT_TRUE(field->validate());

    // The chosen row is marked when the list opens again; a click outside closes it without a change.
    ASSERT_TRUE(test::click(box));
    int marked = 0;
    for (QWidget* row : field->overlay()->rows()) marked += static_cast<DropdownRow*>(row)->isSelectedRow();
    EXPECT_EQ(marked, 1);
    QTest::mouseClick(field->overlay(), Qt::LeftButton, {}, QPoint(470, 690));
    EXPECT_FALSE(field->isOpen());
    EXPECT_EQ(chosen, QVariant(QStringLiteral("rejected")));
}

TEST(AppDropdownField, WithoutOnChangedItIsDisabledAndAValueOutsideTheItemsShowsTheHint) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    AppDropdownFieldOptions options;
    options.items = statusItems().mid(0, 3);
    options.value = QStringLiteral("gone");
    options.hint = QStringLiteral("Choose");
    auto* field = new AppDropdownField(options, &window);
    column->addWidget(field);
    window.show();
    auto* box = test::findByName<InputBox>(field, QStringLiteral("InputBox"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Choose"));
    field->showPopup();
    EXPECT_FALSE(field->isOpen());
}

}  // namespace
}  // namespace hm
