#include <gtest/gtest.h>

#include "support/sample_pdf.h"

#include <QApplication>
#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QUrl>

#include "core/log/debug_console.h"
#include "presentation/common/media/file_drop_zone.h"
#include "presentation/common/media/file_list_item.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/modules/pdf_pages.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QUrl writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QUrl::fromLocalFile(file.fileName());
}

TEST(FileDropZone, HandsOverAcceptedFilesInOrderUnderTheirFileNames) {
    QTemporaryDir dir;
    const QList<QUrl> urls{writeFile(dir, "a.PDF", "%PDF-a"), writeFile(dir, "archive.zip", "PK"),
                           writeFile(dir, "shot.png", "png"),
                           QUrl::fromLocalFile(dir.filePath("missing.jpg")), QUrl::fromLocalFile(dir.path())};
    QList<QList<DroppedFile>> batches;
    FileDropZone zone(new QLabel(QStringLiteral("Files")),
                      {.onFilesDropped = [&](const QList<DroppedFile>& files) { batches << files; },
                       .label = QStringLiteral("Drop calendar screenshots to import"),
                       .allowedExtensions = QSet<QString>{"jpg", "jpeg", "png", "webp", "pdf"}});
    zone.handleDrop(urls);
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0], (QList<DroppedFile>{{"a.PDF", "%PDF-a"}, {"shot.png", "png"}}));
    EXPECT_FALSE(zone.dragging());
    // Only skipped files: nothing is called.
    zone.handleDrop({urls[1], urls[3]});
    EXPECT_EQ(batches.size(), 1);
    EXPECT_EQ(zone.overlayText(), QStringLiteral("Drop calendar screenshots to import"));

    FileDropZone anyFile(new QLabel,
                         {.onFilesDropped = [&](const QList<DroppedFile>& files) { batches << files; }});
    EXPECT_EQ(anyFile.overlayText(), QStringLiteral("Drop files here"));
    anyFile.handleDrop(urls);
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[1].size(), 3);
    anyFile.setEnabledZone(false);
    anyFile.handleDrop(urls);
    EXPECT_EQ(batches.size(), 2);
    EXPECT_FALSE(anyFile.acceptDrops());
}

TEST(FileDropZone, UploadNameIsNeverALocalPath) {
    struct Case {
        const char* path;
        const char* name;
    };
    for (const Case& c : {Case{"/home/ana/Reports/plan.final.xlsx", "plan.final.xlsx"},
                          Case{"C:\\Users\\x\\Report.final.xlsx", "Report.final.xlsx"},
                          Case{"relative/dir/photo.jpg", "photo.jpg"}, Case{"notes", "notes"}}) {
        EXPECT_EQ(FileDropZone::uploadName(QString::fromLatin1(c.path)), QString::fromLatin1(c.name))
            << c.path;
    }
}

TEST(FileListItem, IconColourAndTexts) {
    struct Case {
        const char* mime;
        QRgb color;
    };
    for (const Case& c :
         {Case{"image/svg+xml", 0xFF00897B}, Case{"application/pdf", 0xFFE53935},
          Case{"video/mp4", 0xFFFB8C00},
          Case{"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", 0xFF1E88E5},
          Case{"application/msword", 0xFF1E88E5}, Case{"text/csv", 0xFF757575}, Case{"", 0xFF757575}}) {
        EXPECT_EQ(FileListItem::fileIconAndColor(QString::fromLatin1(c.mime)).color.rgba(), c.color)
            << c.mime;
    }
    FileListItem unnamed(QVariantMap{{"mime_type", "image/png"}});
    EXPECT_EQ(unnamed.title(), QStringLiteral("File"));
    EXPECT_EQ(unnamed.subtitle(), QString());
    FileListItem named(
        QVariantMap{{"original_name", "plan.pdf"}, {"filename", "x.pdf"}, {"human_size", "1.2 MB"}});
    EXPECT_EQ(named.title(), QStringLiteral("plan.pdf"));
    EXPECT_EQ(named.subtitle(), QStringLiteral("1.2 MB"));
}

QByteArray twoPagePdf() {
    return test::samplePdf({QStringLiteral("Quote Q-1042"), QStringLiteral("Terms")});
}

TEST(PdfPreviewDialog, ShowsTheDocumentAndZoomsWithinLimits) {
    PdfPreviewDialog dialog(twoPagePdf(), QStringLiteral("Q-1042.pdf"));
    dialog.resize(800, 900);
    dialog.show();
    ASSERT_NE(dialog.pages(), nullptr);
    EXPECT_TRUE(dialog.pages()->isReady());
    EXPECT_EQ(dialog.pages()->pageCount(), 2);
    ASSERT_NE(dialog.pageView(), nullptr);
    EXPECT_TRUE(dialog.pageView()->isVisibleTo(&dialog));
    const int built = dialog.rebuildCount();
    dialog.resetZoom();
    EXPECT_EQ(dialog.rebuildCount(), built) << "reset at 1.0 rebuilds nothing";
    for (int i = 0; i < 6; ++i) dialog.zoomOut();
    EXPECT_DOUBLE_EQ(dialog.zoom(), 0.5);
    EXPECT_EQ(dialog.rebuildCount(), built + 2);
    for (int i = 0; i < 14; ++i) dialog.zoomIn();
    EXPECT_DOUBLE_EQ(dialog.zoom(), 4.0);
    EXPECT_EQ(dialog.rebuildCount(), built + 2 + 14);
}

TEST(PdfPreviewDialog, LayoutFollowsWidthAndZoom) {
    struct Case {
        int width;
        double zoom;
        int content, pageMax, side;
        bool scrolls;
    };
    for (const Case& c : {Case{800, 2.0, 1616, 1600, 0, true}, Case{800, 0.5, 800, 400, 8, false},
                          Case{800, 1.0, 800, 800, 8, false}, Case{0, 2.0, 0, 0, 0, false}}) {
        const PdfPreviewLayout l = PdfPreviewLayout::compute(c.width, c.zoom);
        EXPECT_EQ(l.contentWidth, c.content) << c.width << "@" << c.zoom;
        EXPECT_EQ(l.pageMaxWidth, c.pageMax) << c.width << "@" << c.zoom;
        EXPECT_EQ(l.sideMargin, c.side) << c.width << "@" << c.zoom;
        EXPECT_EQ(l.scrollsHorizontally, c.scrolls) << c.width << "@" << c.zoom;
    }
}

TEST(PdfPreviewDialog, PrintFailureIsLoggedAndLeavesTheDialog) {
    QStringList lines;
    const DebugConsole::Sink previous = DebugConsole::setSink([&](const QString& line) { lines << line; });
    QStringList printed;
    PdfPreviewDialog::Handlers handlers;
    handlers.print = [&](const QByteArray&, const QString& job) {
        printed << job;
        throw std::runtime_error("no printer");
    };
    PdfPreviewDialog dialog(twoPagePdf(), QStringLiteral("INV-7.pdf"), handlers);
    dialog.show();
    dialog.zoomIn();
    dialog.print();
    DebugConsole::setSink(previous);
    EXPECT_EQ(printed, QStringList{"INV-7.pdf"});
    EXPECT_TRUE(lines.contains(QStringLiteral("Print failed: no printer"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(dialog.zoom(), 1.25);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(PdfPreviewDialog, TheResultIsHandedOverFirstAndAGoneScreenShowsNothing) {
    auto* screen = new QWidget;
    bool handedOver = false;
    auto task = showPdfPreviewDialog(
        screen, QStringLiteral("Q-1042.pdf"), [&] { handedOver = true; },
        test::samplePdf({QStringLiteral("Quote")}));
    EXPECT_TRUE(handedOver);  // before the dialog appears
    delete screen;            // the screen closed before the preview could show
    QCoro::waitFor(std::move(task));
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<PdfPreviewDialog*>(top), nullptr);
}

}  // namespace
}  // namespace hm
