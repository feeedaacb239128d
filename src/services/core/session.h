// Signing in: the installation proves itself with its key and is given the token that later requests carry.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/user/pair.h"

namespace velmora::ApplicationContext {

// Registers the installation first if it has no user yet. Emits once the server's warnings have been read.
Observable<Unit> EstablishSession();

// 112 secure random bytes and their MD5 digest. It is the installation's credential: never log or show it.
std::vector<uint8_t> CreateClientKey();

// One dialog for each warning, one after another.
Observable<Unit> ShowWarningDialogObservable(std::vector<UserWarningInfo> userWarningInfoList);

}  // namespace velmora::ApplicationContext
