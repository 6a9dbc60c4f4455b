#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/storage/box_store.h"
#include "core/storage/store_error.h"

namespace hm {
namespace {

class BoxStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoxStore::closeForTesting();
        path = dir.filePath("boxes.sqlite");
        BoxStore::init(path);
    }
    void TearDown() override { BoxStore::closeForTesting(); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(BoxStoreTest, WritesSurviveReopening) {
    Box box = BoxStore::instance().box("offline_queue");
    box.put("op:0001", R"({"method":"POST"})");
    box.putAll({{"op:0002", "b"}, {"draft:1", "c"}});
    box.remove("draft:1");

    BoxStore::closeForTesting();
    BoxStore::init(path);
    Box reopened = BoxStore::instance().box("offline_queue");
    EXPECT_EQ(reopened.get("op:0001"), QByteArray(R"({"method":"POST"})"));
    EXPECT_EQ(reopened.keys(), (QStringList{"op:0001", "op:0002"}));
    EXPECT_EQ(reopened.get("draft:1"), std::nullopt);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(BoxStoreTest, PrefixScanTakesThePrefixLiterally) {
    Box box = BoxStore::instance().box("cache");
    for (const char* key : {"op:1", "op:2", "op;x", "op%", "o", "op_1", "media:1"}) box.put(key, "v");
    EXPECT_EQ(box.keysWithPrefix("op:"), (QStringList{"op:1", "op:2"}));
    EXPECT_EQ(box.keysWithPrefix("op%"), (QStringList{"op%"}));
    EXPECT_EQ(box.keysWithPrefix("op_"), (QStringList{"op_1"}));
    EXPECT_EQ(box.keysWithPrefix("zzz"), QStringList{});
}

TEST_F(BoxStoreTest, BoxNamesNeverBecomeSql) {
    Box odd = BoxStore::instance().box("x; DROP TABLE box_cache; --");
    odd.put("k", "v");
    Box cache = BoxStore::instance().box("cache");
    cache.put("k", "still here");
    EXPECT_EQ(odd.get("k"), QByteArray("v"));
    EXPECT_EQ(cache.get("k"), QByteArray("still here"));
    EXPECT_EQ(odd.count(), 1);
}

TEST(BoxStoreOpen, UnopenableStoreIsReported) {
    BoxStore::closeForTesting();
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("a_folder");  // a folder where the file should be
    EXPECT_THROW(BoxStore::init(dir.filePath("a_folder")), StoreError);
    EXPECT_FALSE(BoxStore::isOpen());
    EXPECT_THROW(BoxStore::instance(), StoreError);
}

}  // namespace
}  // namespace hm
