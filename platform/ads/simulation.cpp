/*
 * Plays the part of the ad networks: it decides which loads fill, times them on the engine clock,
 * counts what happens and sends events to each ad's handler. The state of an ad lives in an
 * AdSlot; load() queues finishLoad(), show() opens a loaded ad and end() closes it. Timers and
 * posted events sit in one pending queue that tick() works through on each update, while load
 * results go straight from finishLoad() to the handler. Slots are listed by weak reference, so
 * queued work first checks that its slot is alive. simulation() finds or creates the component and
 * has it configured by awake().
 */
#include "platform/ads/simulation.h"

#include <fmt/format.h>
#include <algorithm>

namespace hs::ads {

namespace {

// Indexed by the Network value, so the order must match the enum. These names are also the keys in
// ads.json and in targets.
constexpr std::array<std::string_view, kNetworkCount> kNetworkNames = {
    "admob", "chartboost", "facebook", "startapp", "orvex"};
constexpr std::array<std::string_view, kNetworkCount> kNetworkTitles = {
    "AdMob", "Chartboost", "Facebook", "StartApp", "Orvex Ads"};
constexpr std::array<std::string_view, kFormatCount> kFormatNames = {"interstitial", "rewarded",
                                                                     "banner"};

std::size_t indexOf(Network n) {
  return static_cast<std::size_t>(n);
}
std::size_t indexOf(Format f) {
  return static_cast<std::size_t>(f);
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// Blank text means no filter, so the op then acts on an ad of any network.
std::optional<AdTarget> optionalTarget(const std::string& text) {
  if (trim(text).empty()) return std::nullopt;
  return parseAdTarget(text);
}

// The simulation of each engine, by engine address; a stale entry reads empty.
std::map<const Engine*, Ref<AdSimulation>>& simulations() {
  static std::map<const Engine*, Ref<AdSimulation>> byEngine;
  return byEngine;
}

}  // namespace

std::string_view networkName(Network network) {
  return kNetworkNames[indexOf(network)];
}
std::string_view formatName(Format format) {
  return kFormatNames[indexOf(format)];
}

// "facebook.rewarded" gives Facebook and Rewarded, "facebook" leaves the format unset, and
// "facebook." throws because the part after the dot is empty.
AdTarget parseAdTarget(std::string_view text) {
  text = trim(text);
  std::string_view networkPart = text.substr(0, text.find('.'));
  AdTarget target{Network::AdMob, std::nullopt};
  auto network = std::find(kNetworkNames.begin(), kNetworkNames.end(), networkPart);
  if (network == kNetworkNames.end())
    throw DataError("unknown ad network \"" + std::string(networkPart) +
                    "\" (admob, chartboost, facebook, startapp, orvex)");
  target.network = static_cast<Network>(network - kNetworkNames.begin());
  if (networkPart.size() < text.size()) {
    std::string_view formatPart = text.substr(networkPart.size() + 1);
    auto format = std::find(kFormatNames.begin(), kFormatNames.end(), formatPart);
    if (format == kFormatNames.end())
      throw DataError("unknown ad format \"" + std::string(formatPart) +
                      "\" (interstitial, rewarded, banner)");
    target.format = static_cast<Format>(format - kFormatNames.begin());
  }
  return target;
}

AdSimulation* existingSimulation(Engine& engine) {
  auto found = simulations().find(&engine);
  return found == simulations().end() ? nullptr : found->second.get();
}

AdSimulation& simulation(Engine& engine) {
  if (AdSimulation* existing = simulations()[&engine].get()) return *existing;
  if (auto* authored = engine.findObjectOfType<AdSimulation>()) {
    // A scene's own component may be found before it has woken, so it is woken here to get its
    // config; a second awake() sees itself registered and returns.
    authored->awake();
    return *authored;
  }
  // Waking registers it (see awake).
  return engine.createObject("AdSimulation").addComponent<AdSimulation>();
}

// Registers the first simulation of an engine and configures it. A second component removes its
// whole game object and leaves the first one in charge.
void AdSimulation::awake() {
  Ref<AdSimulation>& entry = simulations()[&engine()];
  if (entry == this) return;
  if (entry) {
    engine().destroy(gameObject());
    return;
  }
  entry = *this;
  AdConfig config;
  try {
    config = loadAdConfig(engine().assets().root() / "ads.json");
    // The component's own settings come last and so win over the file and the command line.
    for (const std::string& assignment : settings)
      applyAdOverride(config, assignment);
  } catch (const DataError& e) {
    engine().log().warning(std::string("ad settings ignored: ") + e.what());
    // One bad value drops the file and the component's settings as a whole. Only the command-line
    // overrides remain, and setAdOverrides has already checked those.
    config = defaultAdConfig();
  }
  // Mixes the engine's seed in, so that either seed changes the rolls: 5 and 3 give 6.
  config.seed ^= engine().config().seed;
  configure(std::move(config));
  // Counters, pending timers and open ads are tracked in this component and must outlast a scene
  // change.
  engine().scenes().keepAcrossLoads(gameObject());
}

void AdSimulation::reflect(TypeBuilder<AdSimulation>& t) {
  t.field("settings", &AdSimulation::settings)
      .field("impressions", &AdSimulation::impressions)
      .field("clicks", &AdSimulation::clicks)
      .field("rewards", &AdSimulation::rewards)
      .field("openAds", &AdSimulation::openAds)
      .field("lastAdMobRequest", &AdSimulation::lastAdMobRequest)
      .field("shownBanners", &AdSimulation::shownBanners)
      .field("bannerPositions", &AdSimulation::bannerPositions)
      .field("report", &AdSimulation::report)
      .op("fillNext", &AdSimulation::fillNext)
      .op("failNext", &AdSimulation::failNext)
      .op("set", &AdSimulation::set)
      .op("finish", &AdSimulation::finishAd)
      .op("skip", &AdSimulation::skipAd)
      .op("close", &AdSimulation::closeAd)
      .op("abort", &AdSimulation::abortAd)
      .op("click", &AdSimulation::clickAd);
}

void AdSimulation::configure(AdConfig config) {
  config_ = std::move(config);
  chartboost_.autoCache = config_.chartboostAutoCache;
  // Each network has its own generator, so extra loads on one do not shift the rolls of another.
  // Calling this again restarts them all.
  for (std::size_t i = 0; i < kNetworkCount; ++i)
    random_[i].seed(config_.seed * 0x9E3779B97F4A7C15ull + i);
  refreshMirrors();
}

double AdSimulation::now() const {
  return engine().time().unscaledTime();
}

void AdSimulation::update() {
  tick(now());
}

void AdSimulation::tick(double time) {
  // Only what was pending when the tick began: an action posted by a callback
  // waits for the next frame.
  const std::uint64_t horizon = nextOrder_;
  // Searches again after each action, because an action may add entries and so invalidate
  // positions in the queue.
  for (;;) {
    // Entries that are not due sort behind those that are, so the minimum is the earliest due
    // entry. With time 5 and entries due at 4, 4 and 6, the first two run in the order posted and
    // the third stays.
    auto due =
        std::min_element(pending_.begin(), pending_.end(), [&](const Pending& a, const Pending& b) {
          bool aDue = a.order < horizon && a.due <= time + 1e-9;
          bool bDue = b.order < horizon && b.due <= time + 1e-9;
          if (aDue != bDue) return aDue;
          return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
    if (due == pending_.end() || due->order >= horizon || due->due > time + 1e-9) break;
    // Moved out and erased before the call, since the action may append to pending_.
    std::function<void()> action = std::move(due->action);
    pending_.erase(due);
    action();
  }
  refreshMirrors();
}

void AdSimulation::after(double seconds, std::function<void()> action) {
  pending_.push_back(Pending{now() + std::max(0.0, seconds), nextOrder_++, std::move(action)});
}

// Queues an event instead of calling the handler, so game code is not called back from within its
// own show or click call. An ad released before delivery gets nothing.
void AdSimulation::post(const std::shared_ptr<detail::AdSlot>& slot, detail::AdEvent event,
                        std::string text) {
  std::weak_ptr<detail::AdSlot> weak = slot;
  after(0, [weak, event, text = std::move(text)] {
    if (auto live = weak.lock()) deliver(*live, event, text);
  });
}

void AdSimulation::deliver(const detail::AdSlot& slot, detail::AdEvent event,
                           const std::string& text) {
  detail::AdHandler handler = slot.handler;  // the handler may release the ad
  if (handler) handler(event, text);
}

std::shared_ptr<detail::AdSlot> AdSimulation::createSlot(Network network, Format format,
                                                         std::string id) {
  auto slot = std::make_shared<detail::AdSlot>();
  slot->network = network;
  slot->format = format;
  slot->id = std::move(id);
  slot->simulation = *this;
  std::erase_if(slots_, [](const auto& weak) { return weak.expired(); });
  slots_.push_back(slot);
  return slot;
}

AdCounters& AdSimulation::count(const detail::AdSlot& slot) {
  return counters_[indexOf(slot.network)][indexOf(slot.format)];
}

void AdSimulation::load(const std::shared_ptr<detail::AdSlot>& slot) {
  ++count(*slot).loads;
  lastExtras_[indexOf(slot->network)] = slot->extras;
  slot->load = detail::LoadState::Loading;
  slot->visible = false;
  // Each load gets a new token. If loading restarts while token 1 is pending, the slot holds 2 and
  // the first timer's finishLoad is dropped.
  std::uint64_t token = ++slot->loadToken;
  std::weak_ptr<detail::AdSlot> weak = slot;
  after(config_.of(slot->network).loadSeconds, [this, weak, token] {
    if (auto live = weak.lock()) finishLoad(live, token);
  });
}

// Decides in order: a scripted result, the connection, Orvex test mode, then the random roll. Only
// the last uses up a random number, so scripted loads do not shift later rolls.
bool AdSimulation::decideFill(const detail::AdSlot& slot, std::string& message) {
  auto scripted = std::find_if(scripted_.begin(), scripted_.end(), [&](const ScriptedLoad& s) {
    return s.target.matches(slot.network, slot.format);
  });
  if (scripted != scripted_.end()) {
    bool fill = scripted->fill;
    message = scripted->message.empty() ? config_.noFillMessage : scripted->message;
    // Each script serves one load; the first that matches in the order added is used.
    scripted_.erase(scripted);
    return fill;
  }
  if (!engine().application().internetReachable()) {
    message = config_.offlineMessage;
    return false;
  }
  message = config_.noFillMessage;
  if (slot.network == Network::Orvex && orvex_.testMode) return true;
  std::uniform_real_distribution<double> roll(0.0, 1.0);
  // The roll lies in [0, 1), so rate 0 never fills and rate 1 always does.
  return roll(random_[indexOf(slot.network)]) < config_.of(slot.network).fillRate;
}

void AdSimulation::finishLoad(const std::shared_ptr<detail::AdSlot>& slot, std::uint64_t token) {
  if (slot->loadToken != token || slot->load != detail::LoadState::Loading || !slot->handler)
    return;
  std::string message;
  if (decideFill(*slot, message)) {
    ++count(*slot).fills;
    // The state is set before the handler runs, because a handler may show the ad straight away,
    // as the splash does.
    slot->load = detail::LoadState::Loaded;
    deliver(*slot, detail::AdEvent::Loaded);
    // Read after the handler, so a Hide called from it still keeps the banner hidden.
    if (slot->showWhenLoaded) makeVisible(slot);
  } else {
    ++count(*slot).failures;
    slot->load = detail::LoadState::Failed;
    deliver(*slot, detail::AdEvent::FailedToLoad, message);
  }
}

void AdSimulation::makeVisible(const std::shared_ptr<detail::AdSlot>& slot) {
  if (slot->visible) return;
  slot->visible = true;
  ++count(*slot).impressions;
  post(slot, detail::AdEvent::Impression);
}

bool AdSimulation::show(const std::shared_ptr<detail::AdSlot>& slot) {
  if (slot->load != detail::LoadState::Loaded || !slot->handler) return false;
  // A banner stays Loaded, so it can be hidden and shown again without a new load; a full-screen
  // ad is used up below.
  if (slot->format == Format::Banner) {
    makeVisible(slot);
    return true;
  }
  slot->load = detail::LoadState::Idle;
  slot->showing = true;
  slot->completed = false;
  openOrder_[slot.get()] = ++opened_;
  ++count(*slot).impressions;
  post(slot, detail::AdEvent::Opening);
  post(slot, detail::AdEvent::Impression);
  // Guards the timer below: if the ad was ended and another show began, the token differs and the
  // old timer does nothing.
  std::uint64_t token = ++slot->showToken;
  // Headless nobody can press Close: the ad plays its time and ends. With a
  // window it stays until the player ends it (platform/desktop/ad_overlay.cpp).
  if (!engine().headless()) return true;
  std::weak_ptr<detail::AdSlot> weak = slot;
  after(config_.of(slot->network).showSeconds, [this, weak, token] {
    auto live = weak.lock();
    if (live && live->showToken == token) end(live, AdEnding::Finish);
  });
  return true;
}

// Closes an open full-screen ad and posts its events, each one as often as deliveries says. Abort
// posts ActivityDestroyed alone, a finished rewarded ad posts Completed, Validated and Closed, and
// other endings post Closed. A second call for the same ad returns at once.
void AdSimulation::end(const std::shared_ptr<detail::AdSlot>& slot, AdEnding ending,
                       int deliveries) {
  if (!slot->showing) return;
  slot->showing = false;
  ++slot->showToken;
  openOrder_.erase(slot.get());
  using detail::AdEvent;
  auto postEach = [&](AdEvent event) {
    for (int i = 0; i < deliveries; ++i)
      post(slot, event);
  };
  if (ending == AdEnding::Abort) {
    postEach(AdEvent::ActivityDestroyed);
    return;
  }
  if (ending == AdEnding::Finish && slot->format == Format::Rewarded) {
    slot->completed = true;
    ++count(*slot).rewards;
    postEach(AdEvent::Completed);
    postEach(AdEvent::Validated);
  }
  postEach(AdEvent::Closed);
}

void AdSimulation::hide(detail::AdSlot& slot) {
  slot.visible = false;
  slot.showWhenLoaded = false;
}

// Events and timers already queued are not removed; they find no handler, or a changed state, and
// do nothing.
void AdSimulation::release(detail::AdSlot& slot) {
  slot.handler = nullptr;
  slot.showing = false;
  slot.visible = false;
  slot.load = detail::LoadState::Idle;
  openOrder_.erase(&slot);
}

void AdSimulation::scriptLoad(AdTarget target, bool fill, std::string message) {
  scripted_.push_back(ScriptedLoad{target, fill, std::move(message)});
}

void AdSimulation::setFillRate(Network network, double rate) {
  config_.of(network).fillRate = std::clamp(rate, 0.0, 1.0);
}

// Picks the ad opened last among those that match: with orders 3 and 5, the one with 5 ends first.
bool AdSimulation::endOpenAd(std::optional<AdTarget> target, AdEnding ending, int deliveries) {
  std::shared_ptr<detail::AdSlot> latest;
  std::uint64_t latestOrder = 0;
  for (const auto& weak : slots_) {
    auto slot = weak.lock();
    if (!slot || !slot->showing || (target && !target->matches(slot->network, slot->format)))
      continue;
    std::uint64_t order = openOrder_[slot.get()];
    if (order >= latestOrder) {
      latest = slot;
      latestOrder = order;
    }
  }
  if (!latest) return false;
  end(latest, ending, deliveries);
  return true;
}

bool AdSimulation::click(std::optional<AdTarget> target) {
  std::shared_ptr<detail::AdSlot> chosen;
  std::uint64_t chosenOrder = 0;
  for (const auto& weak : slots_) {
    auto slot = weak.lock();
    if (!slot || !(slot->showing || slot->visible) || !slot->handler ||
        (target && !target->matches(slot->network, slot->format)))
      continue;
    // Visible banners rank as 0 and open ads start at 1, so a full-screen ad takes the click
    // before a banner does. Among banners, the one created last wins.
    std::uint64_t order = slot->showing ? openOrder_[slot.get()] : 0;
    if (!chosen || order >= chosenOrder) {
      chosen = slot;
      chosenOrder = order;
    }
  }
  if (!chosen) return false;
  ++count(*chosen).clicks;
  post(chosen, detail::AdEvent::Clicked);
  return true;
}

void AdSimulation::fillNext(std::string target) {
  scriptLoad(parseAdTarget(target), true);
}

// "admob.banner: no network" gives the target admob.banner and the message "no network". Without a
// message, the config's noFillMessage is used when the load fails.
void AdSimulation::failNext(std::string targetAndMessage) {
  std::string_view text = targetAndMessage;
  std::size_t colon = text.find(':');
  std::string message =
      colon == std::string_view::npos ? "" : std::string(trim(text.substr(colon + 1)));
  scriptLoad(parseAdTarget(text.substr(0, colon)), false, std::move(message));
}

void AdSimulation::set(std::string assignment) {
  // Changes a copy, so an assignment that throws leaves the running config as it was.
  AdConfig changed = config_;
  applyAdOverride(changed, assignment);
  // Only a new seed goes through configure, which restarts the generators; other changes leave the
  // sequence of rolls running.
  if (changed.seed != config_.seed) {
    configure(std::move(changed));
    return;
  }
  config_ = std::move(changed);
  chartboost_.autoCache = config_.chartboostAutoCache;
}

void AdSimulation::finishAd(std::string target) {
  endOpenAd(optionalTarget(target), AdEnding::Finish);
}
void AdSimulation::skipAd(std::string target) {
  endOpenAd(optionalTarget(target), AdEnding::Skip);
}
void AdSimulation::closeAd(std::string target) {
  endOpenAd(optionalTarget(target), AdEnding::Close);
}
void AdSimulation::abortAd(std::string target) {
  endOpenAd(optionalTarget(target), AdEnding::Abort);
}
void AdSimulation::clickAd(std::string target) {
  click(optionalTarget(target));
}

const AdCounters& AdSimulation::counters(Network network, Format format) const {
  return counters_[indexOf(network)][indexOf(format)];
}

AdCounters AdSimulation::totals(Network network) const {
  AdCounters sum;
  for (const AdCounters& c : counters_[indexOf(network)]) {
    sum.loads += c.loads;
    sum.fills += c.fills;
    sum.failures += c.failures;
    sum.impressions += c.impressions;
    sum.clicks += c.clicks;
    sum.rewards += c.rewards;
  }
  return sum;
}

const std::map<std::string, std::string>& AdSimulation::lastRequestExtras(Network network) const {
  return lastExtras_[indexOf(network)];
}

std::vector<const detail::AdSlot*> AdSimulation::openFullScreenAds() const {
  std::vector<const detail::AdSlot*> open;
  for (const auto& weak : slots_)
    if (auto slot = weak.lock(); slot && slot->showing) open.push_back(slot.get());
  return open;
}

std::vector<const detail::AdSlot*> AdSimulation::visibleBanners() const {
  std::vector<const detail::AdSlot*> shown;
  for (const auto& weak : slots_)
    if (auto slot = weak.lock(); slot && slot->visible && slot->handler)
      shown.push_back(slot.get());
  return shown;
}

std::string AdSimulation::reportText() const {
  std::string text = "Ad report\n";
  AdCounters all;
  for (std::size_t i = 0; i < kNetworkCount; ++i) {
    AdCounters c = totals(static_cast<Network>(i));
    // The name column is 12 wide, colon included: "AdMob:" gets six spaces after it.
    text += fmt::format(
        "  {:<12}{} impressions, {} clicks, {} rewards ({} loads, {} filled, {} failed)\n",
        std::string(kNetworkTitles[i]) + ":", c.impressions, c.clicks, c.rewards, c.loads, c.fills,
        c.failures);
    all.impressions += c.impressions;
    all.clicks += c.clicks;
    all.rewards += c.rewards;
  }
  text += fmt::format("  {:<12}{} impressions, {} clicks, {} rewards\n", "Total:", all.impressions,
                      all.clicks, all.rewards);
  return text;
}

// Rebuilds the reflected fields from the counters and slots. It runs at the end of each tick, so a
// click made between ticks shows up after the next one.
void AdSimulation::refreshMirrors() {
  impressions = clicks = rewards = 0;
  for (std::size_t i = 0; i < kNetworkCount; ++i) {
    AdCounters c = totals(static_cast<Network>(i));
    impressions += c.impressions;
    clicks += c.clicks;
    rewards += c.rewards;
  }
  openAds = static_cast<int>(openFullScreenAds().size());
  lastAdMobRequest.clear();
  for (const auto& [key, value] : lastExtras_[indexOf(Network::AdMob)])
    lastAdMobRequest += (lastAdMobRequest.empty() ? "" : ", ") + key + "=" + value;
  std::vector<const detail::AdSlot*> banners = visibleBanners();
  shownBanners = static_cast<int>(banners.size());
  bannerPositions.clear();
  for (const detail::AdSlot* banner : banners)
    bannerPositions += (bannerPositions.empty() ? "" : ", ") +
                       std::string(networkName(banner->network)) + " " + banner->position;
  report = reportText();
}

// ---- Chartboost ----------------------------------------------------------

std::shared_ptr<detail::AdSlot> AdSimulation::chartboostSlot(Format format,
                                                             const std::string& location) {
  auto& slots = format == Format::Rewarded ? chartboost_.rewardedVideos : chartboost_.interstitials;
  auto& slot = slots[location];
  if (slot) return slot;
  slot = createSlot(Network::Chartboost, format, location);
  slot->handler = [this, format, location](detail::AdEvent event, const std::string&) {
    if (event == detail::AdEvent::Completed) {
      // Works on a copy, so a handler may subscribe or unsubscribe during the loop; one removed
      // midway is still called this time.
      auto handlers = chartboost_.completedHandlers;
      for (auto& [id, handler] : handlers)
        handler(location, config_.chartboostRewardAmount);
    }
    if (event == detail::AdEvent::Closed && chartboost_.autoCache)
      chartboostCache(format, location);
  };
  return slot;
}

void AdSimulation::chartboostCache(Format format, const std::string& location) {
  if (!chartboost_.initialized) return;
  auto slot = chartboostSlot(format, location);
  // Repeated calls for a location add no second load while one is under way or an ad is ready.
  if (slot->load == detail::LoadState::Loading || slot->load == detail::LoadState::Loaded) return;
  load(slot);
}

// ---- StartApp ------------------------------------------------------------

void AdSimulation::startAppSplash() {
  if (!splash_) {
    splash_ = createSlot(Network::StartApp, Format::Interstitial, "splash");
    // The handler is stored in the slot itself, so a strong reference would keep the slot alive
    // through its own handler.
    std::weak_ptr<detail::AdSlot> weak = splash_;
    splash_->handler = [this, weak](detail::AdEvent event, const std::string&) {
      if (auto self = weak.lock(); self && event == detail::AdEvent::Loaded) show(self);
    };
  }
  // One splash at a time: a call while it loads or shows adds nothing.
  if (splash_->showing || splash_->load == detail::LoadState::Loading) return;
  load(splash_);
}

// ---- Orvex Ads -----------------------------------------------------------

std::shared_ptr<detail::AdSlot> AdSimulation::orvexPlacement(const std::string& name) {
  auto& slot = orvex_.placements[name];
  if (slot) return slot;
  Format format = name == orvex::kRewardedPlacement ? Format::Rewarded : Format::Interstitial;
  slot = createSlot(Network::Orvex, format, name);
  std::weak_ptr<detail::AdSlot> weak = slot;
  slot->handler = [this, name, weak](detail::AdEvent event, const std::string&) {
    auto self = weak.lock();
    if (!self) return;
    auto finishShow = [&](orvex::ShowResult result) {
      // Takes the callback out first so that a result is reported once, then starts the next load,
      // so a callback that asks finds the placement loading, not ready.
      auto callback = std::move(orvex_.resultCallbacks[name]);
      orvex_.resultCallbacks.erase(name);
      load(self);
      if (callback) callback(result);
    };
    switch (event) {
      case detail::AdEvent::FailedToLoad:
        // The service keeps trying to fill its placements.
        after(config_.of(Network::Orvex).loadSeconds, [this, weak] {
          // With loadSeconds 2, a failure at 2 starts the next load at 4, whose result comes at 6.
          // If another load began meanwhile, the state is no longer Failed and this one is
          // skipped.
          if (auto live = weak.lock(); live && live->load == detail::LoadState::Failed) load(live);
        });
        break;
      case detail::AdEvent::Closed:
        finishShow(self->completed ? orvex::ShowResult::Finished : orvex::ShowResult::Skipped);
        break;
      case detail::AdEvent::ActivityDestroyed:
        finishShow(orvex::ShowResult::Failed);
        break;
      default:
        break;
    }
  };
  return slot;
}

void AdSimulation::orvexInitialize(const std::string& gameId, bool testMode) {
  if (!config_.orvexSupported || orvex_.initialized) return;
  orvex_.initialized = true;
  orvex_.gameId = gameId;
  orvex_.testMode = testMode;
  load(orvexPlacement(orvex::kDefaultPlacement));
  load(orvexPlacement(orvex::kRewardedPlacement));
}

void AdSimulation::orvexShow(const std::string& placement,
                             std::function<void(orvex::ShowResult)> callback) {
  const std::string& name = placement.empty() ? orvex::kDefaultPlacement : placement;
  auto found = orvex_.placements.find(name);
  // An unknown placement and one that is not loaded end here alike. The failure is queued so the
  // callback does not run inside the caller's Show.
  if (!orvex_.initialized || found == orvex_.placements.end() || !show(found->second)) {
    if (callback) after(0, [callback] { callback(orvex::ShowResult::Failed); });
    return;
  }
  // Storing it after show() is early enough, since show() only queues its events.
  orvex_.resultCallbacks[name] = std::move(callback);
}

}  // namespace hs::ads
