/*
 * Saves and opens game files through the real window, its file dialogs and its message boxes, with
 * the files in a temporary folder. The fixture writes files by hand, plays a few moves and walks
 * undo back, so a test can compare the board and history before a save with those a fresh window
 * shows after opening the file. Other tests give the window files it must refuse or places it
 * cannot write to, and check that the game or the old file stays as it was.
 */
#include "Announcer.h"
#include "Engine.h"
#include "PictureButton.h"
#include "ProgramFixture.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

class GameFileWindow : public ProgramTest {
protected:
    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    // Returns the full path. The bytes are flushed when the local QFile closes at the return. The
    // check is an EXPECT because a googletest ASSERT cannot stand in a function that returns a
    // value.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A person's game against "ИИ 2" with three moves each way and more.
    void PlayThreeMovesAgainstTheComputer() {
        ChooseItem(Window().PlayerGroup(csBlue), 2);
        Click(Window().StartButton());
        for (int k = 0; k < 3; ++k) {
            // The greedy player's move, so red lasts the three moves.
            const TChoice choice = ChooseMove(Game().Position(), csRed, TPlayerKind::Greedy, [] { return false; });
            ASSERT_TRUE(choice.Found);
            PressCell(choice.From.Col, choice.From.Idx);
            PressCell(choice.To.Col, choice.To.Idx);
            // The end of the game ends the wait too, so a lost game fails on the next check, with
            // the board printed, instead of as a bare timeout here.
            ASSERT_TRUE(
                RunUntil([this] { return Window().Flow().State() == TFlowState::PersonToMove || GameIsOver(); }));
            ASSERT_FALSE(GameIsOver()) << "after " << k + 1 << " moves\n"
                                       << ::testing::PrintToString(ColumnsOf(Game()));
        }
    }
    // The positions undo stops at, from the current one back.
    std::vector<std::vector<std::string>> UndoAll() {
        // The list starts with the current board, so n steps back give n + 1 entries. The first
        // undo that changes no cell ends the walk and leaves the game at its earliest position; a
        // caller that wants the last one has to redo.
        std::vector<std::vector<std::string>> seen{ColumnsOf(Game())};
        for (auto before = ColumnsOf(Game());; before = ColumnsOf(Game())) {
            Window().Flow().Undo();
            if (ColumnsOf(Game()) == before) return seen;
            seen.push_back(ColumnsOf(Game()));
        }
    }
    QFileDialog* OpenFileDialog() {
        for (QFileDialog* dialog : Window().findChildren<QFileDialog*>())
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }

    // Accepted as its button accepts it.
    static void Accept(QDialog* dialog) { dialog->accept(); }

    QTemporaryDir FolderHolder;
    QDir Folder{FolderHolder.path()};
};

// Saved through the dialog during a game, opened in a fresh window: the
// same board, players and turn, and undo walks back through every move to
// the layout and redo forward again.
TEST_F(GameFileWindow, AGameSavedIsOpenedAgainWithItsMoves) {
    PlayThreeMovesAgainstTheComputer();
    QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier);
    QFileDialog* dialog = OpenFileDialog();
    ASSERT_TRUE(dialog);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(dialog->directory().absolutePath(), documents.exists() ? documents.absolutePath() : QDir::homePath())
        << "Documents, or home where there is none";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^zolvex-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.zolvex$"))
                    .match(dialog->selectedFiles().value(0).section('/', -1))
                    .hasMatch())
        << dialog->selectedFiles().value(0).toStdString();
    const QString path = PathOf(QStringLiteral("game.zolvex"));
    dialog->selectFile(path);
    // Accept takes a QDialog pointer because QFileDialog declares accept() protected; the call is
    // virtual, so the file dialog's own version still runs.
    Accept(dialog);
    ASSERT_TRUE(QFile::exists(path));

    const auto board = ColumnsOf(Game());
    const auto history = UndoAll();
    // One undo against a computer takes back its answer together with the person's move, so three
    // turns give three steps back and, with the current board, four entries.
    EXPECT_GE(history.size(), 4u) << "three of the person's moves and the start";

    OpenWindow({0, 0, 0, 0, 0});
    ASSERT_TRUE(Window().OpenFrom(path));
    EXPECT_EQ(ColumnsOf(Game()), board);
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
    EXPECT_EQ(Window().PlayerGroup(csBlue)->Chosen(), 2);
    EXPECT_EQ(Window().CountLabel(csRed)->text(), QString::number(Game().Count(csRed)));
    EXPECT_EQ(UndoAll(), history);
    // UndoAll has left the game at its start, so the redos begin there. Each has to change the
    // board, otherwise the loop would run for ever on a redo that does nothing.
    while (ColumnsOf(Game()) != board) {
        const auto before = ColumnsOf(Game());
        QTest::keyClick(&Window(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_NE(ColumnsOf(Game()), before) << "redo stopped short";
    }
}

// A game won against "ИИ 2" is saved once the board is back in its
// layout: the dialog offers a finished game's name, the file ends with the
// result, and opened again it shows the end in setup, undo stepping back.
TEST_F(GameFileWindow, AFinishedGameIsSavedAfterItsEndAndOpensAtItsEnd) {
    // Size 4 has seven columns of 4, 5, 6, 7, 6, 5 and 4 cells, written one to a line. The dot in
    // rrr.bbb is the one empty cell, column 3 and index 3, so red's move from 3,2 fills the board
    // and ends the game.
    const QString layout = Write(QStringLiteral("last-cell.zolvex"),
                                 "zolvex-game 1\nsize 4\nfirst red\nred person\nblue computer 2\nlayout\n"
                                 "rrrr\nrrrrr\nrrrrrr\nrrr.bbb\nbbbbbb\nbbbbb\nbbbb\nmoves\n");
    ASSERT_TRUE(Window().OpenFrom(layout));
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    PressCell(3, 2);
    PressCell(3, 3);
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() == TFlowState::Setup; }));
    EXPECT_EQ(Game().At({3, 3}), csEmpty) << "the board is back in its layout";

    QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier);
    QFileDialog* dialog = OpenFileDialog();
    ASSERT_TRUE(dialog);
    const QString offered = dialog->selectedFiles().value(0).section('/', -1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^zolvex-оконченная-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.zolvex$"))
                    .match(offered)
                    .hasMatch())
        << offered.toStdString();
    const QString path = PathOf(QStringLiteral("finished.zolvex"));
    dialog->selectFile(path);
    Accept(dialog);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Read now but compared further down, where the reopened game supplies the counts for the
    // expected result line. That ties the numbers in the file to the position its moves lead to.
    const QByteArray text = saved.readAll();

    OpenWindow({0, 0, 0, 0, 0});
    ASSERT_TRUE(Window().OpenFrom(path));
    EXPECT_TRUE(Game().InSetup());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Zolvex: Настройка игры"));
    EXPECT_EQ(Game().At({3, 3}), csRed) << "the final position";
    EXPECT_EQ(Window().PlayerGroup(csBlue)->Chosen(), 2);
    EXPECT_TRUE(text.endsWith(QStringLiteral("moves\n3,2 3,3\nresult red %1 blue %2\n")
                                  .arg(Game().Count(csRed))
                                  .arg(Game().Count(csBlue))
                                  .toUtf8()))
        << text.toStdString();
    EXPECT_EQ(Window().CountLabel(csRed)->text(), QString::number(Game().Count(csRed)));
    EXPECT_EQ(Window().Announcer()->Latest()->Text(),
              QStringLiteral("Открыта оконченная игра: красные %1, синие %2. Победа красных")
                  .arg(Game().Count(csRed))
                  .arg(Game().Count(csBlue)));

    // Undo works in this setup because the opened game brought its moves along: one step takes
    // back 3,2 3,3, and red, the person, is to move again.
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
    EXPECT_EQ(Game().At({3, 3}), csEmpty);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Zolvex"));
}

// A layout opens in setup with its size, first side and players.
TEST_F(GameFileWindow, ALayoutOpensInSetup) {
    const QString path = Write(QStringLiteral("layout.zolvex"),
                               "zolvex-game 1\nsize 4\nfirst blue\nred computer 3\nblue person\nlayout\n"
                               "r..b\n.....\n......\nb..x..r\n......\n.....\nr..b\nmoves\n");
    ASSERT_TRUE(Window().OpenFrom(path));
    EXPECT_TRUE(Game().InSetup());
    EXPECT_EQ(Game().Size(), 4);
    EXPECT_EQ(Game().At({3, 3}), csBlocked);
    EXPECT_EQ(Game().Turn(), csBlue);
    EXPECT_EQ(Window().SizeGroup()->Chosen(), 0);
    EXPECT_EQ(Window().PlayerGroup(csRed)->Chosen(), 3);
    EXPECT_EQ(Window().width(), 674 - 2 * 55) << "the window follows the board";
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Zolvex: Настройка игры"));
}

// Each bad file is told in one box naming the file and its line, and the
// game before it goes on as it was.
TEST_F(GameFileWindow, ABadFileChangesNothing) {
    std::string huge(10 * 1024 * 1024, '#');
    const std::string head = "zolvex-game 1\nsize 5\nfirst red\nred person\nblue person\nlayout\n";
    const std::string layout = "r...b\n......\n.......\n........\nb.......r\n........\n.......\n......\nr...b\n";
    // Each path goes with a part of the message expected for it. The device gives zero bytes
    // without end, so it has to be refused by its kind and not by reading it through. The illegal
    // move starts on a red ball and ends on an empty cell, so its length of three cells is what
    // breaks the rules.
    const std::pair<QString, QString> files[] = {
        {QStringLiteral("/dev/zero"), QStringLiteral("Ожидалось: обычный файл.\nНайдено: устройство.")},
        {Write(QStringLiteral("huge.zolvex"), QByteArray::fromStdString(huge)),
         QStringLiteral("Ожидалось: не больше 1048576 байт.\nНайдено: 10485760 байт.")},
        {Write(QStringLiteral("illegal.zolvex"), QByteArray::fromStdString(head + layout + "moves\n0,0 0,3\n")),
         QStringLiteral(", строка 17.\nОжидалось: ход по правилам за красных.\nНайдено: «0,0 0,3».")},
        {Write(QStringLiteral("truncated.zolvex"), QByteArray::fromStdString(head + "r...b\n......\n")),
         QStringLiteral(", строка 8.\nОжидалось: 9 строк столбцов для размера 5.\nНайдено: 2.")},
        {Folder.path(), QStringLiteral("Найдено: папка.")},
    };
    Click(Window().StartButton());
    PressCell(0, 0);
    PressCell(1, 0);
    const auto board = ColumnsOf(Game());
    for (const auto& [path, says] : files) {
        QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(Answer(QStringLiteral("Да"))) << "the stop question first";
        QFileDialog* dialog = OpenFileDialog();
        ASSERT_TRUE(dialog);
        // As the dialog's choice: its own accept questions odd files itself.
        emit dialog->fileSelected(path);
        // Emitting the signal does not hide the dialog as a real choice would; left open, it could
        // be found again in the next round.
        dialog->close();
        QMessageBox* box = OpenBox();
        ASSERT_TRUE(box) << path.toStdString();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Ошибка файла"));
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("Не удалось открыть файл «%1»").arg(path)));
        EXPECT_TRUE(box->text().contains(says)) << box->text().toStdString();
        // Hidden boxes count as well, so the stop question answered above has to be gone from the
        // window by now, not just closed.
        EXPECT_EQ(Window().findChildren<QMessageBox*>().size(), 1);
        ASSERT_TRUE(Answer(QStringLiteral("OK")));
        EXPECT_EQ(ColumnsOf(Game()), board);
        EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove) << "the game goes on";
    }
    EXPECT_EQ(Game().Turn(), csBlue);
    PressCell(8, 4);
    EXPECT_TRUE(Window().Flow().Selected()) << "and takes clicks";
}

// Agreeing to the stop question does not end the game by itself: with the file dialog cancelled
// the same game is still on, and red's corner ball can be selected.
TEST_F(GameFileWindow, TheOpenDialogCancelledLetsTheGameGoOn) {
    Click(Window().StartButton());
    QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(OpenBox()->text(), QStringLiteral("Вы желаете закончить игру?"));
    ASSERT_TRUE(Answer(QStringLiteral("Да")));
    ASSERT_TRUE(OpenFileDialog());
    OpenFileDialog()->reject();
    EXPECT_FALSE(Game().InSetup());
    PressCell(0, 0);
    EXPECT_TRUE(Window().Flow().Selected());
}

// A save that cannot be made says so and leaves the old file byte for
// byte: the folder is read-only, or the name leaves no room for the file
// written beside it (which also holds when the tests run as root).
TEST_F(GameFileWindow, AFailedSaveLeavesTheOldFile) {
    const QByteArray old = "the old file\n";
    // The name of 250 bytes fits the 255 that Linux file systems commonly allow, but leaves just
    // five for anything added to it.
    const QString tight = Write(QString(250, 'g'), old);
    std::vector<QString> paths = {tight};
    // Permission bits do not hold root back, so as root the locked folder would accept the save;
    // the case is left out then.
    if (geteuid() != 0) {
        QDir(Folder).mkdir(QStringLiteral("locked"));
        paths.push_back(Write(QStringLiteral("locked/game.zolvex"), old));
        QFile::setPermissions(PathOf(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
    }
    for (const QString& path : paths) {
        EXPECT_FALSE(Window().SaveTo(path));
        QMessageBox* box = OpenBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Ошибка файла"));
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("Не удалось сохранить файл «%1»").arg(path)));
        ASSERT_TRUE(Answer(QStringLiteral("OK")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
    }
    // The write bit comes back so that the temporary folder can be removed with its contents. As
    // root the folder was not made, and the failing call is ignored.
    QFile::setPermissions(PathOf(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A small tmpfs of its own, filled to the last block; unmounted at the end.
class FullDisk {
public:
    explicit FullDisk(const QString& where) : path_(QFile::encodeName(where)) {
        mounted_ = mount("zolvex-full", path_.constData(), "tmpfs", 0, "size=32k") == 0;
        // Copied before another call can change errno. It has a meaning only if the mount failed.
        failure_ = errno;
    }
    // A test's local FullDisk is destroyed before the fixture's temporary folder, so the mount
    // point is free again when the folder is removed.
    ~FullDisk() {
        if (mounted_) umount(path_.constData());
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Failure() const { return std::strerror(failure_); }
    void Fill() const {
        QFile filler(QString::fromLocal8Bit(path_) + QStringLiteral("/filler"));
        // Unbuffered, so that write() reports what the disk took. A buffer would accept blocks for
        // which there is no room.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QByteArray path_;
    bool mounted_ = false;
    int failure_ = 0;
};

// On a full disk a save over a file keeps the file byte for byte, a save
// to a new name leaves no file, and each says so in one message box.
TEST_F(GameFileWindow, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small disk needs root";
    QDir(Folder).mkdir(QStringLiteral("full"));
    // The order matters: the folder has to exist to be mounted on, the old file has to be written
    // after the mount, which hides what the folder held before, and the disk is filled last so
    // that the old file still finds room.
    const FullDisk disk(PathOf(QStringLiteral("full")));
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Failure();
    const QByteArray old = "the old file\n";
    const QString existing = Write(QStringLiteral("full/game.zolvex"), old);
    const QString fresh = PathOf(QStringLiteral("full/new.zolvex"));
    disk.Fill();
    Click(Window().StartButton());
    for (const QString& path : {existing, fresh}) {
        EXPECT_FALSE(Window().SaveTo(path));
        const QList<QMessageBox*> boxes = Window().findChildren<QMessageBox*>();
        EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](QMessageBox* box) { return box->isVisible(); }), 1);
        ASSERT_TRUE(OpenBox());
        EXPECT_EQ(OpenBox()->text(),
                  QStringLiteral("Не удалось сохранить файл «%1».\nНа диске не осталось места.").arg(path));
        ASSERT_TRUE(Answer(QStringLiteral("OK")));
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // The list comes sorted by name. Besides the filler it may hold the old file alone: neither
    // new.zolvex nor a half-written file under another name.
    EXPECT_EQ(QDir(PathOf(QStringLiteral("full"))).entryList(QDir::Files),
              QStringList({QStringLiteral("filler"), QStringLiteral("game.zolvex")}));
}

}  // namespace
