#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace hm {

// The job page's list sections draw themselves whole each time their holder answers: the old body goes
// (deleted later, it may still be handling the click that changed it) and a fresh column takes its place.
QVBoxLayout* freshSectionBody(QWidget* section, QWidget*& body, int spacing);

// What a list section shows when its holder answered with nothing.
QWidget* sectionEmptyState(char16_t icon, const QString& title, QWidget* parent);

}  // namespace hm
