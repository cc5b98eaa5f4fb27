// Reads back the PNG files the screenshot helper writes (8-bit RGB, unfiltered
// rows), so that tests can look at what a screenshot shows.
#pragma once
#include "uiscreenshot.h"

#include <string>

bool ReadTestPng(const std::string& path, uidriver::Image& image, std::string* error = nullptr);

// Pixels whose colour is within tolerance of (r, g, b) on every channel.
int CountPixelsNear(const uidriver::Image& image, int r, int g, int b, int tolerance = 8);
