/*
 * Plays clips through TVideoView and TVideoDialog and judges them by the pixels grabbed, the
 * signals sent and the memory and threads held. The Video fixture runs each test from an empty
 * temporary folder and writes made-up clips to another; VideoDialog adds a main window and the
 * folder of the real clip. Playback goes on in the event loop, so the tests wait by running that
 * loop. Each QSignalSpy is made before Play, so that no signal is missed.
 */
#include "DataFiles.h"
#include "Footprint.h"
#include "RawVideo.h"
#include "TestWaves.h"
#include "VideoDialog.h"
#include "VideoView.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

const QString kClipFolder = QStringLiteral(ZOLVEX_RESOURCES "/video");

class Video : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir::setCurrent(elsewhere_.path()));  // no clip of the build tree's
    }
    // Leaves elsewhere_ before its destructor deletes it, so that the process does not stand in a
    // removed folder.
    void TearDown() override { QDir::setCurrent(before_); }

    // The QFile closes as the function returns, so the bytes are written out before the caller
    // plays the returned path. Writing to a name again replaces its content.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString Folder() const { return folder_.path(); }

private:
    // Taken at construction, before SetUp changes the directory.
    QString before_ = QDir::currentPath();
    QTemporaryDir folder_;
    QTemporaryDir elsewhere_;
};

// grab renders the widget and its children afresh, so this is what they would paint now, whatever
// covers them on the screen.
QRgb Middle(QWidget& widget) { return widget.grab().toImage().pixel(widget.width() / 2, widget.height() / 2); }

QByteArray RandomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : bytes) byte = char(generator.bounded(256));
    return bytes;
}

// Whatever the reason, a clip that cannot play says so once, soon, and
// never from inside Play.
TEST_F(Video, AClipThatCannotPlayFailsOnceWithinASecond) {
    const struct {
        const char* Name;
        QString Path;
    } clips[] = {
        {"no file", QString()},
        {"a file that is not there", Folder() + "/missing.AVI"},
        {"an empty file", Write("empty.AVI", {})},
        {"random bytes", Write("random.AVI", RandomBytes(64 * 1024))},
    };
    TVideoView view;
    view.resize(64, 32);
    view.show();
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip.Name);
        QSignalSpy failed(&view, &TVideoView::failed);
        view.Play(clip.Path);
        // No event has been handled since Play returned, so a signal counted here was sent during
        // the call itself.
        EXPECT_EQ(failed.size(), 0) << "inside Play";
        EXPECT_TRUE(failed.wait(1000));
        // The wait above ends at the first signal; this one leaves time for a second, which the
        // count below would show.
        QTest::qWait(200);
        EXPECT_EQ(failed.size(), 1);
    }
}

// Uncompressed frames come as 32-bit RGB of some byte order.
TEST_F(Video, ShowsUncompressedFrames) {
    TVideoView view;
    view.resize(64, 32);
    view.show();
    QSignalSpy failed(&view, &TVideoView::failed);
    // 20 frames at 10 a second make a clip of 2 seconds. All have one colour, so it does not
    // matter which frame the grab meets. The three channels differ, so a wrong byte order shows:
    // with red and blue swapped the pixel would be (60, 30, 200).
    view.Play(Write("raw.AVI", RawBgrAvi(32, 16, 20, 10, QColor(200, 30, 60))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Middle(view) == qRgb(200, 30, 60); }, 3000)) << std::hex << Middle(view);
    EXPECT_EQ(failed.size(), 0);
    view.Stop();
    // There is no wait after Stop: the view must paint black at once, not keep the last frame.
    EXPECT_EQ(Middle(view), qRgb(0, 0, 0));
}

// The first showing maps the decoders' libraries for the run; after that
// each gives back what it took.
TEST_F(Video, EachShowingAfterTheFirstGivesItsMemoryAndThreadsBack) {
    TVideoView view;
    view.resize(313, 194);
    view.show();
    QSignalSpy failed(&view, &TVideoView::failed);
    for (int showing = 0; showing < 3; ++showing) {
        // Measured anew for each showing, so the limits below apply to the growth of one showing,
        // not to the sum.
        const TFootprint before = Footprint();
        view.Play(kClipFolder + "/video.AVI");
        QTest::qWait(1000);
        view.Stop();
        // Gives the player's threads time to end before they are counted.
        QTest::qWait(300);
        const TFootprint after = Footprint();
        std::cout << "showing " << showing << ": resident " << before.ResidentKb / 1024 << " MB before, "
                  << after.ResidentKb / 1024 << " MB after; threads " << before.Threads << " before, " << after.Threads
                  << " after\n";
        if (showing == 0) continue;
        if (kResidentMemoryCounts) {
            // 4 * 1024 kB allows 4 MB of growth a showing.
            EXPECT_LE(after.ResidentKb - before.ResidentKb, 4 * 1024);
        }
        EXPECT_LE(after.Threads, before.Threads);
    }
    EXPECT_EQ(failed.size(), 0);
}

// The window and the clip's folder belong to the fixture, so they outlive the dialogs that the
// tests make from them as locals.
class VideoDialog : public Video {
protected:
    void Start(TVideoDialog& dialog) {
        mainWindow.setGeometry(100, 100, 600, 400);
        mainWindow.show();
        dialog.Play();
        // The dialog is black until a frame arrives, so any other colour in the middle means that
        // the clip is showing. On a timeout the assertion leaves Start only, not the test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Middle(dialog) != qRgb(0, 0, 0); }, 3000)) << "no frame shown";
    }
    // The picture moves on: the clip plays.
    bool Plays(TVideoDialog& dialog) {
        // Compares whole pictures: one changed pixel is enough, and a picture that stands still
        // for a second counts as not playing.
        const QImage before = dialog.grab().toImage();
        return QTest::qWaitFor([&] { return dialog.grab().toImage() != before; }, 1000);
    }

    QWidget mainWindow;
    TDataFiles clip{{kClipFolder}};
};

TEST_F(VideoDialog, PlaysTheClipCentredOnTheMainWindowAndOnWhileMinimisedOrHidden) {
    TVideoDialog dialog(clip, &mainWindow);
    QSignalSpy ended(&dialog, &TVideoDialog::ended);
    Start(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Вы победили искусственный интеллект"));
    EXPECT_EQ(dialog.size(), QSize(313, 194));
    EXPECT_TRUE(dialog.isVisible());
    // The sum of both distances may be 2, so each axis may be a pixel off, as halving an odd width
    // such as 313 rounds.
    EXPECT_LE((dialog.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(Plays(dialog));

    dialog.showMinimized();
    QTest::qWait(300);
    dialog.showNormal();
    EXPECT_TRUE(Plays(dialog)) << "after minimising";
    dialog.hide();
    QTest::qWait(300);
    dialog.show();
    EXPECT_TRUE(Plays(dialog)) << "after hiding";
    EXPECT_EQ(ended.size(), 0);

    dialog.Close();
    EXPECT_FALSE(dialog.isVisible());
    QTest::qWait(300);
    EXPECT_EQ(ended.size(), 0) << "Close emits nothing";
}

TEST_F(VideoDialog, AKeyAClickOrTheCloseButtonSkipsTheClip) {
    const struct {
        const char* Name;
        std::function<void(TVideoDialog&)> Skip;
    } skips[] = {
        {"Esc", [](TVideoDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"Enter", [](TVideoDialog& d) { QTest::keyClick(&d, Qt::Key_Enter); }},
        {"Return", [](TVideoDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"a click on the clip", [](TVideoDialog& d) { QTest::mouseClick(d.childAt(150, 100), Qt::LeftButton); }},
        {"the close button", [](TVideoDialog& d) { d.close(); }},
    };
    // One dialog serves all the skips, so each round after the first also shows that it can play
    // again once skipped. The spy is new each round and counts from 0.
    TVideoDialog dialog(clip, &mainWindow);
    for (const auto& skip : skips) {
        SCOPED_TRACE(skip.Name);
        QSignalSpy ended(&dialog, &TVideoDialog::ended);
        Start(dialog);
        skip.Skip(dialog);
        // Checked without a wait: ended must have been sent by the time the key, click or close
        // call returns. The later check catches a second one.
        EXPECT_EQ(ended.size(), 1);
        EXPECT_FALSE(dialog.isVisible());
        QTest::qWait(100);
        EXPECT_EQ(ended.size(), 1);
    }
}

TEST_F(VideoDialog, AClipThatCannotPlayEndsTheDialogWithinASecond) {
    const TDataFiles none({Folder()});
    Write("video.AVI", RandomBytes(4096));
    const TDataFiles broken({Folder()});
    for (const TDataFiles* files : {&broken, &none}) {
        TVideoDialog dialog(*files, &mainWindow);
        QSignalSpy ended(&dialog, &TVideoDialog::ended);
        dialog.Play();
        EXPECT_TRUE(ended.wait(1000));
        EXPECT_FALSE(dialog.isVisible());
        QTest::qWait(200);
        EXPECT_EQ(ended.size(), 1);
    }
}

// A clip that opens but has no picture, here sound alone, is no failure:
// the dialog stays up and black until the flow's time closes it.
TEST_F(VideoDialog, AClipWithoutPictureKeepsTheDialogOpenAndEmpty) {
    // 44100 * 2 zero bytes are 44100 samples of 16 bits, one second of silence at the default mono
    // rate. The 3 second wait below outlasts it, so reaching the end of the sound must not close
    // the dialog either.
    Write("video.AVI", TWaveFile{.Samples = QByteArray(44100 * 2, '\0')}.Bytes());
    const TDataFiles soundOnly({Folder()});
    TVideoDialog dialog(soundOnly, &mainWindow);
    QSignalSpy ended(&dialog, &TVideoDialog::ended);
    mainWindow.show();
    dialog.Play();
    QTest::qWait(3000);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ended.size(), 0);
    EXPECT_EQ(Middle(dialog), qRgb(0, 0, 0));
    dialog.Close();
}

}  // namespace
