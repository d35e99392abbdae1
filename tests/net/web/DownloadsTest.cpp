/*
 * Tests the fetching of pictures into the download folder and the file writing beneath it. Each
 * test works on real files in its data folder, with a scripted web peer as the source of the
 * pictures. A fetch is judged by the files it leaves and by the flag in DataController that tells
 * whether the batch came through.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "foundation/FileUtil.h"
#include "net/web/DiscoveryDataManager.h"
#include "net/web/HttpDownFile.h"
#include "net/web/MoreGameItemData.h"
#include "tests/support/GameTest.h"
#include "tests/support/WebPeer.h"

using namespace engine;

namespace {

class Downloads : public GameTest {
protected:
    // Ids count from 1 because the size is read after the item was added. The id also ends the
    // URL, so the first name is fetched from /1, the second from /2, whatever the file is to be
    // called.
    void download(std::initializer_list<const char*> names) {
        HttpDownFile::Items items;
        for (const char* name : names) {
            MoreGameItemData* item = items.emplace_back(MoreGameItemData::create());
            item->id = static_cast<int>(items.size());
            item->picname = name;
            item->picURL = peer.address() + std::to_string(item->id);
        }
        HttpDownFile::shareHttpDownFile()->doHttpRequest(items);
        driver.step(2);
    }

    WebPeer peer;
};

TEST_F(Downloads, KeepOnlyPicturesAndNeverLeaveTheirFolder) {
    const std::string folder = DiscoveryDataManager::shareDiscoveryDataManager()->getDownFilePath();
    ASSERT_TRUE(FileUtil::createDirectory(folder));
    Image(2, 2).savePng(dataFolder.path() + "source.png");
    files::write(dataFolder.path() + "save.db", "precious");
    // The list that asks for the pictures is saved before they are fetched, and the downloads finish by reading it.
    DataController::saveMoreGameData(Value::map());
    peer.answerAll({"no picture"});
    // Only /1 gets a real picture; the other addresses keep the general answer.
    peer.answer("/1", {files::read(dataFolder.path() + "source.png").value()});

    download({"good.png", "bad.png", "../save.db", ".."});
    EXPECT_TRUE(files::exists(folder + "good.png"));
    EXPECT_FALSE(files::exists(folder + "bad.png"));
    EXPECT_EQ(files::read(dataFolder.path() + "save.db"), "precious");
    // A body that is no picture is dropped without failing the batch, while the 404 further down
    // does fail it, although good.png arrives again.
    EXPECT_TRUE(DataController::getMoreGameInNetwork());

    peer.answer("/2", {"", 404});
    download({"good.png", "gone.png"});
    EXPECT_FALSE(DataController::getMoreGameInNetwork());
}

TEST_F(Downloads, AShortWriteIsReportedAndKeepsTheEarlierFile) {
    const std::string path = dataFolder.path() + "list";
    ASSERT_TRUE(FileUtil::writeFile(path, "old"));
    // Writes to /dev/full fail for want of space on Linux. The link puts that device where
    // writeFile() first writes the new content, beside the target, so the failure comes before the
    // old file is touched.
    std::filesystem::create_symlink("/dev/full", path + ".new");

    EXPECT_FALSE(FileUtil::writeFile(path, "new"));
    EXPECT_EQ(files::read(path), "old");
}

}  // namespace
