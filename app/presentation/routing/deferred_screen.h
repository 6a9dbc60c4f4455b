#pragma once

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

namespace hm {

// Stands in front of a screen of a load unit: loads the unit on first use with a loader in the meantime,
// offers a retry when the load fails, then shows the screen. A loaded unit stays loaded for the whole run,
// so later visits build the screen at once.
class DeferredScreen : public QWidget {
public:
    using Done = std::function<void(bool ok)>;
    using Loader = std::function<void(Done)>;
    using Builder = std::function<QWidget*()>;

    DeferredScreen(QString unit, Loader loader, Builder builder, QWidget* parent = nullptr);

    bool ready() const { return loaded().contains(unit_); }
    QWidget* screen() const { return screen_; }

    // Screens linked into the program: the unit is there, it becomes loaded on the next turn of the loop.
    static Loader compiledIn();
    static bool isLoaded(const QString& unit) { return loaded().contains(unit); }
    static void forgetForTesting() { loaded().clear(); }

private:
    static QSet<QString>& loaded();
    void start();
    void show(QWidget* view);

    QString unit_;
    Loader loader_;
    Builder builder_;
    QPointer<QWidget> current_;
    QPointer<QWidget> screen_;
};

}  // namespace hm
