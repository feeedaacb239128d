// The debug menu: one tile for each category, and under a category one for each of its entries, with a reload of the
// master data.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct TestDialogRequest : GenericDialogParamBase {};

struct TestDialogResponse {};

namespace TestDialogFactory {
// Answers when the menu is closed.
Observable<TestDialogResponse> Create(TestDialogRequest request = {});
}  // namespace TestDialogFactory

}  // namespace velmora
