/*
 * Checks how TDataFiles turns a bare file name into a path, and which directories an installed
 * program searches. The first test puts files of the same names into several temporary folders, so
 * that each expected path tells which folder won. It moves the process into one of them, and back
 * again at its end.
 */
#include "DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Put(const QString& directory, const QString& name) {
    QDir().mkpath(directory);
    QFile file(directory + u'/' + name);
    // ASSERT_TRUE leaves only Put, which must return void for it; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The given directories in order, never the current one: a stray clip in
// the folder the program starts from is not opened. What is not a readable
// regular file does not count.
TEST(DataFiles, LooksInEachGivenDirectoryInOrderAndNeverInTheCurrentOne) {
    QTemporaryDir root;
    const QString current = root.filePath("current"), first = root.filePath("first"), second = root.filePath("second");
    Put(current, "video.AVI");
    Put(current, "here.wav");
    Put(first, "here.wav");
    Put(first, "first.wav");
    Put(second, "first.wav");
    Put(second, "second.wav");
    // A directory of the wanted name in first must be passed over, so that the search reaches the
    // regular file in second.
    QDir().mkpath(first + "/folder.wav");
    Put(second, "folder.wav");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current));
    // The null entry in the middle must vanish from SearchPath, leaving two.
    const TDataFiles files({first, QString(), second});

    EXPECT_EQ(files.SearchPath(), (QStringList{first, second}));
    EXPECT_EQ(files.Find("video.AVI"), QString());
    EXPECT_EQ(files.Find("here.wav"), first + "/here.wav");
    EXPECT_EQ(files.Find("first.wav"), first + "/first.wav");
    EXPECT_EQ(files.Find("second.wav"), second + "/second.wav");
    EXPECT_EQ(files.Find("folder.wav"), second + "/folder.wav");
    EXPECT_EQ(files.Find("missing.wav"), QString());
    EXPECT_EQ(files.Find(QString()), QString());
    QDir::setCurrent(before);
}

TEST(DataFiles, InstalledOnesAreBesideTheProgramThenItsShareFolderThenTheBuiltInOne) {
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList installed = TDataFiles::InstalledDirectories();
    ASSERT_EQ(installed.size(), 3);
    EXPECT_EQ(installed[0], program);
    EXPECT_EQ(installed[1], program + "/../share/zolvex");
    EXPECT_TRUE(installed[2].endsWith("/share/zolvex")) << installed[2].toStdString();
}

}  // namespace
