// The text tables: one for each language ships with the app, and the content server's replace it once fetched.
// Looking a text up needs only server/context/locale/text.h.
#pragma once

#include <string>
#include <string_view>

#include "base/observable.h"
#include "master/enums/user.h"

namespace velmora::LocaledTextResource {

// Starts reading the built-in table of the language that the app is likely to start in, on a worker thread, for Init
// and the first texts to find it ready.
void ReadAhead();

// Makes the built-in table of the in-app language current, and lets master data and templates look texts up.
void Init();

// Fetches the English table, then the in-app language's own laid over it, and makes the result current: at the sign-in
// and after a change of language. A table that cannot be fetched leaves the built-in one; one that cannot be read is an
// error, and changes nothing.
Observable<Unit> InitObservable();

// The same with another way to fetch a file by its name.
using TableFetcher = std::function<Observable<std::string>(std::string fileName)>;
Observable<Unit> InitObservable(TableFetcher fetch);

std::string_view GetFileName(InAppLanguage language);

}  // namespace velmora::LocaledTextResource
