// What the stand-in host server is told at its start (see README.md).
#pragma once

#include "FailureInjection.h"

#include <string>
#include <vector>

struct ConfiguredSystem {
  double id;  // the host's number, as GetNumberValue answers it
  std::string name;
};

struct ConfiguredPoint {
  std::string objectId;
  std::string path;
  double x, y, z;
};

// Which of the two objects a setting applies to.
struct ObjectSet {
  bool drawing = true;
  bool tarnvik = true;
};

struct ServerConfig {
  int version = 20080105;
  bool hasLastMessage = false;  // else GetLastMessage gives the server's own text
  std::string lastMessage;
  std::vector<ConfiguredSystem> systems;
  bool hasCount = false;  // else the count is the number of systems
  double count = 0;
  std::vector<ConfiguredPoint> points;
  FailureInjection failures;
  ObjectSet installed;             // ProgIDs written under HKLM\Software\Classes (the others removed)
  ObjectSet running;               // objects put into the Running Object Table
  ObjectSet refused = {false, false};  // objects that refuse their own interface
  std::string recordPath;          // calls, one record each (empty: none)
  std::string statePath;           // the project's state, rewritten after each change (empty: none)
  std::string readyEvent;          // named event set once everything is registered
};
