// Before every test of a program, what the code keeps for the whole process is put back as it was when the process
// started, so that a program passes whole as well as one test at a time.
#pragma once

#include <functional>

namespace velmora {

// Adds a reset, run before each test in the order added; meant for the initialiser of a constant.
bool ResetBeforeEachTest(std::function<void()> reset);

}  // namespace velmora
