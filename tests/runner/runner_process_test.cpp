#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A copy of the program in a folder of its own, with or without an application library beside it.
class ProgramFolder {
public:
    ProgramFolder() {
        const QString bin = qEnvironmentVariable("HM_BIN_DIR");
        program_ = dir_.filePath("hollowmere_app");
        QFile::copy(bin + "/hollowmere_app", program_);
        QDir(dir_.path()).mkdir("data");
    }
    void installLibrary(const QString& source) { QFile::copy(source, dir_.filePath("data/app.so")); }
    void writeLibrary(const QByteArray& bytes) {
        QFile file(dir_.filePath("data/app.so"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    int run(const QStringList& arguments, QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program_, arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

private:
    QTemporaryDir dir_;
    QString program_;
};

TEST(RunnerProcess, ExitsWithOneWithoutTheApplicationLibrary) {
    ProgramFolder folder;
    EXPECT_EQ(folder.run({}), 1);
}

TEST(RunnerProcess, ExitsWithOneWhenTheLibraryCannotBeLoaded) {
    ProgramFolder folder;
    folder.writeLibrary("not a shared library");
    EXPECT_EQ(folder.run({}), 1);
}

TEST(RunnerProcess, HandsArgumentsAndPluginsToTheEntryPointAndExitsZeroWhenClosed) {
    ProgramFolder folder;
    folder.installLibrary(qEnvironmentVariable("HM_BIN_DIR") + "/probe/probe_app.so");
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HM_PROBE_OUTPUT", folder.path("probe.txt"));

    ASSERT_EQ(folder.run({"first", "two words", ""}, environment), 0);

    QFile output(folder.path("probe.txt"));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(output.readAll()).split('\n');
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"argc=3", "arg=[first]", "arg=[two words]", "arg=[]"}));
    EXPECT_EQ(lines.value(4),
              "channels=deep_links,audio_playback,connectivity,drop_target,file_selector,push_messaging_core,"
              "secure_storage,timezone,geolocation,permissions,printing,audio_recording,share,url_launcher,web_view");
}

}  // namespace
