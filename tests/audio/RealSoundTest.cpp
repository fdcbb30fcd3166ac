#include "SoundFiles.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"
#include "SoundServer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

extern TSoundServer* soundServer;
extern TSoundOutput* soundOutput;

using namespace std::chrono;

namespace {

constexpr int kLoud = 1000;  // of 32767: well above the silence of a null sink
constexpr TSound kSounds[] = {TSound::Start, TSound::Move, TSound::Copy, TSound::Capture, TSound::Win};

// An event loop that sleeps until its timer: the waiting itself costs nothing.
void Rest(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    QSignalSpy done(&timer, &QTimer::timeout);
    timer.start(ms);
    done.wait(ms + 1000);
}

double Ms(TClock::duration d) { return duration<double, std::milli>(d).count(); }
double MsOf(std::size_t samples) { return samples * 1000.0 / kOutputRate; }

std::vector<std::int16_t> Samples(TSound sound) {
    QFile file(QStringLiteral(ZOLVEX_SOUNDS "/") + SoundFileName(sound));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const TDecodedWave decoded = DecodeWave(file.readAll());
    return decoded.Wave ? *decoded.Wave : std::vector<std::int16_t>{};
}

// Where a wave itself first gets loud, and where it last is.
double LeadMs(TSound sound) { return MsOf(FirstLoud(Samples(sound), 0, kLoud)); }
double LastLoudMs(TSound sound) {
    const std::vector<std::int16_t> wave = Samples(sound);
    std::size_t last = 0;
    for (std::size_t n = 0; n < wave.size(); ++n)
        if (std::abs(wave[n]) >= kLoud) last = n;
    return MsOf(last);
}
int LengthMs(TSound sound) { return int(MsOf(Samples(sound).size())); }

// CPU ticks this process has used, in user and system time.
long Ticks() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field) fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

// The sound player on the private server, whose sink is kept running and
// recorded as it is heard.
class RealSound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(soundServer->Ready()) << "the private sound server did not start";
        Listen();
    }
    void Listen() {
        feeder_ = soundServer->Feed();
        recorder_ = soundServer->Record();
        Rest(3000);  // the recorder connects, and the sink settles to its latency
    }
    void StopListening() {
        recorder_.reset();
        feeder_.reset();
    }
    TClock::time_point Play(TSound sound) {
        const TClock::time_point at = TClock::now();
        player_.Play(sound);
        return at;
    }
    // When the sound asked for at that time was heard to start, in ms after the request.
    double OnsetMs(TClock::time_point at, TSound sound) const {
        const std::size_t onset = FirstLoud(recorder_->Samples(), recorder_->SampleAt(at - milliseconds(20)), kLoud);
        if (onset == std::string::npos) return 1e9;
        return Ms(recorder_->TimeOf(onset) - at) - LeadMs(sound);
    }

    // A request judged against the feeder's last tick before it, heard in
    // the same recording: what delays the tick (a loaded machine, the
    // recorder) is taken off the sound's delay.
    struct TJudged {
        TClock::time_point Request;
        TSound Sound;
    };
    TJudged PlayJudged(TSound sound) { return {Play(sound), sound}; }
    // How late the reference tick was heard; the recording has stopped.
    double TickLateMs(const TJudged& judged) const { return recorder_->TickLateMs(feeder_->Ticks(), judged.Request); }
    double JudgedLateMs(const TJudged& judged) const {
        return OnsetMs(judged.Request, judged.Sound) - std::max(0.0, TickLateMs(judged));
    }

    TDataFiles files_{{QStringLiteral(ZOLVEX_SOUNDS)}};
    TSoundPlayer player_{files_, *soundOutput};
    std::unique_ptr<TFeeder> feeder_;
    std::unique_ptr<TRecorder> recorder_;
};

// Each sound is judged against its reference tick (see PlayJudged).
TEST_F(RealSound, EachSoundStartsWithin30msOfItsRequestAfterTheStreamHasRested) {
    player_.Preload();
    std::vector<TJudged> requests;
    for (const TSound sound : kSounds) {
        Rest(4000);  // longer than the connection is kept after a sound: each connects afresh
        requests.push_back(PlayJudged(sound));
        Rest(LengthMs(sound));
    }
    Rest(500);
    recorder_->Stop();

    for (const TJudged& request : requests) {
        const std::string name = SoundFileName(request.Sound).toStdString();
        const double tickLate = TickLateMs(request);
        std::cout << name << ": heard " << std::lround(OnsetMs(request.Request, request.Sound))
                  << " ms after its request, its reference tick " << std::lround(tickLate)
                  << " ms after it was written\n";
        EXPECT_LT(std::abs(tickLate), 50) << "the recording's clock is off";
        EXPECT_LT(JudgedLateMs(request), 30) << name;
    }
}

TEST_F(RealSound, ASoundRequestedWhileAnotherPlaysCutsItOff) {
    ASSERT_GT(LastLoudMs(TSound::Win), 1500) << "the win sound is loud to its end";
    player_.Preload();
    const TJudged judgedWin = PlayJudged(TSound::Win);
    Rest(500);
    const TJudged judgedCopy = PlayJudged(TSound::Copy);
    Rest(LengthMs(TSound::Win));
    recorder_->Stop();

    EXPECT_LT(JudgedLateMs(judgedWin), 30);
    EXPECT_LT(JudgedLateMs(judgedCopy), 30);
    const TClock::time_point win = judgedWin.Request;
    const TClock::time_point copy = judgedCopy.Request;
    const std::size_t from = recorder_->SampleAt(copy + milliseconds(long(LastLoudMs(TSound::Copy)) + 80));
    const std::size_t until = recorder_->SampleAt(win + milliseconds(long(LastLoudMs(TSound::Win))));
    ASSERT_LT(from, until);
    const std::size_t loud = FirstLoud(recorder_->Samples(), from, kLoud);
    EXPECT_TRUE(loud == std::string::npos || loud >= until)
        << "the win sound went on " << std::lround(Ms(recorder_->TimeOf(loud) - copy)) << " ms after the next request";
}

// The recorder and the feeder run in this process; they go first.
TEST_F(RealSound, AtRestTheProgramCostsAtMostTwoTicksInTenSeconds) {
    StopListening();
    player_.Play(TSound::Copy);
    Rest(LengthMs(TSound::Copy) + 1000);
    const long before = Ticks();
    Rest(10000);
    const long used = Ticks() - before;
    std::cout << "at rest: " << used << " CPU ticks in 10 s\n";
    EXPECT_LE(used, 2);
}

TEST_F(RealSound, TheNextSoundAfterTheServerRestartedIsHeard) {
    player_.Preload();
    const TJudged before = PlayJudged(TSound::Start);
    Rest(LengthMs(TSound::Start) + 500);
    recorder_->Stop();
    EXPECT_LT(JudgedLateMs(before), 30);

    StopListening();
    soundServer->Restart();
    ASSERT_TRUE(soundServer->Ready());
    Listen();
    const TJudged after = PlayJudged(TSound::Move);
    Rest(LengthMs(TSound::Move) + 500);
    recorder_->Stop();
    const double late = JudgedLateMs(after);
    std::cout << "after the restart: heard " << std::lround(late) << " ms after its request and reference\n";
    EXPECT_LT(late, 30);
}

// The server goes while a sound plays and stays away a short or a long
// while; each time, the next sound once it is back is heard.
TEST_F(RealSound, TheNextSoundIsHeardAfterTheServerWentWhileASoundPlayed) {
    player_.Preload();
    for (int round = 1; round <= 3; ++round) {
        Play(TSound::Win);
        Rest(300);
        StopListening();
        soundServer->Kill();
        Rest(round == 2 ? 500 : 4000);
        ASSERT_TRUE(soundServer->StartAgain()) << "round " << round;
        Listen();
        const TJudged after = PlayJudged(TSound::Move);
        Rest(LengthMs(TSound::Move) + 500);
        recorder_->Stop();
        const double late = JudgedLateMs(after);
        std::cout << "round " << round << ": heard " << std::lround(late) << " ms after its request and reference\n";
        EXPECT_LT(late, 30) << "round " << round;
    }
}

// The sound thread is held in a call to the stalled server, which has no
// timeout; the program's end goes on without it.
TEST(StalledServer, TheProgramEndsWithin2sOfItsWindowClosing) {
    TChild program({ZOLVEX_STALLED_EXIT}, TChild::TPipes::Input);
    Rest(500);  // the tone plays
    soundServer->Pause();
    Rest(300);  // the stream's buffer is full: the next write waits on the server
    const TClock::time_point closed = TClock::now();
    program.CloseInput();
    const bool ended = program.EndsWithin(seconds(2));
    const double took = Ms(TClock::now() - closed);
    soundServer->Resume();
    std::cout << "the program ended " << std::lround(took) << " ms after its window closed\n";
    EXPECT_TRUE(ended);
}

}  // namespace
