/*
 * The thread initialises fontconfig, then sleeps on the latch; skip_ is written before the
 * count-down, so the thread reads it without a lock.
 */
#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

TFontWarmUp::TFontWarmUp()
    : thread_([this] {
          FcInit();
          ready_.wait();
          if (!skip_) QFontDatabase::families();
      }) {}

TFontWarmUp::~TFontWarmUp() {
    ApplicationReady(true);
    thread_.join();
}

void TFontWarmUp::ApplicationReady(bool skip) {
    if (ready_.try_wait()) return;
    skip_ = skip;
    ready_.count_down();
}
