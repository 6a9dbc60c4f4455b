#include <gtest/gtest.h>

#include <QJsonObject>

#include "core/log/debug_console.h"
#include "data/datasources/crm_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "presentation/features/project_files/staged_files_upload.h"
#include "support/fake_backend_multipart.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

// What a request did, short: "folder A under B", "files a.pdf,b.pdf into f1".
QString describe(const RecordedRequest& request) {
    if (request.path.endsWith(QStringLiteral("/folders"))) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QString line = QStringLiteral("folder ") + body.value(QStringLiteral("name")).toString();
        if (body.contains(QStringLiteral("parent_id")))
            line += QStringLiteral(" under ") + body.value(QStringLiteral("parent_id")).toString();
        return line;
    }
    QStringList names;
    QString folder = QStringLiteral("top");
    for (const test::MultipartPart& part : test::parseMultipart(request)) {
        if (part.name == u"folder_id") folder = QString::fromUtf8(part.data);
        if (!part.filename.isEmpty()) names << part.filename;
    }
    return QStringLiteral("files ") + names.join(u',') + QStringLiteral(" into ") + folder;
}

struct UploadFixture {
    test::ClientFixture f;
    std::shared_ptr<const CrmDataSource> source = std::make_shared<CrmDataSource>(f.api);
    int folderNumber = 0;

    // Each created folder answers the id "f" + its number, in order of creation; the request that
    // `describe` gives as `failing` answers 422.
    explicit UploadFixture(QString failing = {}) {
        f.backend.on("POST", "/api/v1/projects/:id/:kind", [this, failing](const RecordedRequest& request) {
            if (describe(request) == failing)
                return Answer::error(422, QStringLiteral("The file is not accepted"));
            if (request.path.endsWith(QStringLiteral("/folders")))
                return Answer::json(QJsonObject{
                    {"data", QJsonObject{{"id", QStringLiteral("f%1").arg(++folderNumber)}, {"name", "x"}}}});
            return Answer::json(QJsonObject{{"data", QJsonArray{}}});
        });
    }
    QStringList requests() const {
        QStringList lines;
        for (const RecordedRequest& request : f.backend.requests()) lines << describe(request);
        return lines;
    }
    bool upload(const QList<StagedFile>& root, const QList<LocalFolder>& folders) {
        const auto result = test::runTask(uploadStagedFiles(source, QStringLiteral("p7"), root, folders));
        return result.value.value_or(false);
    }
};

// Two files at the top, A (one file) holding B (two files), then C (empty).
QList<LocalFolder> sampleFolders() {
    LocalFolder b{QStringLiteral("local_folder_1"),
                  QStringLiteral("B"),
                  QStringLiteral("local_folder_0"),
                  {{"b1", "b1.dwg"}, {"b2", "b2.png"}},
                  {}};
    LocalFolder a{
        QStringLiteral("local_folder_0"), QStringLiteral("A"), std::nullopt, {{"a1", "a1.pdf"}}, {b}};
    LocalFolder c{QStringLiteral("local_folder_2"), QStringLiteral("C"), std::nullopt, {}, {}};
    return {a, c};
}
const QList<StagedFile> kRootFiles = {{"r1", "r1.pdf"}, {"r2", "r2.xlsx"}};

TEST(StagedFilesUpload, FoldersAreCreatedBeforeTheirFilesDepthFirstWithTheBackendsIds) {
    UploadFixture fixture;
    EXPECT_TRUE(fixture.upload(kRootFiles, sampleFolders()));
    EXPECT_EQ(fixture.requests(),
              (QStringList{"files r1.pdf,r2.xlsx into top", "folder A", "files a1.pdf into f1",
                           "folder B under f1", "files b1.dwg,b2.png into f2", "folder C"}));
    for (const RecordedRequest& request : fixture.f.backend.requests())
        EXPECT_FALSE(request.body.contains("local_folder")) << "local ids stay in the form";
}

TEST(StagedFilesUpload, NothingStagedSendsNothing) {
    UploadFixture fixture;
    EXPECT_TRUE(fixture.upload({}, {}));
    EXPECT_TRUE(fixture.f.backend.requests().isEmpty());
}

TEST(StagedFilesUpload, AFailedRequestIsReportedAndTheRestIsStillSent) {
    struct Case {
        const char* name;
        QString failingRoute;  // answers 422
        QStringList requests;
    };
    const std::vector<Case> cases = {
        {"the files of a folder",
         "files a1.pdf into f1",
         {"files r1.pdf,r2.xlsx into top", "folder A", "files a1.pdf into f1", "folder B under f1",
          "files b1.dwg,b2.png into f2", "folder C"}},
        {"the top-level files",
         "files r1.pdf,r2.xlsx into top",
         {"files r1.pdf,r2.xlsx into top", "folder A", "files a1.pdf into f1", "folder B under f1",
          "files b1.dwg,b2.png into f2", "folder C"}},
        // A folder that could not be made has no id to put its files and sub-folders under.
        {"a folder", "folder A", {"files r1.pdf,r2.xlsx into top", "folder A", "folder C"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        UploadFixture fixture(row.failingRoute);
        QStringList logged;
        DebugConsole::setSink([&logged](const QString& line) {
            if (line.startsWith(QStringLiteral("Error uploading files: "))) logged << line;
        });
        EXPECT_FALSE(fixture.upload(kRootFiles, sampleFolders()));
        DebugConsole::setSink({});
        EXPECT_EQ(fixture.requests(), row.requests);
        EXPECT_EQ(logged.size(), 1);
    }
}

}  // namespace
}  // namespace hm
