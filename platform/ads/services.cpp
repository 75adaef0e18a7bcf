// The service classes of platform/ads.h, each a thin face over the simulation.
#include <fmt/format.h>

#include "platform/ads/simulation.h"

namespace hs::ads {

using detail::AdEvent;

namespace {

// Calls a copy: the callback may release the ad object that holds it.
template <class Callback, class... Args>
void fire(const Callback& callback, const Args&... args) {
  // The copy converts to false when no callback is set, and the event is then dropped.
  if (Callback copy = callback) copy(args...);
}

}  // namespace

// The slot is owned here; the simulation's own list holds it weakly, so dropping the ad object
// lets the slot go. Asking for the simulation may create it.
AdObject::AdObject(Engine& engine, Network network, Format format, std::string id)
    : slot_(simulation(engine).createSlot(network, format, std::move(id))) {}

// The handler refers back to this object, so it has to be cleared before the object is gone, even
// if a running delivery still holds the slot.
AdObject::~AdObject() {
  dispose();
}

// A load does nothing once the simulation is gone or the ad has been disposed, which a null
// handler marks.
void AdObject::startLoad() {
  if (auto* sim = slot_->simulation.get(); sim && slot_->handler) sim->load(slot_);
}

bool AdObject::isShowing() const {
  return slot_->showing;
}

bool AdObject::loaded() const {
  // The handler is checked too because dispose leaves the load state as it was when the simulation
  // is already gone.
  return slot_->handler && slot_->load == detail::LoadState::Loaded;
}

bool AdObject::showAd() {
  auto* sim = slot_->simulation.get();
  return sim && sim->show(slot_);
}

void AdObject::dispose() {
  if (auto* sim = slot_->simulation.get())
    sim->release(*slot_);
  else
    slot_->handler = nullptr;
}

// ---- AdMob ---------------------------------------------------------------

namespace admob {

std::string AdFailedToLoadEventArgs::ToString() const {
  return fmt::format("Code: {}, Message: {}, Domain: com.google.android.gms.ads", Code, Message);
}

namespace {
// Maps simulation events to AdMob callbacks. It keeps a reference to the ad's own events, which
// dispose ends by clearing the handler. Impression and the rewarded events have no callback here
// and are dropped.
detail::AdHandler admobHandler(AdMobEvents& events) {
  return [&events](AdEvent event, const std::string& text) {
    switch (event) {
      case AdEvent::Loaded:
        fire(events.OnAdLoaded);
        break;
      case AdEvent::FailedToLoad:
        fire(events.OnAdFailedToLoad, AdFailedToLoadEventArgs{text});
        break;
      case AdEvent::Opening:
        fire(events.OnAdOpening);
        break;
      case AdEvent::Clicked:
        fire(events.OnAdLeavingApplication);
        break;
      case AdEvent::Closed:
        fire(events.OnAdClosed);
        break;
      default:
        break;
    }
  };
}
}  // namespace

BannerView::BannerView(Engine& engine, std::string adUnitId, AdSize size, AdPosition position)
    : AdObject(engine, Network::AdMob, Format::Banner, std::move(adUnitId)),
      size_(size),
      position_(position) {
  slot_->handler = admobHandler(*this);
  // The banner appears by itself as soon as its load fills, without a call to Show.
  slot_->showWhenLoaded = true;
  // The enumerator's value is used as an index, so the entries must be listed in value order from
  // 0.
  slot_->position = std::string(enumEntries(position)[static_cast<int>(position)].name);
}

void BannerView::LoadAd(const AdRequest& request) {
  // Set before the load starts, because load() records these extras as the network's last request.
  slot_->extras = request.extras;
  startLoad();
}

void BannerView::Show() {
  // Remembered for a banner that is not loaded yet: showAd then returns false, and finishLoad
  // shows it later.
  slot_->showWhenLoaded = true;
  showAd();
}

void BannerView::Hide() {
  // Also clears showWhenLoaded, so a load still under way ends with the banner hidden until Show
  // is called.
  if (auto* sim = slot_->simulation.get()) sim->hide(*slot_);
}

InterstitialAd::InterstitialAd(Engine& engine, std::string adUnitId)
    : AdObject(engine, Network::AdMob, Format::Interstitial, std::move(adUnitId)) {
  slot_->handler = admobHandler(*this);
}

void InterstitialAd::LoadAd(const AdRequest& request) {
  slot_->extras = request.extras;
  startLoad();
}

}  // namespace admob

// ---- StartApp ------------------------------------------------------------

namespace startapp {

InterstitialAd::InterstitialAd(Engine& engine)
    : AdObject(engine, Network::StartApp, Format::Interstitial, "") {
  // Failures and closing have no callback here. RaiseAdVideoCompleted fires for rewarded ads,
  // since end() posts Completed for that format alone.
  slot_->handler = [this](AdEvent event, const std::string&) {
    if (event == AdEvent::Loaded) fire(RaiseAdLoaded);
    if (event == AdEvent::Completed) fire(RaiseAdVideoCompleted);
  };
}

void InterstitialAd::LoadAd(AdType type) {
  // One object can serve both types; the slot's format decides which counters and scripted loads
  // apply and whether finishing gives a reward.
  slot_->format = type == AdType::Rewarded ? Format::Rewarded : Format::Interstitial;
  startLoad();
}

void InterstitialAd::ShowAd(std::string tag) {
  slot_->position = std::move(tag);
  showAd();
}

BannerAd::BannerAd(Engine& engine) : AdObject(engine, Network::StartApp, Format::Banner, "") {
  // The empty handler is needed: startLoad, finishLoad and show() treat a slot without one as
  // released.
  slot_->handler = [](AdEvent, const std::string&) {};
}

void BannerAd::ShowInBanner(BannerPosition position, std::string tag) {
  slot_->showWhenLoaded = true;
  slot_->position = position == BannerPosition::Top ? "Top" : "Bottom";
  if (!tag.empty()) slot_->position += " " + tag;
  // A loaded banner shows now, one still loading shows itself through showWhenLoaded, and an idle
  // or failed one needs a new load.
  if (slot_->load == detail::LoadState::Loaded)
    showAd();
  else if (slot_->load != detail::LoadState::Loading)
    startLoad();
}

std::unique_ptr<InterstitialAd> StartAppWrapper::createInterstitialAd() const {
  return std::make_unique<InterstitialAd>(engine_);
}
std::unique_ptr<BannerAd> StartAppWrapper::createBannerAd() const {
  return std::make_unique<BannerAd>(engine_);
}
void StartAppWrapper::showSplash() const {
  simulation(engine_).startAppSplash();
}
StartAppWrapper instance(Engine& engine) {
  return StartAppWrapper(engine);
}

}  // namespace startapp

// ---- Facebook Audience Network ------------------------------------------

namespace fb {

InterstitialAd::InterstitialAd(Engine& engine, std::string placementId)
    : AdObject(engine, Network::Facebook, Format::Interstitial, std::move(placementId)) {
  // An ad ended by abort reports interstitialAdActivityDestroyed in place of
  // InterstitialAdDidClose, so a listener must handle both to learn that the ad is gone.
  slot_->handler = [this](AdEvent event, const std::string& text) {
    switch (event) {
      case AdEvent::Loaded:
        fire(InterstitialAdDidLoad);
        break;
      case AdEvent::FailedToLoad:
        fire(InterstitialAdDidFailWithError, text);
        break;
      case AdEvent::Impression:
        fire(InterstitialAdWillLogImpression);
        break;
      case AdEvent::Clicked:
        fire(InterstitialAdDidClick);
        break;
      case AdEvent::Closed:
        fire(InterstitialAdDidClose);
        break;
      case AdEvent::ActivityDestroyed:
        fire(interstitialAdActivityDestroyed);
        break;
      default:
        break;
    }
  };
}

RewardedVideoAd::RewardedVideoAd(Engine& engine, std::string placementId)
    : AdObject(engine, Network::Facebook, Format::Rewarded, std::move(placementId)) {
  // At its end, a finished ad gives Complete, then DidSucceed, then DidClose, in the order end()
  // posts them; a skipped one gives DidClose alone.
  slot_->handler = [this](AdEvent event, const std::string& text) {
    switch (event) {
      case AdEvent::Loaded:
        fire(RewardedVideoAdDidLoad);
        break;
      case AdEvent::FailedToLoad:
        fire(RewardedVideoAdDidFailWithError, text);
        break;
      case AdEvent::Impression:
        fire(RewardedVideoAdWillLogImpression);
        break;
      case AdEvent::Clicked:
        fire(RewardedVideoAdDidClick);
        break;
      case AdEvent::Completed:
        fire(RewardedVideoAdComplete);
        break;
      case AdEvent::Validated:
        fire(RewardedVideoAdDidSucceed);
        break;
      case AdEvent::Closed:
        fire(RewardedVideoAdDidClose);
        break;
      case AdEvent::ActivityDestroyed:
        fire(rewardedVideoAdActivityDestroyed);
        break;
      default:
        break;
    }
  };
}

AdView::AdView(Engine& engine, std::string placementId, AdSize size)
    : AdObject(engine, Network::Facebook, Format::Banner, std::move(placementId)), size_(size) {
  slot_->handler = [this](AdEvent event, const std::string& text) {
    switch (event) {
      case AdEvent::Loaded:
        fire(AdViewDidLoad);
        break;
      case AdEvent::FailedToLoad:
        fire(AdViewDidFailWithError, text);
        break;
      case AdEvent::Impression:
        fire(AdViewWillLogImpression);
        break;
      case AdEvent::Clicked:
        fire(AdViewDidClick);
        break;
      default:
        break;
    }
  };
}

bool AdView::Show(double y) {
  // The position is stored even when the ad is not loaded and the call returns false; 12.5 is
  // stored as y=12.5.
  slot_->position = fmt::format("y={}", y);
  return showAd();
}

bool AdView::Show(AdPosition position) {
  slot_->position = position == AdPosition::TOP ? "TOP" : "BOTTOM";
  return showAd();
}

}  // namespace fb

// ---- Chartboost ----------------------------------------------------------

namespace chartboost {

bool Chartboost::isInitialized() const {
  return simulation(engine_).chartboost().initialized;
}

// The second argument is ignored. Until this call, caching does nothing and the has and show
// methods find no ad; a later call only replaces the app id.
void Chartboost::CreateWithAppId(const std::string& appId, const std::string&) {
  auto& state = simulation(engine_).chartboost();
  state.initialized = true;
  state.appId = appId;
}

void Chartboost::cacheInterstitial(const std::string& location) {
  simulation(engine_).chartboostCache(Format::Interstitial, location);
}

void Chartboost::cacheRewardedVideo(const std::string& location) {
  simulation(engine_).chartboostCache(Format::Rewarded, location);
}

namespace {
// Looks the slot up with find, so asking about an unknown location does not add an empty entry.
bool cached(AdSimulation& sim, Format format, const std::string& location) {
  auto& state = sim.chartboost();
  auto& slots = format == Format::Rewarded ? state.rewardedVideos : state.interstitials;
  auto found = slots.find(location);
  return state.initialized && found != slots.end() &&
         found->second->load == detail::LoadState::Loaded;
}

void showCached(AdSimulation& sim, Format format, const std::string& location) {
  if (!cached(sim, format, location)) return;
  auto& state = sim.chartboost();
  auto& slots = format == Format::Rewarded ? state.rewardedVideos : state.interstitials;
  // The entry exists, as cached() has just found it loaded, so the index does not insert one.
  sim.show(slots[location]);
  // Showing used up the ad, so the next load starts at once, while this ad is still open. The
  // slot's Closed handler asks again, which matters only if this load has failed by then.
  if (state.autoCache) sim.chartboostCache(format, location);
}
}  // namespace

bool Chartboost::hasInterstitial(const std::string& location) const {
  return cached(simulation(engine_), Format::Interstitial, location);
}

bool Chartboost::hasRewardedVideo(const std::string& location) const {
  return cached(simulation(engine_), Format::Rewarded, location);
}

void Chartboost::showInterstitial(const std::string& location) {
  showCached(simulation(engine_), Format::Interstitial, location);
}

void Chartboost::showRewardedVideo(const std::string& location) {
  showCached(simulation(engine_), Format::Rewarded, location);
}

void Chartboost::setAutoCacheAds(bool autoCache) {
  simulation(engine_).chartboost().autoCache = autoCache;
}

void Chartboost::setShouldRequestInterstitialsInFirstSession(bool allow) {
  simulation(engine_).chartboost().requestInFirstSession = allow;
}

Subscription Chartboost::subscribeDidCompleteRewardedVideo(
    std::function<void(std::string, int)> handler) {
  auto& state = simulation(engine_).chartboost();
  // Ids count up and are not reused, so an old id cannot remove a newer handler.
  Subscription id = state.nextSubscription++;
  state.completedHandlers[id] = std::move(handler);
  return id;
}

void Chartboost::unsubscribe(Subscription subscription) {
  // Uses existingSimulation so that unsubscribing during teardown does not create a new
  // simulation.
  if (auto* sim = existingSimulation(engine_))
    sim->chartboost().completedHandlers.erase(subscription);
}

Chartboost sdk(Engine& engine) {
  return Chartboost(engine);
}

}  // namespace chartboost

// ---- Orvex Ads -----------------------------------------------------------

namespace orvex {

bool Advertisement::isSupported() const {
  return simulation(engine_).config().orvexSupported;
}

bool Advertisement::isInitialized() const {
  return simulation(engine_).orvex().initialized;
}

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
  simulation(engine_).orvexInitialize(gameId, testMode);
}

bool Advertisement::IsReady(const std::string& placementId) const {
  auto& state = simulation(engine_).orvex();
  // An empty id means the default placement, as in orvexShow.
  auto found = state.placements.find(placementId.empty() ? kDefaultPlacement : placementId);
  return state.initialized && found != state.placements.end() &&
         found->second->load == detail::LoadState::Loaded;
}

void Advertisement::Show(const std::string& placementId, ShowOptions options) {
  // The result reaches the callback from a later tick(), not from within this call.
  simulation(engine_).orvexShow(placementId, std::move(options.resultCallback));
}

Advertisement service(Engine& engine) {
  return Advertisement(engine);
}

}  // namespace orvex

}  // namespace hs::ads
