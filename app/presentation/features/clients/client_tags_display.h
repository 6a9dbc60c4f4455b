#pragma once

#include <QStringList>
#include <QWidget>

namespace hm {

// A client's tags as small pills in a wrapping row; hidden when there are none.
class ClientTagsDisplay : public QWidget {
public:
    explicit ClientTagsDisplay(const QStringList& tags, QWidget* parent = nullptr);
};

}  // namespace hm
