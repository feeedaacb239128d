// A program that a test runs in the background. It ends with this object, and with the test if that crashes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

class ChildProcess {
 public:
  // Both of its outputs are added to the file `logPath`. It has this process's environment, with the variables of
  // `environment` set over it for the program alone.
  ChildProcess(const std::vector<std::string>& command, std::string logPath,
               const std::map<std::string, std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Throws, with the program's output, if it ends first or takes more than two minutes.
  void WaitForFile(const std::string& path);

  int id() const { return _id; }

 private:
  std::string _logPath;
  int _id = 0;
};

}  // namespace velmora
