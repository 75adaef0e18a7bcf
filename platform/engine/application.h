// The application: URLs, package identifier, reachability, quitting, quality
// levels and seedable random numbers.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace hs {

class Log;

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Set by the engine: where refusals are logged, and whether URLs are only recorded.
  void attach(Log& log, bool headless);

  const std::string& packageIdentifier() const { return packageIdentifier_; }
  void setPackageIdentifier(std::string id) { packageIdentifier_ = std::move(id); }

  bool internetReachable() const { return internetReachable_; }
  void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Opens a web or store page: only http://, https://, market: and itms-apps:
  // addresses without control characters. Headless runs record it; desktop runs
  // hand it to xdg-open as a plain argument (no shell) and record it once
  // xdg-open started. Anything else is refused and logged (escaped). Returns
  // whether the URL was passed on.
  bool openURL(const std::string& url);
  // Every accepted URL, in order.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  static bool isOpenableUrl(std::string_view url);

  // Quality levels in their configured order; the current one is an index.
  const std::vector<std::string>& qualityLevelNames() const { return qualityLevelNames_; }
  void setQualityLevelNames(std::vector<std::string> names);
  int qualityLevel() const { return qualityLevel_; }
  // Clamped to the configured levels.
  void setQualityLevel(int level);

  // Random integer in [min, max) and float in [min, max].
  int randomRange(int min, int max);
  float randomRange(float min, float max);
  void seed(std::uint64_t seed) { random_.seed(seed); }

 private:
  bool launch(const std::string& url);
  void reapLaunchers();

  Log* log_ = nullptr;
  bool headless_ = true;
  std::string packageIdentifier_ = "com.haulstrike.game";
  bool internetReachable_ = true;
  bool quitRequested_ = false;
  std::vector<std::string> openedUrls_;
  std::vector<pid_t> launchers_;
  std::vector<std::string> qualityLevelNames_;
  int qualityLevel_ = 0;
  std::mt19937_64 random_{1};
};

}  // namespace hs
