/*
 * Checks that writing, creating folders, removing and reading respect a guarded folder when
 * symbolic links lead out of it. The fixture builds two siblings in a temporary folder, `storage`
 * and `elsewhere`, and guards only the first. The tests plant links inside it, then compare what
 * the file functions refuse with what remains on disk outside.
 */
#include "platform/io/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velmora {
namespace {

/// A guarded folder with a neighbour outside it, which links inside the folder lead to.
struct FilesTest : testing::Test {
    FilesTest()
    {
        QDir().mkpath(inside("real"));
        QDir().mkpath(outside("folder"));
        writeFileAtomically(outside("folder/precious"), "keep");
        guardFolder(inside());
    }
    // Runs before `root` is destroyed, so the guard is lifted while the folder it names still
    // exists.
    ~FilesTest() override { guardFolder({}); }

    QString inside(const QString& path = ".") const { return QDir(root.filePath("storage")).filePath(path); }
    QString outside(const QString& path) const { return root.filePath("elsewhere/" + path); }
    bool link(const QString& target, const QString& name) const { return QFile::link(target, inside(name)); }

    QTemporaryDir root;
};

TEST_F(FilesTest, NothingIsWrittenThroughALinkThatLeavesTheFolder)
{
    ASSERT_TRUE(link(outside("folder"), "out") && link(inside("real"), "in"));
    ASSERT_TRUE(link(outside("folder/precious"), "real/file") && link(outside("folder/new"), "dangling"));
    // A link to itself has no final target, so it and a path beneath it must be refused instead of
    // followed.
    ASSERT_TRUE(link(inside("loop"), "loop"));
    // `in/file` is refused although `in` stays inside: it leads to `real`, whose `file` links to
    // the outside. `dangling` has no target yet, so a plain write through it would create one
    // outside.
    for (const char* path : {"out/precious", "out/sub/new", "real/file", "dangling", "in/file", "loop", "loop/x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(isSafeToWrite(inside(path)));
        EXPECT_THROW(writeFileAtomically(inside(path), "overwritten"), FileError);
        EXPECT_FALSE(createParentFolders(inside(path) + "/x"));
    }
    EXPECT_EQ(readFile(outside("folder/precious")), "keep");
    EXPECT_EQ(QDir(outside("folder")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"precious"});

    writeFileAtomically(inside("in/made"), "inside");
    EXPECT_EQ(readFile(inside("real/made")), "inside");
    // Only links that leave the guarded folder are refused; a path that starts outside it stays
    // writable.
    EXPECT_TRUE(isSafeToWrite(outside("folder/precious")));
}

TEST_F(FilesTest, ARemovalTakesTheLinkAndNeverWhatItLeadsTo)
{
    ASSERT_TRUE(link(outside("folder"), "out") && link(outside("folder/precious"), "real/file"));
    writeFileAtomically(inside("real/own"), "mine");
    ASSERT_TRUE(link(outside("folder"), "real/folder"));

    EXPECT_FALSE(removeFile(inside("out/precious")));
    EXPECT_TRUE(removeFile(inside("real/file")));
    // `real` now holds a file of its own and a link to a folder, so a recursive removal must
    // delete that link without descending into it.
    EXPECT_TRUE(removeFolder(inside("real")));
    EXPECT_FALSE(QFileInfo::exists(inside("real")));
    EXPECT_TRUE(removeFolder(inside("out")));
    // `exists` would follow the link, so the link itself is asked for.
    EXPECT_FALSE(QFileInfo(inside("out")).isSymLink());
    EXPECT_EQ(readFile(outside("folder/precious")), "keep");
    EXPECT_TRUE(removeFile(inside("never there")));
}

TEST_F(FilesTest, AReadTakesRoomForTheFileNotForItsLimit)
{
    writeFileAtomically(inside("small"), "hello");
    EXPECT_EQ(readFile(inside("small"), qint64(1) << 44), "hello") << "no room is taken for 16 TiB";
    // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4.
    EXPECT_EQ(readFile(inside("small"), 5), "hello");
    EXPECT_THROW(readFile(inside("small"), 4), FileError);
    EXPECT_THROW(readFile("/dev/zero", 4096), FileError) << "a device that tells no size is read up to the limit";
}

} // namespace
} // namespace velmora
