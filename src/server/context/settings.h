// The deployment's addresses and secrets, from the settings file that docs/settings.md describes.
#pragma once

#include <map>
#include <string>

#include "base/describe.h"

namespace velmora {

VELMORA_ENUM(EnvironmentTarget, uint8_t, Local = 0, Development = 1, Staging = 2, Production = 3,
             ForeignDevelopment = 4, ForeignStaging = 5, ForeignProduction = 6);

struct Settings {
  struct Broker {
    std::string user;
    std::string password;
    VELMORA_FIELDS(user, password)
  };

  struct ErrorReports {
    std::string host;
    std::string token;
    std::string testBotChannel;
    std::string clientErrorChannel;
    std::string clientBuildChannel;
    VELMORA_FIELDS(host, token, testBotChannel, clientErrorChannel, clientBuildChannel)
  };

  EnvironmentTarget environment = EnvironmentTarget::Production;
  // Base addresses by the name of their environment.
  std::map<std::string, std::string> api;
  std::map<std::string, std::string> cdn;
  std::string textTableBase;
  Broker broker;
  std::string linkCipherKey;
  ErrorReports errorReports;
  // The path of a PEM file; empty for none.
  std::string extraTrustedRoot;
  // What the developer tools give an account that a tester takes over.
  struct DebugTools {
    std::string takeOverPassword;
    std::string takeOverMailDomain;
    VELMORA_FIELDS(takeOverPassword, takeOverMailDomain)
  };
  DebugTools debugTools;
  VELMORA_FIELDS(environment, api, cdn, textTableBase, broker, linkCipherKey, errorReports, extraTrustedRoot,
                 debugTools)
};

// Read on first use. A file that is missing or broken is logged and gives the defaults.
const Settings& AppSettings();

// Puts these in the place of the file's, before anything has used them.
void SetAppSettings(Settings settings);
// Forgets what was read or put, so that the next use reads the file that the options name then.
void ForgetAppSettings();

}  // namespace velmora
