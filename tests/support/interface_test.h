// The fixture for tests of views: the interface framework, in English, on the shipped master data, with no server.
#pragma once

#include "platform/device/device_info.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "shell/app/ui_wiring.h"
#include "tests/driver/ui_test.h"
#include "tests/support/shipped_master.h"

namespace velmora {

class InterfaceTest : public UiTest {
 protected:
  InterfaceTest() {
    Device::Traits().edition = AppEdition::Foreign;
    LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
    UseShippedMaster();
    StartInterface();
  }

  // Subscribes, and gives the list to which the stream's values are added.
  template <class T>
  static std::shared_ptr<std::vector<T>> Record(const Observable<T>& stream) {
    auto values = std::make_shared<std::vector<T>>();
    stream.Subscribe([values](const T& value) { values->push_back(value); });
    return values;
  }
};

}  // namespace velmora
