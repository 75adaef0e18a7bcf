// The one simulation behind every ad service of an engine. Ads load over a set
// time and fill or fail (scripted outcome first, then the network's seeded fill
// rate); shown ads stay open until ended (headless: for a set time, then they
// close by themselves); rewarded videos finish unless skipped. Every callback
// is delivered by the frame loop: this component lives on a persistent object
// ("AdSimulation") and delivers in its update, so a callback never runs inside
// the call that caused it.
//
// Scripting (scenario runner, tests): targets are "network" or
// "network.format" — networks admob, chartboost, facebook, startapp, orvex;
// formats interstitial, rewarded, banner.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::ads {

// The engine's simulation if it has one; never creates it (for teardown paths).
AdSimulation* existingSimulation(Engine& engine);

inline constexpr std::size_t kNetworkCount = 5;
inline constexpr std::size_t kFormatCount = 3;

std::string_view networkName(Network network);  // "admob", "chartboost", …
std::string_view formatName(Format format);     // "interstitial", "rewarded", "banner"

// Timing and fill of one network.
struct NetworkSettings {
  double fillRate = 1.0;     // chance in 0…1 that a load fills
  double loadSeconds = 1.0;  // from load request to loaded or failed
  double showSeconds = 5.0;  // how long a shown full-screen ad stays open
};

struct AdConfig {
  std::uint64_t seed = 1;
  std::array<NetworkSettings, kNetworkCount> networks{};
  std::string noFillMessage = "No fill";
  std::string offlineMessage = "Network Error";
  bool orvexSupported = true;
  bool chartboostAutoCache = true;
  int chartboostRewardAmount = 10;

  NetworkSettings& of(Network n) { return networks[static_cast<std::size_t>(n)]; }
  const NetworkSettings& of(Network n) const { return networks[static_cast<std::size_t>(n)]; }
};

// Reads assets/ads.json (absent file: the defaults above); throws DataError
// naming the file and the JSON pointer of a bad value.
AdConfig loadAdConfig(const std::filesystem::path& file);
// Applies "key=value": seed, noFillMessage, offlineMessage, orvexSupported,
// chartboostAutoCache, chartboostRewardAmount, or <network>.fillRate|
// loadSeconds|showSeconds. Throws DataError on an unknown key or bad value.
void applyAdOverride(AdConfig& config, std::string_view assignment);
// Overrides from the command line, applied to every simulation created after.
void setAdOverrides(std::vector<std::string> assignments);
// The defaults with the command-line overrides (what runs when the file is bad).
AdConfig defaultAdConfig();

// A network with an optional format, parsed from "network[.format]".
struct AdTarget {
  Network network;
  std::optional<Format> format;
  bool matches(Network n, Format f) const { return n == network && (!format || *format == f); }
};
// Throws DataError on an unknown network or format.
AdTarget parseAdTarget(std::string_view text);

// How a shown ad ends.
enum class AdEnding { Finish, Skip, Close, Abort };

struct AdCounters {
  int loads = 0;
  int fills = 0;
  int failures = 0;
  int impressions = 0;
  int clicks = 0;
  int rewards = 0;
};

namespace detail {
enum class AdEvent {
  Loaded,
  FailedToLoad,  // text: the error
  Opening,
  Impression,
  Clicked,
  Completed,  // a rewarded video played to the end
  Validated,  // server-side reward validation succeeded
  Closed,
  ActivityDestroyed,  // ended without a close (aborted)
};
using AdHandler = std::function<void(AdEvent, const std::string&)>;

enum class LoadState { Idle, Loading, Loaded, Failed };

struct AdSlot {
  Network network;
  Format format;
  std::string id;
  Ref<AdSimulation> simulation;
  AdHandler handler;  // empty once released
  LoadState load = LoadState::Idle;
  std::uint64_t loadToken = 0;
  std::uint64_t showToken = 0;
  bool showing = false;
  bool completed = false;                     // the open rewarded video finished
  bool visible = false;                       // banners
  bool showWhenLoaded = false;                // banners that appear as soon as they load
  std::string position;                       // banners: where shown
  std::map<std::string, std::string> extras;  // of the last request
};
}  // namespace detail

class AdSimulation : public Component {
 public:
  // Authored "key=value" settings applied over assets/ads.json at wake-up.
  std::vector<std::string> settings;
  // Reflected read-only mirrors for scenario scripts.
  int impressions = 0;
  int clicks = 0;
  int rewards = 0;
  int openAds = 0;
  std::string lastAdMobRequest;  // "npa=0"
  int shownBanners = 0;
  std::string bannerPositions;  // "facebook TOP, admob Bottom"
  std::string report;           // report() as of the last frame

  static void reflect(TypeBuilder<AdSimulation>& t);

  // The first one of an engine serves it: configured from assets/ads.json and
  // kept across scene loads. One may be authored in a scene.
  void awake() override;
  void update() override;

  const AdConfig& config() const { return config_; }
  void configure(AdConfig config);

  // ---- ad objects (used by the service classes of platform/ads.h) ----
  std::shared_ptr<detail::AdSlot> createSlot(Network network, Format format, std::string id);
  void load(const std::shared_ptr<detail::AdSlot>& slot);
  // Opens a loaded full-screen ad or shows a loaded banner; false otherwise.
  bool show(const std::shared_ptr<detail::AdSlot>& slot);
  void hide(detail::AdSlot& slot);
  void release(detail::AdSlot& slot);

  // ---- Chartboost and Orvex Ads state (static SDKs) ----
  struct ChartboostState {
    bool initialized = false;
    bool autoCache = true;
    bool requestInFirstSession = true;
    std::string appId;
    std::map<std::string, std::shared_ptr<detail::AdSlot>> interstitials, rewardedVideos;
    std::map<Subscription, std::function<void(std::string, int)>> completedHandlers;
    Subscription nextSubscription = 1;
  };
  struct OrvexState {
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    std::map<std::string, std::shared_ptr<detail::AdSlot>> placements;
    std::map<std::string, std::function<void(orvex::ShowResult)>> resultCallbacks;
  };
  ChartboostState& chartboost() { return chartboost_; }
  OrvexState& orvex() { return orvex_; }
  void chartboostCache(Format format, const std::string& location);
  void orvexInitialize(const std::string& gameId, bool testMode);
  void orvexShow(const std::string& placement, std::function<void(orvex::ShowResult)> callback);
  // StartApp's splash: a full-screen ad of its own, loaded and shown at once.
  void startAppSplash();

  // ---- scripting ----
  // The next load of `target` to finish fills, or fails with `message`.
  void scriptLoad(AdTarget target, bool fill, std::string message = {});
  void setFillRate(Network network, double rate);
  // Ends the most recently opened ad matching `target` (any when empty);
  // false when none is open. `deliveries` 2 sends every callback of the ending
  // twice, as real ad SDKs sometimes do.
  bool endOpenAd(std::optional<AdTarget> target, AdEnding ending, int deliveries = 1);
  // Clicks the most recent open ad or visible banner matching `target`.
  bool click(std::optional<AdTarget> target);

  // Reflected forms of the above for scenario scripts; a bad target or value
  // throws DataError. `failNext` takes "target" or "target: message";
  // `set` takes one "key=value" of assets/ads.json (applyAdOverride).
  void fillNext(std::string target);
  void failNext(std::string targetAndMessage);
  void set(std::string assignment);
  void finishAd(std::string target);
  void skipAd(std::string target);
  void closeAd(std::string target);
  void abortAd(std::string target);
  void clickAd(std::string target);

  // ---- observation ----
  const AdCounters& counters(Network network, Format format) const;
  AdCounters totals(Network network) const;
  // The extras of the last AdMob request, "key=value" joined by ", ".
  const std::map<std::string, std::string>& lastRequestExtras(Network network) const;
  std::vector<const detail::AdSlot*> openFullScreenAds() const;
  std::vector<const detail::AdSlot*> visibleBanners() const;
  // Impressions, clicks and rewards by network, one line each, and a total.
  std::string reportText() const;

  // Runs due actions now (tests that step the simulation without frames).
  void tick(double now);

 private:
  struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> action;
  };
  struct ScriptedLoad {
    AdTarget target;
    bool fill;
    std::string message;
  };

  double now() const;
  void after(double seconds, std::function<void()> action);
  void post(const std::shared_ptr<detail::AdSlot>& slot, detail::AdEvent event,
            std::string text = {});
  // Calls the slot's handler now; only from the frame loop.
  static void deliver(const detail::AdSlot& slot, detail::AdEvent event,
                      const std::string& text = {});
  void finishLoad(const std::shared_ptr<detail::AdSlot>& slot, std::uint64_t token);
  bool decideFill(const detail::AdSlot& slot, std::string& message);
  void makeVisible(const std::shared_ptr<detail::AdSlot>& slot);
  void end(const std::shared_ptr<detail::AdSlot>& slot, AdEnding ending, int deliveries = 1);
  AdCounters& count(const detail::AdSlot& slot);
  void refreshMirrors();
  std::shared_ptr<detail::AdSlot> chartboostSlot(Format format, const std::string& location);
  std::shared_ptr<detail::AdSlot> orvexPlacement(const std::string& name);

  AdConfig config_;
  std::array<std::mt19937_64, kNetworkCount> random_{};
  std::vector<Pending> pending_;
  std::uint64_t nextOrder_ = 0;
  std::vector<ScriptedLoad> scripted_;
  std::vector<std::weak_ptr<detail::AdSlot>> slots_;
  std::array<std::array<AdCounters, kFormatCount>, kNetworkCount> counters_{};
  std::array<std::map<std::string, std::string>, kNetworkCount> lastExtras_{};
  std::uint64_t opened_ = 0;  // open order of full-screen ads
  std::map<const detail::AdSlot*, std::uint64_t> openOrder_;
  ChartboostState chartboost_;
  OrvexState orvex_;
  std::shared_ptr<detail::AdSlot> splash_;
};

}  // namespace hs::ads
