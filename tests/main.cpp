// The entry point of every test program.

#include <gmock/gmock.h>

#include "tests/support/logged_errors.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  velmora::FailTestsThatLogErrors();
  return RUN_ALL_TESTS();
}
