// The text tables: one for each language ships with the app, and the content server's is laid over it.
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

// Fetches the texts of the in-app language, at start-up and after a change of language. A table that cannot be fetched
// leaves the built-in one; one that cannot be read is an error, and changes nothing.
Observable<Unit> InitObservable();

// The same with another way to fetch a file by its name.
using TableFetcher = std::function<Observable<std::string>(std::string fileName)>;
Observable<Unit> InitObservable(TableFetcher fetch);

// Starts fetching the English table, which every language's lies over, for the next InitObservable to take on its way
// or come already instead of asking for it again; the second fetches it through `fetch`.
void FetchAhead();
void FetchAhead(const TableFetcher& fetch);

std::string_view GetFileName(InAppLanguage language);

}  // namespace velmora::LocaledTextResource
