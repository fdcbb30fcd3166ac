/*
 * Wraps the tick handler in platform::Guarded before the platform timer receives it.
 */
#include "BoardTimer.h"

#include "Application.h"

TBoardTimer::TBoardTimer(int intervalMs, std::function<void()> onTick)
    : timer_(intervalMs, [handler = std::move(onTick)] { platform::Guarded(handler); }) {}
