// The baseline of the start-up benchmark: the least a Qt program does to show a window with a label.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hollowmere"));
    label.setGeometry(10, 10, 1280, 720);
    label.show();
    QTimer::singleShot(0, [] {
        std::fprintf(stderr, "First frame\n");
        std::fflush(stderr);
    });
    return QApplication::exec();
}
