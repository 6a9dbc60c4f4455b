#pragma once

#include <QWidget>

namespace hm {

// The title of a section of the back-office screen: an icon, the title and, when there is anything in
// it, an orange pill with the number of items waiting.
class BackOfficeSectionHeader : public QWidget {
public:
    BackOfficeSectionHeader(char16_t icon, const QString& title, int count = 0, QWidget* parent = nullptr);

    static constexpr unsigned kPillColor = 0xFFFF9800;
};

}  // namespace hm
