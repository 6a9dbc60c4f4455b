#include <gtest/gtest.h>

#include "arguments.h"

namespace hm::runner {
namespace {

TEST(CollectArguments, SkipsProgramPathAndKeepsPositions) {
    const char* argv[] = {"/opt/hollowmere/hollowmere_app", "one", "two words", "", "last"};
    EXPECT_EQ(CollectArguments(5, argv), (QStringList{"one", "two words", "", "last"}));
}

TEST(CollectArguments, InvalidUtf8BecomesEmptyInPlace) {
    const char* argv[] = {"app", "ok", "\xff\xfe", "après"};
    EXPECT_EQ(CollectArguments(4, argv), (QStringList{"ok", "", QString::fromUtf8("après")}));
}

}  // namespace
}  // namespace hm::runner
