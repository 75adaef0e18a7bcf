/*
 * Filters and opens URLs through a child process, keeps the quality level inside the configured
 * list and draws seeded random numbers. openURL checks the address, hands it to launch unless the
 * run is headless, and records it only if that succeeds. A started process id stays in launchers_
 * until reapLaunchers collects it, before the next launch or on destruction. log_ is null until
 * attach, hence the checks before logging.
 */
#include "platform/engine/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "platform/engine/log.h"

extern char** environ;

namespace hs {

namespace {
// Entries must be lower case, because startsWithIgnoringCase lowers only the text it checks.
constexpr std::array<std::string_view, 4> kOpenablePrefixes = {"http://", "https://",
                                                               "market:", "itms-apps:"};

// The text with control characters, quotes and backslashes escaped, so that
// a refused URL stays one log line and cannot pose as another.
std::string escapedForLog(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, a UTF-8 byte of 0x80 or more is negative and would pass the < 0x20
    // test below, so the comparison uses the unsigned value.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      // High nibble first: a newline (0x0a) becomes \x0a.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

Application::Application() : qualityLevelNames_{"Low", "Medium", "High"} {}

Application::~Application() {
  reapLaunchers();
}

void Application::attach(Log& log, bool headless) {
  log_ = &log;
  headless_ = headless;
}

bool Application::isOpenableUrl(std::string_view url) {
  bool control = std::any_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (control) return false;
  // The size test rejects a bare prefix: "market:" alone fails, "market:x" passes.
  for (std::string_view prefix : kOpenablePrefixes)
    if (startsWithIgnoringCase(url, prefix) && url.size() > prefix.size()) return true;
  return false;
}

bool Application::openURL(const std::string& url) {
  if (!isOpenableUrl(url)) {
    if (log_)
      log_->warning("Refused to open URL \"" + escapedForLog(url) +
                    "\": only http, https, market and itms-apps addresses are opened");
    return false;
  }
  if (!headless_ && !launch(url)) return false;
  openedUrls_.push_back(url);
  if (log_) log_->info("Opening URL " + url);
  return true;
}

bool Application::launch(const std::string& url) {
  reapLaunchers();
  // posix_spawnp takes non-const argument pointers, so both strings are copied into locals that
  // outlive the call.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno, so it goes straight to strerror.
  int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed) {
    if (log_) log_->warning("Could not start xdg-open: " + std::string(std::strerror(failed)));
    return false;
  }
  launchers_.push_back(pid);
  return true;
}

void Application::reapLaunchers() {
  // With WNOHANG, waitpid returns 0 while the child still runs, which keeps its entry. The child's
  // id (ended and now collected) or -1 (an error) drops it.
  std::erase_if(launchers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void Application::setQualityLevelNames(std::vector<std::string> names) {
  qualityLevelNames_ = std::move(names);
  // Clamps the current index again, as the new list may be shorter: index 2 with two names becomes
  // 1.
  setQualityLevel(qualityLevel_);
}

void Application::setQualityLevel(int level) {
  // An empty list gives 0 here, so the upper bound of the clamp never falls below its lower one.
  int last = std::max(static_cast<int>(qualityLevelNames_.size()) - 1, 0);
  qualityLevel_ = std::clamp(level, 0, last);
}

int Application::randomRange(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, so max - 1 keeps max out: randomRange(0, 3) gives 0, 1 or
  // 2.
  return std::uniform_int_distribution<int>(min, max - 1)(random_);
}

float Application::randomRange(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(random_);
}

}  // namespace hs
