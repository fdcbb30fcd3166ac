/*
 * Holds the program's dialogs to a table of captions, client sizes, control rectangles and texts,
 * and checks that wrapped label text stays inside its label and inside the bevels around it.
 * Cases() builds the table with functions in place of dialogs, and the test hands them its
 * fixture's program to reach the real controls. The checks run from a timer inside the dialog's
 * own modal loop, and the last step there closes the dialog so that the test can end.
 */
#include "ProgramFixture.h"

#include <QFontMetrics>
#include <QTest>

using namespace platform;

namespace {

// One control of a dialog as its table gives it.
struct TControlRow {
    const char* Name;
    QRect Rect;
    QString Text;  // a label's or button's text; empty for the rest
};

struct TDialogCase {
    const char* Name;
    // A function, because the table is built apart from any fixture: the dialog exists only in the
    // program passed in.
    std::function<TForm&(TProgram&)> Dialog;
    QString Caption;
    QSize Client;
    std::function<std::vector<std::pair<TControlRow, QWidget*>>(TProgram&)> Controls;
};

void PrintTo(const TDialogCase& c, std::ostream* os) { *os << c.Name; }

// Gives an empty string for a control that is neither label nor push button, such as a bevel or an
// image.
QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    return {};
}

// Where the wrapped text of a label ends up, in its dialog's pixels.
QRect TextExtent(const QLabel& label) {
    // The area is in the label's own coordinates, so the extent is moved by the label's position
    // before it can be compared with geometry(). Text starting at x 0 in a label placed at 96 is
    // reported at 96.
    const QRect area = label.contentsRect();
    // Word wrap is a property apart from the alignment; without its flag a long text would be
    // measured unwrapped and seem too wide.
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    QRect extent = QFontMetrics(label.font()).boundingRect(area, flags, label.text());
    return extent.translated(label.pos());
}

// The text is compared exactly, so the 61 spaces between the two sentences count too.
const QString kRules5 = QStringLiteral("1 - Жадный, его обыграть легче всего;") + QString(61, QLatin1Char(' ')) +
                        QStringLiteral("2 - Умный, равный для человека соперник;");

std::vector<TDialogCase> Cases() {
    const auto resultControls = [](TRedF& f, QRect label, const QString& text) {
        return std::vector<std::pair<TControlRow, QWidget*>>{
            {{"Bevel1", {8, 8, 297, 145}, {}}, f.Bevel1},
            {{"Image1", {136, 56, 40, 41}, {}}, f.Image1},
            {{"Bevel2", {128, 48, 57, 57}, {}}, f.Bevel2},
            {{"Image2", {256, 16, 40, 41}, {}}, f.Image2},
            {{"Image3", {16, 16, 40, 41}, {}}, f.Image3},
            {{"Label1", label, text}, f.Label1},
            {{"OKBtn", {119, 164, 75, 25}, QStringLiteral("Спасибо")}, f.OKBtn}};
    };
    using TPick = TRedF& (*)(TProgram&);
    // The three result dialogs differ only in caption, label rectangle and label text. Everything
    // is captured by value, since the functions outlive Cases(). The label is centred in the
    // client width of 313: (313 - 121) / 2 = 96, and (313 - 67) / 2 = 123 for the draw.
    const auto resultCase = [=](const char* name, TPick pick, const QString& caption, QRect label,
                                const QString& text) -> TDialogCase {
        return {name,
                [pick](TProgram& p) -> TForm& { return pick(p); },
                caption,
                {313, 199},
                [=](TProgram& p) { return resultControls(pick(p), label, text); }};
    };
    const QString congratulation = QStringLiteral("Поздравляю с победой!");
    return {
        resultCase(
            "RedF", [](TProgram& p) -> TRedF& { return p.RedF; }, QStringLiteral("Победа"), {96, 128, 121, 13},
            congratulation),
        resultCase(
            "BlueF", [](TProgram& p) -> TRedF& { return p.BlueF; }, QStringLiteral("Победа"), {96, 128, 121, 13},
            congratulation),
        resultCase(
            "BlueRed", [](TProgram& p) -> TRedF& { return p.BlueRed; }, QStringLiteral("Ничья!"), {123, 128, 67, 13},
            QStringLiteral("Поздравляю!")),
        {"RulesDlg",
         [](TProgram& p) -> TForm& { return p.RulesDlg; },
         QStringLiteral("Правила"),
         {409, 303},
         [](TProgram& p) {
             // A row that takes its text from the control itself tests only place and fit; Label5
             // and the button have their wording fixed here.
             TRulesDlg& d = p.RulesDlg;
             return std::vector<std::pair<TControlRow, QWidget*>>{
                 {{"Label1", {8, 8, 393, 41}, d.Label1->text()}, d.Label1},
                 {{"Label2", {8, 48, 385, 49}, d.Label2->text()}, d.Label2},
                 {{"Bevel1", {8, 8, 393, 81}, {}}, d.Bevel1},
                 {{"Label3", {8, 104, 393, 55}, d.Label3->text()}, d.Label3},
                 {{"Label4", {8, 157, 401, 41}, d.Label4->text()}, d.Label4},
                 {{"Label5", {8, 197, 385, 27}, kRules5}, d.Label5},
                 {{"Label6", {8, 223, 385, 27}, d.Label6->text()}, d.Label6},
                 {{"Bevel2", {8, 104, 393, 150}, {}}, d.Bevel2},
                 {{"OKBtn", {167, 268, 75, 25}, QStringLiteral("OK")}, d.OKBtn}};
         }},
        {"AboutDlg",
         [](TProgram& p) -> TForm& { return p.AboutDlg; },
         QStringLiteral("О программе"),
         {431, 257},
         [](TProgram& p) {
             // Notice sits 12 pixels inside Bevel1 on every side: 27 - 15 and 92 - 80 at the top
             // left, with a width and height 24 smaller.
             TAboutDlg& d = p.AboutDlg;
             return std::vector<std::pair<TControlRow, QWidget*>>{
                 {{"Label1", {156, 8, 118, 23}, QStringLiteral("Zolvex v.1.00")}, d.Label1},
                 {{"Label2", {116, 32, 198, 19}, d.Label2->text()}, d.Label2},
                 {{"Label3", {118, 56, 195, 16}, d.Label3->text()}, d.Label3},
                 {{"Bevel1", {15, 80, 401, 121}, {}}, d.Bevel1},
                 {{"Notice", {27, 92, 377, 97}, d.Notice->text()}, d.Notice},
                 {{"OKBtn", {178, 220, 75, 25}, QStringLiteral("OK")}, d.OKBtn}};
         }},
        {"VideoDlg",
         [](TProgram& p) -> TForm& { return p.VideoDlg; },
         QStringLiteral("Вы победили искусственный интеллект"),
         {313, 194},
         [](TProgram& p) {
             return std::vector<std::pair<TControlRow, QWidget*>>{{{"Scr", {0, 0, 313, 194}, {}}, p.VideoDlg.Scr}};
         }},
    };
}

class DialogLayout : public ProgramTest, public ::testing::WithParamInterface<TDialogCase> {};

// Checked while the dialog is up, after its own layout has run.
TEST_P(DialogLayout, ControlsStandAsDesignedAndTextsStayInTheirFrames) {
    TForm& dialog = GetParam().Dialog(*program);
    // Compared by address, because several dialogs are handled through the same type.
    Hold = [&](TForm& form) { return &form == &dialog; };
    // Shows at the end that the timer's checks ran to their end; without it a dialog that closed
    // early would pass unchecked.
    bool checked = false;
    // Set before ShowModal(), which returns only after the dialog is closed; the timer fires in
    // the loop it runs.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::qWait(20);
        EXPECT_EQ(dialog.windowTitle(), GetParam().Caption);
        EXPECT_EQ(dialog.size(), GetParam().Client);
        const auto controls = GetParam().Controls(*program);
        // Gathered in a pass of their own, since a label's row may come before that of its bevel.
        std::vector<QRect> frames;
        for (const auto& [row, control] : controls)
            if (dynamic_cast<TBevel*>(control)) frames.push_back(control->geometry());
        for (const auto& [row, control] : controls) {
            EXPECT_EQ(control->geometry(), row.Rect) << row.Name;
            if (!row.Text.isEmpty()) {
                EXPECT_EQ(TextOf(control), row.Text) << row.Name;
            }
            const auto* label = qobject_cast<QLabel*>(control);
            if (!label || label->text().isEmpty()) continue;
            const QRect extent = TextExtent(*label);
            EXPECT_TRUE(label->geometry().contains(extent))
                << row.Name << ": text at " << extent.x() << "," << extent.y() << " " << extent.width() << "x"
                << extent.height();
            for (const QRect& frame : frames) {
                // A label's rectangle may reach past its frame, so the text is what must fit. In
                // the rules, Label2 ends at y 96 while Bevel1 ends at 88.
                if (frame.intersects(label->geometry())) {
                    EXPECT_TRUE(frame.contains(extent)) << row.Name << ": text reaches x " << extent.right();
                }
            }
        }
        checked = true;
        // This ends ShowModal(). The checks above are EXPECT, not ASSERT, so a failed one doesn't
        // return early and leave the dialog open.
        dialog.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    EXPECT_TRUE(checked);
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLayout, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
