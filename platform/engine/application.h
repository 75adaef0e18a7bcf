// The application: URLs, package identifier, reachability, quitting, quality
// levels and seedable random numbers.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hs {

class Application {
 public:
  const std::string& packageIdentifier() const { return packageIdentifier_; }
  void setPackageIdentifier(std::string id) { packageIdentifier_ = std::move(id); }

  bool internetReachable() const { return internetReachable_; }
  void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Random integer in [min, max) and float in [min, max].
  int randomRange(int min, int max);
  float randomRange(float min, float max);
  void seed(std::uint64_t seed) { random_.seed(seed); }

 private:
  std::string packageIdentifier_ = "com.haulstrike.game";
  bool internetReachable_ = true;
  bool quitRequested_ = false;
  std::mt19937_64 random_{1};
};

}  // namespace hs
