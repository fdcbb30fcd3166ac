#include "Platform.h"
#include "ProgramFixture.h"
#include "SoundServer.h"
#include "TestBoards.h"
#include "WaveOutput.h"

#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace platform;
using namespace std::chrono;

extern TSoundServer* soundServer;
extern TFeeder* feeder;

namespace {

constexpr int kLoud = 1000;  // of 32767: well above the silence of a null sink

struct TRequest {
    QString Name;
    TClock::time_point At;
};

// The real program at the real pace, heard at the sound server.
class RealAudio : public ProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(soundServer->Ready()) << "the private sound server did not start";
        ProgramTest::SetUp();
        SetTimeScale(1);
        TMediaPlayer::SetOpenObserver([this](const QString& name) { Requests.push_back({name, TClock::now()}); });
    }
    void Wait(int ms) {
        RunUntil([] { return false; }, ms);
    }

    std::vector<TRequest> Requests;
};

// Where each wave itself first gets loud.
double LeadMs(const QString& name) {
    const std::vector<std::int16_t> wave = *DecodeWave(FindDataFile(name));
    return FirstLoud(wave, 0, kLoud) * 1000.0 / TSoundServer::kRate;
}

double Ms(TClock::duration d) { return duration<double, std::milli>(d).count(); }

TEST_F(RealAudio, EverySoundStartsWithin100msOfItsRequest) {
    PressCell(1, 1);  // a blue ball next to red's corner
    const auto recorder = soundServer->Record();
    Wait(1500);  // the recorder connects
    const TClock::time_point toneAt = feeder->PlayTone(Tone(880, 0.1));
    Wait(500);

    Click(Form().Start);
    Wait(1500);
    ASSERT_EQ(Board().DoMove(0, 1, 0, 0, csRed, false), 25) << "a clone that captures one";
    PressCell(0, 0);
    PressCell(0, 1);
    Wait(800);
    ASSERT_EQ(Board().DoMove(0, 3, 0, 4, csBlue, false), 15) << "a plain clone";
    PressCell(0, 4);
    PressCell(0, 3);
    Wait(500);
    ASSERT_EQ(Board().DoMove(4, 6, 4, 8, csRed, false), 0) << "a jump";
    PressCell(4, 8);
    PressCell(4, 6);
    Wait(800);
    recorder->Stop();

    std::vector<QString> names;
    for (const TRequest& r : Requests) names.push_back(r.Name);
    ASSERT_EQ(names, (std::vector<QString>{"Start.wav", "Copy.wav", "eat.wav", "Copy.wav", "Move.wav"}));

    const std::vector<std::int16_t>& heard = recorder->Samples();
    const auto firstLoudAfter = [&](TClock::time_point t) { return FirstLoud(heard, recorder->SampleAt(t), kLoud); };
    const std::size_t tone = firstLoudAfter(toneAt - milliseconds(100));
    ASSERT_NE(tone, std::string::npos) << "the clock tone was not heard";
    const double toneLate = Ms(recorder->TimeOf(tone) - toneAt);
    std::cout << "clock tone: heard " << std::lround(toneLate) << " ms after it was written\n";
    EXPECT_LT(std::abs(toneLate), 50) << "the recording's clock is off";

    std::vector<TClock::time_point> starts;
    for (const TRequest& request : Requests) {
        const std::size_t onset = firstLoudAfter(request.At - milliseconds(20));
        ASSERT_NE(onset, std::string::npos) << request.Name.toStdString() << " was never heard";
        const TClock::time_point start =
            recorder->TimeOf(onset) -
            duration_cast<TClock::duration>(duration<double, std::milli>(LeadMs(request.Name)));
        const double late = Ms(start - request.At);
        std::cout << request.Name.toStdString() << ": heard " << std::lround(late) << " ms after its request\n";
        EXPECT_LT(late, 100) << request.Name.toStdString();
        starts.push_back(start);
    }
    const double copyToEat = Ms(starts[2] - starts[1]);
    std::cout << "Copy.wav to eat.wav: " << std::lround(copyToEat) << " ms\n";
    EXPECT_NEAR(copyToEat, 1000, 150);
}

}  // namespace

namespace {

// Resident memory in kB and threads of this process.
struct TFootprint {
    long ResidentKb = 0;
    long Threads = 0;
};

// Idle workers of Qt's and GLib's thread pools are not counted: they end
// by themselves once they have been idle for a while.
bool IsPoolWorker(const std::string& name) { return name == "Thread (pooled)" || name.rfind("pool-", 0) == 0; }

TFootprint Footprint() {
    std::ifstream status("/proc/self/status");
    TFootprint footprint;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) footprint.ResidentKb = std::stol(line.substr(6));
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!IsPoolWorker(name)) ++footprint.Threads;
    }
    return footprint;
}

// Under the address sanitizer freed memory waits in its quarantine, so the
// resident size only grows; the threads still count.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentMemoryCounts = false;
#else
constexpr bool kResidentMemoryCounts = true;
#endif

// Size 4, one empty cell: red's move into it fills the board and wins.
const std::vector<std::string> kRedWinsByOneMove = {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"};

// The first video of a run maps the decoders' libraries and opens the
// video's sound connection, which stay for the run; after that every
// showing gives back what it took.
TEST_F(RealAudio, TheVictoryVideoGivesItsMemoryBack) {
    SetTimeScale(0.3);  // the video dialog closes by its timer after 3.9 s
    ChooseItem(Form().DoskaSize, 0);
    ChooseItem(Form().BlueIE, 1);
    Hold = [this](TForm& form) { return &form == &program->VideoDlg; };
    struct TLimit {
        long Kb, Threads;
    };
    for (const TLimit limit : {TLimit{20 * 1024, 5}, TLimit{10 * 1024, 2}, TLimit{10 * 1024, 2}}) {
        PutColumns(Board(), kRedWinsByOneMove);
        Click(Form().RedFlagH->isVisible() ? Form().RedFlagH : Form().RedFlag);
        Click(Form().Start);
        Wait(1500);
        const TFootprint before = Footprint();
        PressCell(3, 2);
        PressCell(3, 3);
        ASSERT_TRUE(Form().SetupMode);
        Wait(1000);
        const TFootprint after = Footprint();
        std::cout << "victory video: resident " << before.ResidentKb / 1024 << " MB before, " << after.ResidentKb / 1024
                  << " MB after; threads " << before.Threads << " before, " << after.Threads << " after\n";
        if (kResidentMemoryCounts) {
            EXPECT_LE(after.ResidentKb - before.ResidentKb, limit.Kb);
        }
        EXPECT_LE(after.Threads - before.Threads, limit.Threads);
    }
    const QString video = QStringLiteral("Вы победили искусственный интеллект");
    EXPECT_EQ(ModalTitles, (std::vector<QString>{video, QStringLiteral("Победа"), video, QStringLiteral("Победа"),
                                                 video, QStringLiteral("Победа")}));
}

}  // namespace

namespace {

// Sound stays at the wave's level from its onset until the wave ends or the
// next sound cuts it off.
TEST_F(RealAudio, AWholeComputerGameIsHeardSoundBySound) {
    ChooseItem(Form().DoskaSize, 0);
    ChooseItem(Form().RedIE, 1);
    ChooseItem(Form().BlueIE, 3);
    // The result dialog stays up while the win sound plays.
    Hold = [](TForm& dialog) {
        QTimer::singleShot(2500, &dialog, [&dialog] { dialog.SetModalResult(mrOk); });
        return true;
    };
    const auto recorder = soundServer->Record();
    Wait(1500);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Form().SetupMode; }, 300000));
    Wait(300);
    recorder->Stop();

    const std::vector<std::int16_t>& heard = recorder->Samples();
    const auto sampleAt = [&](TClock::time_point t) { return recorder->SampleAt(t); };
    int late = 0;
    int cut = 0;
    for (std::size_t k = 0; k < Requests.size(); ++k) {
        const TRequest& request = Requests[k];
        const std::size_t onset = FirstLoud(heard, sampleAt(request.At - milliseconds(20)), kLoud);
        const double lateMs =
            onset == std::string::npos ? 1e9 : Ms(recorder->TimeOf(onset) - request.At) - LeadMs(request.Name);
        // Heard for the wave's length, or until the next request.
        const std::vector<std::int16_t> wave = *DecodeWave(FindDataFile(request.Name));
        double lastLoudMs = 0;
        for (std::size_t n = 0; n < wave.size(); ++n)
            if (std::abs(wave[n]) >= kLoud) lastLoudMs = n * 1000.0 / TSoundServer::kRate;
        const TClock::time_point end = k + 1 < Requests.size()
                                           ? std::min(Requests[k + 1].At, request.At + milliseconds(long(lastLoudMs)))
                                           : request.At + milliseconds(long(lastLoudMs));
        const std::size_t from = onset == std::string::npos ? heard.size() : onset;
        const std::size_t until = std::min(heard.size(), sampleAt(end + milliseconds(60)));
        std::size_t lastHeard = 0;
        for (std::size_t n = from; n < until; ++n)
            if (std::abs(heard[n]) >= kLoud) lastHeard = n;
        const double heardUntilMs = lastHeard ? Ms(recorder->TimeOf(lastHeard) - request.At) : 0;
        const bool wasCut = heardUntilMs < Ms(end - request.At) - 60;
        if (lateMs >= 100) ++late;
        if (wasCut) ++cut;
        std::cout << request.Name.toStdString() << ": " << std::lround(lateMs) << " ms late, heard until "
                  << std::lround(heardUntilMs) << " of " << std::lround(Ms(end - request.At)) << " ms"
                  << (wasCut ? "  CUT" : "") << "\n";
    }
    EXPECT_EQ(late, 0);
    EXPECT_EQ(cut, 0);
    EXPECT_GT(Requests.size(), 20u);
}

}  // namespace
