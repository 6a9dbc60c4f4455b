#pragma once

#include <QWidget>

class QPainter;

namespace hm {

struct AvatarColors {
    QColor background{};
    QColor text{};
};

// A person's round avatar: the picture when one loads, else the initials on a colour derived from the
// name, so the same name always gets the same colour on every machine.
class UserAvatar : public QWidget {
public:
    UserAvatar(QString avatarUrl, QString name, double radius, QWidget* parent = nullptr);

    static UserAvatar* xs(QString url, QString name, QWidget* parent = nullptr) {
        return new UserAvatar(url, name, 14, parent);
    }
    static UserAvatar* small(QString name, QString url = {}, QWidget* parent = nullptr) {
        return new UserAvatar(url, name, 18, parent);
    }
    static UserAvatar* medium(QString name, QString url = {}, QWidget* parent = nullptr) {
        return new UserAvatar(url, name, 24, parent);
    }
    static UserAvatar* large(QString url, QString name, QWidget* parent = nullptr) {
        return new UserAvatar(url, name, 40, parent);
    }
    static UserAvatar* xl(QString url, QString name, QWidget* parent = nullptr) {
        return new UserAvatar(url, name, 56, parent);
    }

    void setBackgroundOverride(const QColor& color);
    void setBorder(const QColor& color, double width);
    // A loaded picture replaces the initials (the image loader calls it).
    void setPicture(const QImage& picture);

    QString initials() const { return initials(name_); }
    AvatarColors colors() const;
    bool hasPicture() const { return !picture_.isNull(); }
    QSize sizeHint() const override;

    // Jenkins one-at-a-time over UTF-16 units, low 30 bits, 0 becomes 1.
    static quint32 nameHash(const QString& name);
    static QString initials(const QString& name);
    static AvatarColors paletteFor(const QString& name);
    // The palette colour of a name, or the theme's container colours for no name.
    static AvatarColors colorsFor(const QString& name);
    // The round picture, else the initials on their colour, in `circle`.
    static void paintCircle(QPainter& painter, const QRectF& circle, const QString& name,
                            const QImage& picture, const AvatarColors& colors);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitSize();

    QString url_;
    QString name_;
    double radius_;
    QColor backgroundOverride_;
    QColor borderColor_;
    double borderWidth_ = 0;
    QImage picture_;
};

}  // namespace hm
