// What every request shares: the gate that lets one run at a time, the server's clock and the device's identification.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/hold.h"
#include "base/observable.h"
#include "master/enums/user.h"

namespace velmora {

VELMORA_ENUM(MarketType, uint8_t, None = 0, AppStore = 1, GooglePlay = 2, AndApp = 3, Editer = 99);

namespace APIConnection {

bool IsRunningSendRequest();

// Emits when the gate is free, asking every 20 ms, or fails when that takes longer than the time-out. Waiting
// requests form no queue, so the caller must take the gate at once.
Observable<Unit> WaitSendRequestWillFinish(std::string url, double timeOutSeconds);
Hold TakeGate(std::string url);

// Counts the times that the calls made so far were given up. A call notes the count when it is made, and goes no
// further once it has changed: it is not sent, or its answer is neither applied nor handed on, and the flow that awaits
// it is unwound.
int64_t CallGeneration();
// Gives up the calls made so far, those waiting for the gate and those waiting for their answer. The game does so when
// it goes back to the title, so that nothing that the garden started goes on there.
void AbandonCallsMadeSoFar();

// The end time of the last successful answer plus what has passed since; before one, the device's time when first
// asked. May be read from any thread.
DateTime CurrentTime();
void SetCurrentTime(DateTime time);

// The platform layer reports an Android device.
inline std::string GetPlatformName() { return "Android"; }
constexpr DeviceType GetDeviceType() { return DeviceType::Android; }
constexpr MarketType GetPlatformMarketType() { return MarketType::GooglePlay; }

}  // namespace APIConnection
}  // namespace velmora
