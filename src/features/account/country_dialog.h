// Asks for the country of residence.
#pragma once

#include "master/tables/matching.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CountryDialogRequest : GenericDialogParamBase {
  int64_t countryId = 0;
  std::vector<const CountryMB*> countryList;
};

struct CountryDialogResponse {
  // 0 when the dialog was closed.
  int64_t countryId = 0;
};

namespace CountryDialogFactory {
Observable<CountryDialogResponse> Create(CountryDialogRequest request);
}  // namespace CountryDialogFactory

}  // namespace velmora
