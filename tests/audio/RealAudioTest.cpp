#include "DataFiles.h"
#include "Footprint.h"
#include "ProgramFixture.h"
#include "ResultDialog.h"
#include "SoundFiles.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"
#include "SoundServer.h"
#include "WaveDecoder.h"

#include <QFile>
#include <QTimer>

#include <iostream>
#include <map>

using namespace std::chrono;

extern TSoundServer* soundServer;
extern TSoundOutput* soundOutput;
extern std::unique_ptr<TFeeder> feeder;

namespace {

constexpr int kLoud = 1000;  // of 32767: well above the silence of a null sink
#ifdef ZOLVEX_SANITIZED_BUILD
constexpr double kLateMs = 100;
#else
constexpr double kLateMs = 30;
#endif

struct TRequest {
    TSound Sound;
    TClock::time_point At;
};

// The real player, with the time of each request.
class TTimedSounds : public TGameSounds {
public:
    explicit TTimedSounds(TGameSounds& player) : player_(player) {}
    void Play(TSound sound) override {
        Requests.push_back({sound, TClock::now()});
        player_.Play(sound);
    }
    void Stop() override { player_.Stop(); }
    void Preload() override { player_.Preload(); }

    std::vector<TRequest> Requests;

private:
    TGameSounds& player_;
};

const std::vector<std::int16_t>& WaveOf(TSound sound) {
    static std::map<TSound, TWave> waves;
    TWave& wave = waves[sound];
    if (!wave) {
        QFile file(TDataFiles().Find(SoundFileName(sound)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << SoundFileName(sound).toStdString();
        wave = DecodeWave(file.readAll()).Wave;
        EXPECT_TRUE(wave);
        if (!wave) wave = std::make_shared<std::vector<std::int16_t>>();
    }
    return *wave;
}

// Where each wave itself first gets loud.
double LeadMs(TSound sound) { return FirstLoud(WaveOf(sound), 0, kLoud) * 1000.0 / TSoundServer::kRate; }

std::string Name(TSound sound) { return SoundFileName(sound).toStdString(); }

double Ms(TClock::duration d) { return duration<double, std::milli>(d).count(); }

// The real window at the real pace, its sounds from the real player over
// the real output, heard at the sound server.
class RealAudio : public ProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(soundServer->Ready()) << "the private sound server did not start";
        ProgramTest::SetUp();
        player_ = std::make_unique<TSoundPlayer>(*Files, *soundOutput);
        timed_ = std::make_unique<TTimedSounds>(*player_);
        OpenWindow(TFlowTimes{}, timed_.get());
    }
    void TearDown() override {
        ProgramTest::TearDown();
        timed_.reset();
        player_.reset();
    }
    std::vector<TRequest>& Requests() { return timed_->Requests; }
    std::vector<TSound> Requested() {
        std::vector<TSound> sounds;
        for (const TRequest& r : Requests()) sounds.push_back(r.Sound);
        return sounds;
    }
    // When each request was heard to start, the wave's own lead taken off;
    // fails if one was never heard, or was late once the delay of the
    // feeder's tick before it is taken off.
    std::vector<TClock::time_point> Starts(const TRecorder& recorder, std::size_t from = 0) {
        const std::vector<TClock::time_point> ticks = feeder->Ticks();
        std::vector<TClock::time_point> starts;
        for (std::size_t k = from; k < Requests().size(); ++k) {
            const TRequest& request = Requests()[k];
            const std::size_t onset =
                FirstLoud(recorder.Samples(), recorder.SampleAt(request.At - milliseconds(20)), kLoud);
            EXPECT_NE(onset, std::string::npos) << Name(request.Sound) << " was never heard";
            if (onset == std::string::npos) return starts;
            const TClock::time_point start =
                recorder.TimeOf(onset) -
                duration_cast<TClock::duration>(duration<double, std::milli>(LeadMs(request.Sound)));
            const double late = Ms(start - request.At);
            const double tickLate = recorder.TickLateMs(ticks, request.At);
            std::cout << Name(request.Sound) << ": heard " << std::lround(late) << " ms after its request, its tick "
                      << std::lround(tickLate) << " ms after it was written\n";
            EXPECT_LT(late - std::max(0.0, tickLate), kLateMs) << Name(request.Sound);
            starts.push_back(start);
        }
        return starts;
    }
    // A person's move by two presses.
    void Move(TCellAddr from, TCellAddr to) {
        PressCell(from.Col, from.Idx);
        PressCell(to.Col, to.Idx);
    }

    std::unique_ptr<TSoundPlayer> player_;
    std::unique_ptr<TTimedSounds> timed_;
};

TEST_F(RealAudio, EverySoundStartsWithin30msOfItsRequest) {
    PressCell(1, 1);  // a blue ball next to red's corner
    const auto recorder = soundServer->Record();
    Wait(1500);  // the recorder connects

    Click(Window().StartButton());
    Wait(1500);
    Move({0, 0}, {0, 1});  // a clone that captures one
    Wait(1800);
    Move({0, 4}, {0, 3});  // a plain clone
    Wait(1300);
    Move({4, 8}, {4, 6});  // a jump
    Wait(800);
    recorder->Stop();

    ASSERT_EQ(Requested(),
              (std::vector<TSound>{TSound::Start, TSound::Copy, TSound::Capture, TSound::Copy, TSound::Move}));
    const double tickLate = recorder->TickLateMs(feeder->Ticks(), Requests().front().At);
    std::cout << "clock tick: heard " << std::lround(tickLate) << " ms after it was written\n";
    EXPECT_LT(std::abs(tickLate), 50) << "the recording's clock is off";

    const std::vector<TClock::time_point> starts = Starts(*recorder);
    ASSERT_EQ(starts.size(), Requests().size());
    const double copyToEat = Ms(starts[2] - starts[1]);
    std::cout << "Copy.wav to eat.wav: " << std::lround(copyToEat) << " ms\n";
    EXPECT_NEAR(copyToEat, 1000, 150);
}

// The sound server goes in the middle of a game while a move's sound
// plays and stays away for 4 s, three times: each time the next move's
// sounds are heard on the server that came back.
TEST_F(RealAudio, TheNextSoundIsHeardAfterTheSoundServerWentWhileOnePlayed) {
    Click(Window().StartButton());
    Wait(1500);
    for (int round = 1; round <= 3; ++round) {
        const auto first = FirstLegalMove(Game());
        ASSERT_TRUE(first);
        Move(first->first, first->second);
        Wait(150);  // its sound plays
        feeder.reset();
        soundServer->Kill();
        Wait(4000);
        ASSERT_TRUE(soundServer->StartAgain()) << "the sound server did not come back";
        feeder = soundServer->Feed();
        const auto recorder = soundServer->Record();
        Wait(3000);
        const std::size_t before = Requests().size();
        const auto next = FirstLegalMove(Game());
        ASSERT_TRUE(next);
        Move(next->first, next->second);
        Wait(1300);
        recorder->Stop();
        ASSERT_GT(Requests().size(), before) << "round " << round;
        EXPECT_EQ(Starts(*recorder, before).size(), Requests().size() - before) << "round " << round;
    }
}

// Each sound starts in time, judged against the feeder's tick before it,
// and stays at the wave's level from its onset until the wave ends or the
// next sound cuts it off.
TEST_F(RealAudio, AWholeComputerGameIsHeardSoundBySound) {
    ChooseItem(Window().SizeGroup(), 0);
    ChooseItem(Window().PlayerGroup(csRed), 1);
    ChooseItem(Window().PlayerGroup(csBlue), 3);
    // The result dialog stays up while the win sound plays.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [this, &closer] {
        if (TResultDialog* dialog = Open<TResultDialog>()) {
            closer.stop();
            QTimer::singleShot(2500, dialog, [dialog] { dialog->accept(); });
        }
    });
    closer.start(5);
    const auto recorder = soundServer->Record();
    Wait(1500);
    Click(Window().StartButton());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }, 300000));
    Wait(300);
    recorder->Stop();

    const std::vector<std::int16_t>& heard = recorder->Samples();
    const std::vector<TClock::time_point> ticks = feeder->Ticks();
    const auto sampleAt = [&](TClock::time_point t) { return recorder->SampleAt(t); };
    int late = 0;
    int cut = 0;
    for (std::size_t k = 0; k < Requests().size(); ++k) {
        const TRequest& request = Requests()[k];
        const std::size_t onset = FirstLoud(heard, sampleAt(request.At - milliseconds(20)), kLoud);
        const double lateMs =
            onset == std::string::npos ? 1e9 : Ms(recorder->TimeOf(onset) - request.At) - LeadMs(request.Sound);
        const double tickLateMs = recorder->TickLateMs(ticks, request.At);
        // Heard for the wave's length, or until the next request.
        const std::vector<std::int16_t>& wave = WaveOf(request.Sound);
        double lastLoudMs = 0;
        for (std::size_t n = 0; n < wave.size(); ++n)
            if (std::abs(wave[n]) >= kLoud) lastLoudMs = n * 1000.0 / TSoundServer::kRate;
        const TClock::time_point end = k + 1 < Requests().size()
                                           ? std::min(Requests()[k + 1].At, request.At + milliseconds(long(lastLoudMs)))
                                           : request.At + milliseconds(long(lastLoudMs));
        const std::size_t from = onset == std::string::npos ? heard.size() : onset;
        const std::size_t until = std::min(heard.size(), sampleAt(end + milliseconds(60)));
        std::size_t lastHeard = 0;
        for (std::size_t n = from; n < until; ++n)
            if (std::abs(heard[n]) >= kLoud) lastHeard = n;
        const double heardUntilMs = lastHeard ? Ms(recorder->TimeOf(lastHeard) - request.At) : 0;
        const bool wasCut = heardUntilMs < Ms(end - request.At) - 60;
        if (lateMs - std::max(0.0, tickLateMs) >= kLateMs) ++late;
        if (wasCut) ++cut;
        std::cout << Name(request.Sound) << ": " << std::lround(lateMs) << " ms late, its tick "
                  << std::lround(tickLateMs) << ", heard until " << std::lround(heardUntilMs) << " of "
                  << std::lround(Ms(end - request.At)) << " ms" << (wasCut ? "  CUT" : "") << "\n";
    }
    EXPECT_EQ(late, 0);
    EXPECT_EQ(cut, 0);
    EXPECT_GT(Requests().size(), 20u);
}

// Size 4, one empty cell: red's move into it fills the board and wins.
const std::vector<std::string> kRedWinsByOneMove = {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"};

// The first video of a run maps the decoders' libraries and opens the
// video's sound connection, which stay for the run; after that every
// showing gives back what it took. The clip is cut to 3.9 s to keep the
// three showings short.
TEST_F(RealAudio, TheVictoryVideoGivesItsMemoryBack) {
    TFlowTimes times;
    times.Video = 3900;
    OpenWindow(times, timed_.get());
    ChooseItem(Window().SizeGroup(), 0);
    ChooseItem(Window().PlayerGroup(csBlue), 1);
    CloseResultsAsTheyCome();
    struct TLimit {
        long Kb, Threads;
    };
    // The first clip loads the media backend, once: Qt 6.8's FFmpeg
    // libraries come to some 35 MB. The clips after it must give back what
    // they take.
    for (const TLimit limit : {TLimit{48 * 1024, 5}, TLimit{10 * 1024, 2}, TLimit{10 * 1024, 2}}) {
        LayOut(kRedWinsByOneMove);
        Click(Window().FlagButton(csRed));
        Click(Window().StartButton());
        Wait(1500);
        const TFootprint before = Footprint();
        Move({3, 2}, {3, 3});
        ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() == TFlowState::Video; }, 10000));
        ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }, 10000));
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
    const QString win = QStringLiteral("Победа");
    std::vector<QString> dialogs;
    for (const QString& title : ShownTitles())
        if (title == video || title == win) dialogs.push_back(title);
    EXPECT_EQ(dialogs, (std::vector<QString>{video, win, video, win, video, win}));
}

}  // namespace
