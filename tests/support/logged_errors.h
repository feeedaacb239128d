// A test fails on any error that the code logs while it runs, and on any warning of a missing resource, unless the test
// announced it: the error a test is about is allowed by name, and any other that goes wrong cannot pass unseen.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmora {

// Lets the errors that contain `part` pass, until the test ends.
void AllowError(std::string part);
// Lets the errors pass whose whole text fits `pattern`, in which each '*' stands for any run of characters, until the
// test ends.
void AllowErrorLike(std::string pattern);
bool IsErrorAllowed(std::string_view error);
// How often each allowed part or pattern let an error pass in this test.
std::map<std::string, int> TimesErrorsWereAllowed();

// Puts a sink beneath every other that prints warnings and errors, as the log does by default, and fails the test
// that runs when an error reaches it that was not allowed. Called once, before the tests run.
void FailTestsThatLogErrors();

}  // namespace velmora
