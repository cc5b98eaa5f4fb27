// The stand-in host server's command line (README.md lists the options).
#pragma once

#include "ServerConfig.h"

#include <string>
#include <vector>

// Reads the options (UTF-8, without the program name) into config; false with
// a message for an unknown option, a missing argument or a bad number.
bool ParseServerOptions(const std::vector<std::string>& args, ServerConfig& config, std::string& error);
