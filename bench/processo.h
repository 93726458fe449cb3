#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ambivolta {

// One run of a program, as the harness sees it from outside.
struct Corsa {
  bool riuscita = false;                         // started and exited with status 0
  std::chrono::steady_clock::time_point inizio;  // just before the spawn
  std::chrono::steady_clock::time_point fine;    // its exit reaped
  long memoriaKiB = 0;                           // peak resident set (ru_maxrss of the child)
  std::string uscita;                            // its standard output
  std::string errori;                            // its standard error
};

// Runs the program with these arguments (the first is the program) and its
// environment: ours, with each "NAME=value" of cambi in place of NAME.
Corsa Esegui(const std::vector<std::string>& argomenti, const std::vector<std::string>& cambi);

// An X server of our own for the runs on the xcb platform: Xvfb on a free
// display, 1280 x 1024 x 24, no TCP. Ended with the object.
class ServerX {
 public:
  ServerX();
  ~ServerX();
  ServerX(const ServerX&) = delete;
  ServerX& operator=(const ServerX&) = delete;

  // ":N", or nothing when Xvfb could not be started.
  const std::optional<std::string>& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::optional<std::string> display_;
};

}  // namespace ambivolta
