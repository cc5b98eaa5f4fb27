// The record database's side of velmo_bench, through the library's interface the
// way the plug-in calls it. Rates are per second; 0 when a result was wrong.
#pragma once
#include <stddef.h>

#include <string>
#include <vector>

#include "Key.h"
#include "Velmo640.h"

// Milliseconds for one open (read, check, index) and close, over a few of them.
double VelmoOpenMs(const std::string& path);
// Heap bytes that the database costs while it is held open.
size_t VelmoOpenMemory(const std::string& path);
// Exact finds of the keys, each handle released.
double VelmoFinds(xvdb db, const std::vector<velmo::Key>& keys);
// Attribute reads by key (xvfindatt, no handle).
double VelmoAttributeReads(xvdb db, const std::vector<velmo::Key>& keys);
// Records per second over full walks in quick-read mode, each handle released.
double VelmoWalk(xvdb db, int walks, size_t records);
