#include "core/utils/person_colors.h"

#include <algorithm>
#include <array>

namespace hm {
namespace {

constexpr std::array<quint32, 10> kPalette{0xFF2196F3, 0xFF4CAF50, 0xFFFF9800, 0xFF9C27B0, 0xFFF44336,
                                           0xFF009688, 0xFF795548, 0xFF3F51B5, 0xFFE91E63, 0xFFFFC107};

// FNV-1a over UTF-16 code units, cut to 31 bits after every step.
quint32 nameHash(const QString& name) {
    quint64 h = 2166136261u;
    for (QChar unit : name) h = ((h ^ unit.unicode()) * 16777619u) & 0x7FFFFFFFu;
    return static_cast<quint32>(h);
}

}  // namespace

QHash<QString, quint32> personColors(const QStringList& names) {
    QStringList sorted = names;
    sorted.removeDuplicates();
    // QString's operator< compares UTF-16 code units.
    std::sort(sorted.begin(), sorted.end());
    std::array<bool, 10> used{};
    int usedCount = 0;
    QHash<QString, quint32> colors;
    for (const QString& name : sorted) {
        int index = static_cast<int>(nameHash(name) % 10);
        if (usedCount < 10) {
            for (int step = 0; step < 10 && used[index]; ++step) index = (index + 1) % 10;
        }
        if (!used[index]) {
            used[index] = true;
            ++usedCount;
        }
        colors.insert(name, kPalette[index]);
    }
    return colors;
}

}  // namespace hm
