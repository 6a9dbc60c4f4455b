#pragma once

#include <QByteArray>
#include <QStringList>

namespace hm::test {

// A small A4 PDF with one page per text, each text written near the top of its page.
QByteArray samplePdf(const QStringList& pageTexts);

}  // namespace hm::test
