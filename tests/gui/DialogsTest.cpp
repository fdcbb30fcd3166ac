/*
 * Holds the rules, about and result dialogs to a written design: caption, size, controls, texts,
 * pictures, fonts, keys and place on the screen. A dialog kind pairs a factory with its expected
 * caption and size, and the parameterized tests run once for each kind. ControlsOf gives the rows
 * expected of a kind, and ControlAt finds the live widget for a row by place and type, so the
 * tests need no object names. Tests that depend on real window behaviour open the dialog and wait
 * for it to be exposed first. The last tests check CenterByFrame by itself, with plain widgets and
 * made-up screen areas.
 */
#include "AboutDialog.h"
#include "Placement.h"
#include "ResultDialog.h"
#include "RulesDialog.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using TMakeDialog = std::function<std::unique_ptr<QDialog>(QWidget*)>;

// One case of the parameterized tests. Make is a factory and not a ready dialog because these
// constants are built before main, when no QApplication exists and a widget cannot be created yet.
// Name ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TDialogKind {
    const char* Name;
    TMakeDialog Make;
    QString Caption;
    QSize Client;
};

const TDialogKind kRules{
    "Rules", [](QWidget* p) { return std::make_unique<TRulesDialog>(p); }, QStringLiteral("Правила"), {409, 303}};
const TDialogKind kAbout{
    "About", [](QWidget* p) { return std::make_unique<TAboutDialog>(p); }, QStringLiteral("О программе"), {431, 257}};
// The counts go red first, then blue: the screen reader test below passes 3 and 58 and expects
// blue 58, red 3.
const TDialogKind kRedWins{"RedWins",
                           [](QWidget* p) { return std::make_unique<TResultDialog>(TGameResult::RedWins, 40, 21, p); },
                           QStringLiteral("Победа"),
                           {313, 199}};
const TDialogKind kBlueWins{"BlueWins",
                            [](QWidget* p) { return std::make_unique<TResultDialog>(TGameResult::BlueWins, 3, 58, p); },
                            QStringLiteral("Победа"),
                            {313, 199}};
const TDialogKind kDraw{"Draw",
                        [](QWidget* p) { return std::make_unique<TResultDialog>(TGameResult::Draw, 30, 30, p); },
                        QStringLiteral("Ничья!"),
                        {313, 199}};
// Pointers and not copies: ControlsOf tells the kinds apart by address.
const TDialogKind* const kEveryDialog[] = {&kRules, &kAbout, &kRedWins, &kBlueWins, &kDraw};

enum class TKind { Text, Picture, Frame, Button };

// One control as the design has it. A picture's text is its accessible
// name, and Picture its resource; a frame's is empty and Style its look.
struct TControl {
    // Used in failure messages and for lookups in the design, and never compared with the widget's
    // object name.
    const char* Name;
    TKind Kind;
    // x, y, width and height within the dialog, compared exactly with the widget's geometry().
    QRect Place;
    QString Text;
    const char* Picture = nullptr;
    int Style = 0;
};

// QFrame::frameStyle() returns shape and shadow joined by OR, so these can be compared with it
// directly.
const int kSunkenBox = QFrame::Box | QFrame::Sunken;
const int kSunkenPanel = QFrame::Panel | QFrame::Sunken;
const int kRaisedPanel = QFrame::Panel | QFrame::Raised;

// The rows shared by the three result dialogs; only the balls, the text and the text's place
// differ. Both places in use are centred in the 313 pixel width: 96 + 121 leaves 96 on the right,
// and 123 + 67 leaves 123.
std::vector<TControl> ResultControls(const char* left, const char* middle, const char* right, QRect textPlace,
                                     const QString& text) {
    // A ball's accessible name follows from its picture. Whatever is neither red nor blue gets the
    // name of the half and half ball, so a new picture needs a branch of its own here.
    const auto name = [](const char* picture) {
        const QString p = QString::fromLatin1(picture);
        return p == QLatin1String("ball_red")    ? QStringLiteral("Красный шар")
               : p == QLatin1String("ball_blue") ? QStringLiteral("Синий шар")
                                                 : QStringLiteral("Шар, наполовину синий, наполовину красный");
    };
    return {{"frame", TKind::Frame, {8, 8, 297, 145}, {}, nullptr, kSunkenBox},
            {"middleFrame", TKind::Frame, {128, 48, 57, 57}, {}, nullptr, kRaisedPanel},
            {"middleBall", TKind::Picture, {136, 56, 40, 41}, name(middle), middle},
            {"rightBall", TKind::Picture, {256, 16, 40, 41}, name(right), right},
            {"leftBall", TKind::Picture, {16, 16, 40, 41}, name(left), left},
            {"congratulation", TKind::Text, textPlace, text},
            {"thanksButton", TKind::Button, {119, 164, 75, 25}, QStringLiteral("Спасибо")}};
}

// Every control of every dialog, with the design's texts.
std::vector<TControl> ControlsOf(const TDialogKind& dialog) {
    // Compared by address: a copy of kRules would match none of these tests and fall through to
    // the draw's controls at the end.
    if (&dialog == &kRules)
        return {
            {"goalFrame", TKind::Frame, {8, 8, 393, 81}, {}, nullptr, kSunkenPanel},
            {"setupFrame", TKind::Frame, {8, 104, 393, 150}, {}, nullptr, kSunkenPanel},
            {"goalText",
             TKind::Text,
             {8, 8, 393, 41},
             QStringLiteral("Цель игры: занять наибольшую область. Игроки ходят по очереди, флажок игрока, который "
                            "ходит, подсвечен. Нажав на шар, можно увидеть область, куда Вы можете сходить. Если игрок "
                            "ходит в соседнюю ячейку, то его шар")},
            {"goalTextEnd",
             TKind::Text,
             {8, 48, 385, 49},
             QStringLiteral("копируется, иначе он перемещается. Если после хода рядом с Вашим шаром оказываются шары "
                            "противника, то они переходят к Вам. Игра идет до заполнения всего поля или блокировки "
                            "одного из игроков.")},
            {"editText",
             TKind::Text,
             {8, 104, 393, 55},
             QStringLiteral("В режиме настройки Вы можете сделать следующее: Нажав левой кнопкой на любой ячейке поля "
                            "вы можете поставить синий/красный шар. Нажав правой кнопкой на любой ячейке поля вы "
                            "можете сделать ее пустой (без шара) или выбитой (в нее нельзя будет сделать ход). ")},
            {"playersText",
             TKind::Text,
             {8, 157, 401, 41},
             QStringLiteral(
                 "Нажав на флажок, Вы можете установить кто будет ходить первым. Также Вы можете выбрать кто "
                 "будет играть за каждого из игроков: Человек или Искусственный интеллект (ИИ). Заложен ИИ "
                 "следующих уровней:")},
            {"levelsText",
             TKind::Text,
             {8, 197, 385, 27},
             QStringLiteral("1 - Жадный, его обыграть легче всего;\n2 - Умный, равный для человека соперник;")},
            {"strongestText",
             TKind::Text,
             {8, 223, 385, 27},
             QStringLiteral("3 - Хитрый, его обыграть довольно сложно, даже мне пока не удалось его обыграть.")},
            {"okButton", TKind::Button, {167, 268, 75, 25}, QStringLiteral("OK")},
        };
    if (&dialog == &kAbout)
        return {
            {"title", TKind::Text, {156, 8, 118, 23}, QStringLiteral("Zolvex v.1.00")},
            {"programmer", TKind::Text, {116, 32, 198, 19}, QStringLiteral("Программист: Zolvex")},
            {"mail", TKind::Text, {118, 56, 195, 16}, QStringLiteral("e-mail:zolvex@example.org")},
            {"noticeFrame", TKind::Frame, {15, 80, 401, 121}, {}, nullptr, kSunkenPanel},
            {"notice",
             TKind::Text,
             {27, 92, 377, 97},
             QStringLiteral("Zolvex — свободно распространяемая игра. Её можно бесплатно копировать, устанавливать и "
                            "дарить друзьям без ограничений. Программа распространяется «как есть», без каких-либо "
                            "гарантий.")},
            {"okButton", TKind::Button, {178, 220, 75, 25}, QStringLiteral("OK")},
        };
    // What is left are the result dialogs. A win shows three balls of the winner's colour; a draw,
    // the final fallback, shows red on the left, blue on the right and the half ball between them.
    const QString victory = QStringLiteral("Поздравляю с победой!");
    if (&dialog == &kRedWins) return ResultControls("ball_red", "ball_red", "ball_red", {96, 128, 121, 13}, victory);
    if (&dialog == &kBlueWins)
        return ResultControls("ball_blue", "ball_blue", "ball_blue", {96, 128, 121, 13}, victory);
    return ResultControls("ball_red", "ball_half", "ball_blue", {123, 128, 67, 13}, QStringLiteral("Поздравляю!"));
}

// QLabel derives from QFrame, so labels must be recognised before the fallback to Frame. A label
// counts as a picture only while it has a pixmap, so a picture that failed to load is reported as
// text.
TKind KindOf(const QWidget& control) {
    if (qobject_cast<const QPushButton*>(&control)) return TKind::Button;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->pixmap().isNull() ? TKind::Text : TKind::Picture;
    return TKind::Frame;
}

// Gives a widget's text in the form the design rows keep it, so that the two compare directly: a
// picture answers with its accessible name, a frame with an empty string.
QString TextOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->pixmap().isNull() ? label->text() : label->accessibleName();
    return {};
}

// Direct children only: their geometry is in the dialog's coordinates, as the design's places are,
// and the inner widgets of a control do not count as controls.
std::vector<QWidget*> ControlsIn(QDialog& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) controls.push_back(child);
    return controls;
}

// The design's control at its place, or null.
QWidget* ControlAt(QDialog& dialog, const TControl& row) {
    // Both place and kind must match, so a label standing where the design has a button is not
    // found. A control moved by a single pixel is not found either.
    for (QWidget* control : ControlsIn(dialog))
        if (control->geometry() == row.Place && KindOf(*control) == row.Kind) return control;
    return nullptr;
}

// Where the wrapped text of a label ends up, in its dialog's pixels.
QRect TextExtent(const QLabel& label) {
    // boundingRect takes alignment and wrapping in one flags value. Its result is in the label's
    // own coordinates; adding the label's position turns it into the dialog's, so text starting at
    // (0, 0) in a label placed at (8, 48) is reported at (8, 48).
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font()).boundingRect(label.contentsRect(), flags, label.text()).translated(label.pos());
}

// The line a character of a word-wrapped label is drawn on, as QLabel wraps
// its plain text.
int LineOfCharacter(const QLabel& label, qsizetype position) {
    // QTextLayout does not break a line at a newline character, but does at a line separator. One
    // character replaces one, so positions in label.text() stay valid in the layout.
    QString text = label.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // Each line needs its width before the next is created, as the width decides where the next
    // one starts. createLine() returns an invalid line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label.contentsRect().width());
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The range is half open: the character at textStart() + textLength() belongs to the next
        // line. A position of -1, as indexOf() gives for a text not found, lies on no line and
        // yields -1.
        if (position >= line.textStart() && position < line.textStart() + line.textLength()) return i;
    }
    return -1;
}

// Runs each test on a fresh dialog of the kind given by the parameter.
class DialogTest : public ::testing::TestWithParam<const TDialogKind*> {
protected:
    // Built without a parent, so the unique_ptr alone owns it, and not shown: tests of texts and
    // sizes need no window on the screen.
    void SetUp() override { dialog = GetParam()->Make(nullptr); }
    // Up as the main window shows it, without a nested loop.
    void Open() {
        // open() returns at once, unlike exec(). The wait then handles events until the window is
        // exposed, which the checks of clicks and of the frame depend on.
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    std::unique_ptr<QDialog> dialog;
};

// GoogleTest finds this by argument lookup; without it a failure would show the parameter as a
// bare address.
void PrintTo(const TDialogKind* kind, std::ostream* os) { *os << kind->Name; }

TEST_P(DialogTest, CaptionSizeAndBorderAreTheDesigns) {
    EXPECT_EQ(dialog->windowTitle(), GetParam()->Caption);
    EXPECT_EQ(dialog->size(), GetParam()->Client);
    // Equal limits are what keeps the user from resizing the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // This hint turns off the default title bar buttons, so only those asked for explicitly are
    // requested.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

// Every control of the design stands at its place with its text, and there
// is no other.
TEST_P(DialogTest, ControlsAndTextsAreTheDesigns) {
    const std::vector<TControl> design = ControlsOf(*GetParam());
    // The loop below finds a control that is missing or misplaced; only the count reveals an extra
    // one. It does not stop the test, so the loop can still name the row at fault.
    EXPECT_EQ(ControlsIn(*dialog).size(), design.size());
    for (const TControl& row : design) {
        QWidget* control = ControlAt(*dialog, row);
        ASSERT_NE(control, nullptr) << row.Name << " not at its place";
        EXPECT_EQ(TextOf(*control), row.Text) << row.Name;
        if (row.Kind == TKind::Frame) {
            EXPECT_EQ(static_cast<QFrame*>(control)->frameStyle(), row.Style) << row.Name;
        }
        if (row.Kind == TKind::Picture) {
            const bool doubled = dialog->devicePixelRatioF() > 1.0;
            const QImage expected(QStringLiteral(":/images/%1%2.png")
                                      .arg(QLatin1String(row.Picture), doubled ? QStringLiteral("@2x") : QString()));
            ASSERT_FALSE(expected.isNull()) << row.Picture;
            const QPixmap shown = static_cast<QLabel*>(control)->pixmap();
            // The size in pixels divided by the pixel ratio: an 80x82 pixmap with ratio 2 still
            // measures 40x41.
            EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(40, 41)) << row.Name;
            // Premultiplied, as on screen: what a transparent pixel carries does not count.
            EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << row.Name;
        }
    }
}

// Checked while the dialog is up, after its own layout has run; also at
// twice the pixel density (ctest dialogs-at-2x).
TEST_P(DialogTest, TextsStayInsideTheirLabelsAndFrames) {
    Open();
    // Gathered before the texts are checked, because the design does not list frames first: in the
    // about dialog three texts come before the frame.
    std::vector<QRect> frames;
    for (const TControl& row : ControlsOf(*GetParam()))
        if (row.Kind == TKind::Frame) frames.push_back(row.Place);
    for (const TControl& row : ControlsOf(*GetParam())) {
        if (row.Kind != TKind::Text) continue;
        // qobject_cast passes null through, so the check below covers both a control that was not
        // found and one of another class.
        const auto* label = qobject_cast<QLabel*>(ControlAt(*dialog, row));
        ASSERT_NE(label, nullptr) << row.Name;
        const QRect extent = TextExtent(*label);
        EXPECT_TRUE(label->geometry().contains(extent)) << row.Name << ": text at " << extent.x() << "," << extent.y()
                                                        << " " << extent.width() << "x" << extent.height();
        // Being inside the label is not enough, since some labels reach past their frame:
        // playersText ends at x 409 and its frame at 401, goalTextEnd ends at y 97 and its frame
        // at 89. The text itself must stop before the frame does. A label that touches no frame,
        // such as the about dialog's title, skips this check.
        for (const QRect& frame : frames) {
            if (frame.intersects(label->geometry())) {
                EXPECT_TRUE(frame.contains(extent)) << row.Name << ": text reaches x " << extent.right();
            }
        }
    }
}

TEST_P(DialogTest, TheOnlyButtonIsTheDefaultOneAndAccepts) {
    // This search goes through nested children too, unlike ControlsIn, so a button inside another
    // widget would also be counted.
    const auto buttons = dialog->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_TRUE(buttons[0]->isDefault());
    Open();
    // Connected after the dialog is up and before the click, so that it records just what the
    // click causes.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Must stop the test on failure, as the next line reads the first recorded signal.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toInt(), QDialog::Accepted);
}

TEST_P(DialogTest, EscCloses) {
    Open();
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // Sent to the dialog and not to its button. QDialog answers Escape with reject(), so the
    // result differs from that of the button.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toInt(), QDialog::Rejected);
}

// Centred by the frame, title bar included, on the screen's free area;
// one larger than the area keeps its frame's corner inside.
TEST_P(DialogTest, OpensCentredByItsFrameOnTheScreen) {
    Open();
    const QRect area = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    // Too large in even one direction, the frame cannot fit, and centring it would push its title
    // bar or edge off the area. Only the top left corner is checked then.
    if (frame.width() > area.width() || frame.height() > area.height()) {
        EXPECT_TRUE(area.contains(frame.topLeft()));
        return;
    }
    // The x and y offsets are added up, and one pixel in total is allowed: positions are whole
    // pixels, so an odd difference in size cannot be halved exactly.
    EXPECT_LE((frame.center() - area.center()).manhattanLength(), 1)
        << "frame at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// The lambda puts the kind's name in place of an index, giving names such as
// EveryDialog/DialogTest.EscCloses/Rules. Five kinds and six tests make thirty runs.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogTest, ::testing::ValuesIn(kEveryDialog),
                         [](const auto& info) { return std::string(info.param->Name); });

TEST(RulesDialog, TheSecondLevelStartsItsOwnLine) {
    TRulesDialog dialog(nullptr);
    // The row is picked by its index in the rules design, counting from 0. The name check below
    // catches a row added or removed before it.
    const TControl row = ControlsOf(kRules)[6];
    ASSERT_STREQ(row.Name, "levelsText");
    const auto* label = qobject_cast<QLabel*>(ControlAt(dialog, row));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(LineOfCharacter(*label, 0), 0);
    EXPECT_EQ(LineOfCharacter(*label, label->text().indexOf(QStringLiteral("2 -"))), 1);
    EXPECT_EQ(LineOfCharacter(*label, label->text().size() - 1), 1) << "each item fits its line";
}

TEST(AboutDialog, FacesAndColoursAreTheDesigns) {
    TAboutDialog dialog(nullptr);
    struct TFace {
        const char* Name;
        QString Family;
        int PixelSize;
        bool Bold;
        bool Underline;
        QColor Colour;
    };
    // Labels without a colour of their own must show the dialog's, whatever the desktop's palette
    // makes it.
    const QColor ordinary = dialog.palette().color(QPalette::WindowText);
    const TFace faces[] = {
        {"title", QStringLiteral("Comic Neue"), 16, false, false, QColor(255, 0, 255)},
        {"programmer", QStringLiteral("Liberation Serif"), 16, true, false, ordinary},
        {"mail", QStringLiteral("Liberation Sans"), 13, false, true, Qt::blue},
        {"notice", QStringLiteral("Liberation Sans"), 11, false, false, ordinary},
    };
    const std::vector<TControl> design = ControlsOf(kAbout);
    for (const TFace& face : faces) {
        const auto row = std::find_if(design.begin(), design.end(),
                                      [&](const TControl& c) { return QLatin1String(c.Name) == face.Name; });
        // Stops before the iterator is used: a name absent from the design gives end(), which must
        // not be dereferenced.
        ASSERT_NE(row, design.end()) << face.Name;
        const auto* label = qobject_cast<QLabel*>(ControlAt(dialog, *row));
        ASSERT_NE(label, nullptr) << face.Name;
        EXPECT_EQ(label->font().family(), face.Family) << face.Name;
        // font() tells the family asked for and QFontInfo the one actually matched. They differ
        // when the font is missing and another one is substituted.
        EXPECT_EQ(QFontInfo(label->font()).family(), face.Family) << face.Name << " is installed";
        EXPECT_EQ(label->font().pixelSize(), face.PixelSize) << face.Name;
        EXPECT_EQ(label->font().bold(), face.Bold) << face.Name;
        EXPECT_EQ(label->font().underline(), face.Underline) << face.Name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), face.Colour) << face.Name;
    }
}

TEST(DialogFont, IsTheSmallCondensedSans) {
    TRulesDialog dialog(nullptr);
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Liberation Sans"));
    // pixelSize() is -1 for a font set in points, so this also demands a size given in pixels,
    // which the design's fixed places rely on.
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    // Stretch is a percentage of the normal width: 95 is slightly condensed.
    EXPECT_EQ(dialog.font().stretch(), 95);
}

// A screen reader reads the dialog's texts or, when there is one, its
// description in their place: the counts go with the text.
TEST(ResultDialog, ItsTextTellsTheCountsToAScreenReader) {
    const TResultDialog dialog(TGameResult::BlueWins, 3, 58, nullptr);
    EXPECT_TRUE(dialog.accessibleDescription().isEmpty());
    QStringList names;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->pixmap().isNull()) names << label->accessibleName();
    EXPECT_EQ(names, QStringList{QStringLiteral("Поздравляю с победой! Победа синих: синие 58, красные 3")});
}

// Each way of closing a result dialog ends it once.
struct TClosing {
    const char* Name;
    std::function<void(QDialog&)> Close;
};

// Names the closing in failure messages, where GoogleTest would otherwise print the raw bytes of
// the structure.
void PrintTo(const TClosing& c, std::ostream* os) { *os << c.Name; }

class ResultDialogClosing : public ::testing::TestWithParam<TClosing> {};

TEST_P(ResultDialogClosing, EndsTheDialogOnce) {
    TResultDialog dialog(TGameResult::Draw, 30, 30, nullptr);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    GetParam().Close(dialog);
    // Lets the event loop run, so that a second finished signal arriving late would still be
    // counted. The result code is not compared, as the ways of closing differ in it.
    QTest::qWait(10);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 1);
}

// Key_Enter is the keypad's key and Key_Return the main one; QDialog presses the default button
// for both. close() sends the close event that the title bar's button leads to.
INSTANTIATE_TEST_SUITE_P(EveryWay, ResultDialogClosing,
                         ::testing::Values(TClosing{"Button",
                                                    [](QDialog& d) {
                                                        QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton);
                                                    }},
                                           TClosing{"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Enter); }},
                                           TClosing{"Return", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
                                           TClosing{"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                                           TClosing{"CloseButton", [](QDialog& d) { d.close(); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The frame is known only once the window is up: the window is centred
// again by it.
TEST(CenterByFrame, CentresAgainOnceTheFrameIsKnown) {
    QWidget window;
    window.setFixedSize(200, 100);
    const QRect area(100, 50, 800, 600);
    CenterByFrame(window, area);
    // Centred by the bare size: 100 + (800 - 200) / 2 = 400 and 50 + (600 - 100) / 2 = 300.
    EXPECT_EQ(window.pos(), QPoint(400, 300)) << "no frame known yet";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_LE((window.frameGeometry().center() - area.center()).manhattanLength(), 1);
}

// A mapped parent's frame stands in for the dialog's own: it opens in its
// final place at once.
TEST(CenterByFrame, TakesTheParentsFrameBeforeItsOwnIsKnown) {
    QWidget parent;
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Left, top, right and bottom in QMargins' order. The operands swap for the last two because
    // the frame lies outside the window there, which keeps each margin from being negative: a
    // window whose inside starts 30 pixels below its frame's top has a top margin of 30.
    const QMargins margins(parent.geometry().left() - parent.frameGeometry().left(),
                           parent.geometry().top() - parent.frameGeometry().top(),
                           parent.frameGeometry().right() - parent.geometry().right(),
                           parent.frameGeometry().bottom() - parent.geometry().bottom());
    QDialog dialog(&parent);
    dialog.setFixedSize(200, 100);
    const QRect area(0, 0, 1000, 700);
    CenterByFrame(dialog, area);
    // grownBy adds the margins of both sides: with 4 at the sides and bottom and 30 on top,
    // 200x100 becomes 208x134. That outer rectangle is centred, and pos() of a top-level window is
    // the frame's corner, so the two corners compare directly.
    QRect expected(QPoint(), dialog.size().grownBy(margins));
    expected.moveCenter(area.center());
    EXPECT_EQ(dialog.pos(), expected.topLeft());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Exact, with no pixel to spare: once shown, the dialog must not have moved from the place
    // computed beforehand.
    EXPECT_EQ(dialog.frameGeometry(), expected);
}

}  // namespace
