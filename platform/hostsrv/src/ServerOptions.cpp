/*
 * Turns the server's command-line arguments into a ServerConfig, one option at a time. Each option
 * takes a fixed number of following arguments, and take checks that they are there before any is
 * read. The first bad option stops parsing and leaves its message in error. Options not given keep
 * the config's defaults. --system, --point, --fail and --reply add an entry each time they appear,
 * while the others overwrite.
 */
#include "ServerOptions.h"

#include <stdlib.h>

namespace {

bool ToNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = strtod(text.c_str(), &end);
  // The whole text must parse, so "" and "1.5x" both fail.
  return !text.empty() && !*end;
}

bool ToLong(const std::string& text, long& value) {
  char* end = nullptr;
  long long v = strtoll(text.c_str(), &end, 0);
  // Hexadecimal HRESULTs such as 0x80004005 are written as unsigned.
  if (text.empty() || *end || v < -2147483648LL || v > 4294967295LL) return false;
  // Going through unsigned and int wraps values above 2147483647 to negative, so 0xFFFFFFFF
  // becomes -1.
  value = (long)(int)(unsigned)v;
  return true;
}

// "drawing", "tarnvik", "drawing,tarnvik" or "none".
bool ToObjectSet(const std::string& text, ObjectSet& set) {
  // The set starts empty, so the words given replace the default instead of adding to it.
  set = {false, false};
  if (text == "none") return true;
  size_t start = 0;
  // Because the test is <=, an empty word after a trailing comma is checked and refused.
  // "drawing," fails, and so does "".
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (word == "drawing") set.drawing = true;
    else if (word == "tarnvik") set.tarnvik = true;
    else return false;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

// "x,y,z"
bool ToPoint(const std::string& text, ConfiguredPoint& point) {
  // Exactly two commas are needed. With a third, the z text such as "3,4" fails ToNumber.
  size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
  if (b == std::string::npos) return false;
  return ToNumber(text.substr(0, a), point.x) && ToNumber(text.substr(a + 1, b - a - 1), point.y) &&
         ToNumber(text.substr(b + 1), point.z);
}

}  // namespace

bool ParseServerOptions(const std::vector<std::string>& args, ServerConfig& config, std::string& error) {
  size_t i = 0;
  // i has already moved past the option, so args[i - 1] names it in the error.
  auto take = [&](size_t n) {
    if (i + n <= args.size()) return true;
    error = args[i - 1] + " needs " + std::to_string(n) + " argument(s)";
    return false;
  };
  while (i < args.size()) {
    const std::string option = args[i++];
    double number = 0;
    long value = 0;
    if (option == "--version") {
      if (!take(1)) return false;
      // The comma expression sets error and returns false in one statement.
      if (!ToLong(args[i], value)) return error = "--version needs a whole number", false;
      config.version = (int)value;
      i += 1;
    } else if (option == "--last-message") {
      if (!take(1)) return false;
      config.hasLastMessage = true;
      config.lastMessage = args[i];
      i += 1;
    } else if (option == "--system") {
      if (!take(2)) return false;
      if (!ToNumber(args[i], number)) return error = "--system needs a number as its id", false;
      config.systems.push_back({number, args[i + 1]});
      i += 2;
    } else if (option == "--count") {
      if (!take(1)) return false;
      // hasCount is set only once the number has parsed.
      if (!ToNumber(args[i], config.count)) return error = "--count needs a number", false;
      config.hasCount = true;
      i += 1;
    } else if (option == "--point") {
      if (!take(3)) return false;
      ConfiguredPoint point{args[i], args[i + 1], 0, 0, 0};
      if (!ToPoint(args[i + 2], point)) return error = "--point needs x,y,z", false;
      config.points.push_back(point);
      i += 3;
    } else if (option == "--fail") {
      if (!take(4)) return false;
      // The third argument chooses whether the value is an HRESULT or a result.
      InjectedFailure failure{args[i], args[i + 1], args[i + 2] == "hresult", 0};
      if (args[i + 2] != "hresult" && args[i + 2] != "result")
        return error = "--fail needs hresult or result", false;
      // An HRESULT must be negative and a result non-zero, so an injected failure never looks like
      // success.
      if (!ToLong(args[i + 3], failure.value) || (failure.isHresult ? failure.value >= 0 : failure.value == 0))
        return error = "--fail needs a negative HRESULT or a non-zero result", false;
      config.failures.Add(failure);
      i += 4;
    } else if (option == "--reply") {
      if (!take(3)) return false;
      // A reply is kept among the failures with its text and is answered as a success in the
      // call's output.
      InjectedFailure reply{args[i], args[i + 1], false, 0, true, args[i + 2]};
      config.failures.Add(reply);
      i += 3;
    } else if (option == "--install" || option == "--run" || option == "--refuse") {
      if (!take(1)) return false;
      // --refuse starts from nothing refused, but after this line it holds exactly the words
      // given.
      ObjectSet& set = option == "--install" ? config.installed : option == "--run" ? config.running : config.refused;
      if (!ToObjectSet(args[i], set)) return error = option + " needs drawing, tarnvik, both or none", false;
      i += 1;
    } else if (option == "--record" || option == "--state" || option == "--ready") {
      if (!take(1)) return false;
      (option == "--record" ? config.recordPath : option == "--state" ? config.statePath : config.readyEvent) = args[i];
      i += 1;
    } else {
      // Any argument in option position that is not known stops parsing, including a stray value.
      error = "unknown option " + option;
      return false;
    }
  }
  return true;
}
