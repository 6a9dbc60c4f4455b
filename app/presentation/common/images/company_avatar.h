#pragma once

#include <QImage>
#include <QWidget>

namespace hm {

// A company's round avatar: its logo when one loads, else its first letter on the primary container
// colour.
class CompanyAvatar : public QWidget {
public:
    CompanyAvatar(const QString& logoUrl, const QString& name, double radius = 24, QWidget* parent = nullptr,
                  const QColor& background = {}, const QColor& foreground = {});
    static CompanyAvatar* large(const QString& logoUrl, const QString& name, QWidget* parent = nullptr) {
        return new CompanyAvatar(logoUrl, name, 40, parent);
    }

    // The first character upper-cased, "?" for an empty name.
    static QString initial(const QString& name);
    bool hasLogo() const { return !logo_.isNull(); }
    void setLogo(const QImage& logo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double radius_;
    QColor background_;
    QColor foreground_;
    QImage logo_;
};

}  // namespace hm
