#pragma once

#include <QWidget>
#include <functional>

namespace hm {

// Defers a heavy block until it first comes into view: a 4-pixel placeholder until then, the built
// child from then on (scrolling away and back does not build it again).
class LazySection : public QWidget {
public:
    using Builder = std::function<QWidget*()>;

    LazySection(Builder builder, const QString& key = {}, QWidget* parent = nullptr);

    bool isBuilt() const { return child_ != nullptr; }
    QWidget* child() const { return child_; }
    // "lazy_" and the section's key (its address when it has none).
    QString visibilityKey() const;
    // Checks whether any part of the section shows inside its window's visible area.
    void checkVisibility();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void watchScrollers();

    Builder builder_;
    QString key_;
    QWidget* child_ = nullptr;
    QWidget* placeholder_;
};

}  // namespace hm
