/*
 * Chooses which ad to show for a numbered event and passes the request to AdMob, Chartboost,
 * Orvex, StartApp or Facebook. ShowSequence picks the next network from that event's rotation,
 * showAdNetwork tries it, and a false result leads to one attempt at the event's failover network.
 * One instance is shared through the static Instance: whichever of instance(), awake() or start()
 * runs first registers it, keeps its object across scene loads and initializes it, and a flag
 * makes later initialize() calls harmless. Initialization requests AdMob ads, while Chartboost and
 * Orvex are set up on demand. A finished Orvex rewarded video comes back through a callback that
 * adds cash to the store.
 */
#include "game/ads/ad_manager.h"

#include "game/ads/admob.h"
#include "game/ads/fb_manager.h"
#include "game/ads/my_start_app.h"
#include "game/ads/player_cash.h"
#include "game/core/keys.h"

namespace hs::game {

namespace {

// Cash added by each giveReward call.
constexpr int kRewardCash = 1000;
// Lowest number of entries checkData accepts in adSequences; extra entries are allowed.
constexpr std::size_t kAdEventCount = 7;
// Caching, readiness checks and showing all use this one location, so an ad cached by one method
// is found by the others.
const std::string& chartboostLocation() {
  return ads::chartboost::kDefaultLocation;
}

}  // namespace

// attach needs an existing AdMob, so the member is created first.
AdManager::AdManager() : adMob(std::make_unique<AdMob>()) {
  adMob->attach(*this);
}

// Defaulted here, where admob.h is included, because destroying the unique_ptr needs the complete
// AdMob type.
AdManager::~AdManager() = default;

// Binds names to members and operations. Both "_instance" and "Instance" refer to the same static,
// so either name reaches the shared manager.
void AdManager::reflect(TypeBuilder<AdManager>& t) {
  t.field("Day", &AdManager::Day)
      .field("Month", &AdManager::Month)
      .field("Year", &AdManager::Year)
      .field("currentSeqNum", &AdManager::currentSeqNum)
      .field("adSequences", &AdManager::adSequences)
      .field("admobBanner", &AdManager::admobBanner)
      .field("admobBannerSize", &AdManager::admobBannerSize)
      .field("admobBannerPosition", &AdManager::admobBannerPosition)
      .field("isStartAppBanner", &AdManager::isStartAppBanner)
      .field("startAppBannerPosition", &AdManager::startAppBannerPosition)
      .field("isFaceBookBanner", &AdManager::isFaceBookBanner)
      .field("fbBannerSize", &AdManager::fbBannerSize)
      .field("mFBManager", &AdManager::mFBManager)
      .field("initialized", &AdManager::initialized)
      .field("aSAdmobBannerID", &AdManager::aSAdmobBannerID)
      .field("aSAdmobInterstitialID", &AdManager::aSAdmobInterstitialID)
      .field("aSChartboostID", &AdManager::aSChartboostID)
      .field("aSChartboostSignature", &AdManager::aSChartboostSignature)
      .field("testMode", &AdManager::testMode)
      .field("aSOrvexAdsID", &AdManager::aSOrvexAdsID)
      .field("admobBannerID", &AdManager::admobBannerID)
      .field("admobInterstitialID", &AdManager::admobInterstitialID)
      .field("chartboostID", &AdManager::chartboostID)
      .field("chartboostSignature", &AdManager::chartboostSignature)
      .field("orvexAdsID", &AdManager::orvexAdsID)
      .field("initAdmobBanner", &AdManager::initAdmobBanner)
      .field("initAdmobInterstitial", &AdManager::initAdmobInterstitial)
      .field("mStartApp", &AdManager::mStartApp)
      .op("initialize", &AdManager::initialize)
      .op("ShowSequence", &AdManager::ShowSequence)
      .op("showAdNetwork", &AdManager::showAdNetwork)
      .op("initAdNetwork", &AdManager::initAdNetwork)
      .op("ShowDefaultFailover", &AdManager::ShowDefaultFailover)
      .op("initializeAdmobBanner", &AdManager::initializeAdmobBanner)
      .op("initializeAdmobInterstitial", &AdManager::initializeAdmobInterstitial)
      .op("ShowAdmobInterstitial", &AdManager::ShowAdmobInterstitial)
      .op("initializeChartboost", &AdManager::initializeChartboost)
      .op("cacheChartboost", &AdManager::cacheChartboost)
      .op("ShowChartboostInterstitial", &AdManager::ShowChartboostInterstitial)
      .op("ShowChartboostRewardedVideo", &AdManager::ShowChartboostRewardedVideo)
      .op("initializeOrvexAds", &AdManager::initializeOrvexAds)
      .op("ShowOrvexAds", &AdManager::ShowOrvexAds)
      .op("ShowOrvexRewardedVideo", &AdManager::ShowOrvexRewardedVideo)
      .op("IsRewardedReady", &AdManager::IsRewardedReady)
      .op("giveReward", &AdManager::giveReward)
      .op("ShowBanner", &AdManager::ShowBanner)
      .op("HideBanner", &AdManager::HideBanner)
      .staticField("_instance", &AdManager::Instance)
      .staticField("Instance", &AdManager::Instance);
}

// Returns the registered manager, or finds one in the engine and sets it up on the spot, which
// covers callers that run before awake(). The later awake() then sees itself as Instance and
// carries on to fetch its sibling components. The result is null when no manager exists, so
// callers must check it.
AdManager* AdManager::instance(Engine& engine) {
  if (auto* registered = Instance.get()) return registered;
  auto* found = engine.findObjectOfType<AdManager>();
  if (!found) return nullptr;
  found->registerAsInstance();
  found->keepObject();
  found->initialize();
  return found;
}

void AdManager::registerAsInstance() {
  Instance = this;
}

void AdManager::keepObject() {
  engine().scenes().keepAcrossLoads(gameObject());
}

void AdManager::awake() {
  // A second manager destroys its whole game object and returns before touching Instance or
  // requesting ads. The comparison with this lets a manager already registered by instance() pass.
  if (Instance && Instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  registerAsInstance();
  mStartApp = getComponent<myStartApp>();
  mFBManager = getComponent<FBManager>();
  initialize();
  keepObject();
}

void AdManager::start() {
  // A duplicate whose object is going away does not take over.
  if (gameObject().isMarkedForDestroy()) return;
  // ShowAdsForTimeCheck compares against this date, so it depends on start() having run.
  releaseDate = localMidnight(Year, Month, Day);
  registerAsInstance();
  initialize();
  keepObject();
}

void AdManager::onEnable() {
  rewardedCompletion_ = ads::chartboost::sdk(engine()).subscribeDidCompleteRewardedVideo(
      [self = Ref<AdManager>(this)](std::string location, int reward) {
        if (auto* manager = self.get()) manager->didCompleteRewardedVideo(location, reward);
      });
}

void AdManager::onDisable() {
  ads::chartboost::sdk(engine()).unsubscribe(rewardedCompletion_);
  // Clears the handle so that a stale subscription is not kept after unsubscribing.
  rewardedCompletion_ = 0;
}

// Adds readable messages to problems and changes nothing else. With 5 entries it reports the
// shortfall against 7, then names each entry whose step list is empty.
void AdManager::checkData(std::vector<std::string>& problems) const {
  if (adSequences.size() < kAdEventCount)
    problems.push_back("adSequences has " + std::to_string(adSequences.size()) + " entries; the " +
                       std::to_string(kAdEventCount) + " ad events need one each");
  for (std::size_t i = 0; i < adSequences.size(); ++i)
    if (adSequences[i].adSequence.empty())
      problems.push_back("adSequences[" + std::to_string(i) + "].adSequence has no steps");
}

// The IDs are copied first because the AdMob requests below read the copies. The banner is
// requested only when admobBanner is set, the interstitial in either case.
void AdManager::initialize() {
  if (initialized) return;
  admobBannerID = aSAdmobBannerID;
  admobInterstitialID = aSAdmobInterstitialID;
  chartboostID = aSChartboostID;
  chartboostSignature = aSChartboostSignature;
  orvexAdsID = aSOrvexAdsID;
  if (admobBanner) initializeAdmobBanner();
  initializeAdmobInterstitial();
  initialized = true;
}

void AdManager::ShowSequence(int sequenceId) {
  // Recorded before the range check, so unknown event numbers show up here too.
  receivedEvents.push_back(sequenceId);
  if (sequenceId < 0 || sequenceId >= static_cast<int>(adSequences.size())) return;
  // Remembered for ShowDefaultFailover, which looks up the failover of this entry.
  currentSeqNum = sequenceId;
  AdSequence& entry = adSequences[static_cast<std::size_t>(sequenceId)];
  const int length = static_cast<int>(entry.adSequence.size());
  if (length == 0) return;
  // Wraps the stored count into 0..length-1 even when it is negative. With 3 steps, a count of 7
  // gives 1, and -1 gives (-1 + 3) % 3 = 2.
  const int position = ((entry.Count() % length) + length) % length;
  const AdNetwork network = entry.adSequence[static_cast<std::size_t>(position)];
  // Returning before setCount leaves the rotation where it was, so the skipped step is still next.
  // IsFirst is called only when skipFirst is set.
  if (entry.skipFirst && entry.IsFirst()) return;
  // Advances before the attempt, so a network that fails is not retried on the next event. With 3
  // steps, position 2 moves on to 0.
  entry.setCount((position + 1) % length);
  engine().log().info(std::to_string(entry.Count()));
  engine().log().info(adNetworkName(network));
  if (showAdNetwork(network)) return;
  ShowFailover(network, entry.failOver);
}

// True means no failover is needed. A missing StartApp or Facebook component counts as a failure,
// while a value without a case returns true and so ends the sequence quietly.
bool AdManager::showAdNetwork(AdNetwork currNetwork) {
  switch (currNetwork) {
    case AdNetwork::ADMOBINTERSTITIAL:
      return ShowAdmobInterstitial();
    case AdNetwork::CHARTBOOST:
      return ShowChartboostInterstitial();
    case AdNetwork::ORVEXADS:
      return ShowOrvexAds();
    case AdNetwork::STARTAPP:
      return mStartApp && mStartApp->showStartAppInstential();
    case AdNetwork::FACEBOOK:
      return mFBManager && mFBManager->ShowInterstitial();
    case AdNetwork::ORVEXADSREWARDEDVIDEO:
      return ShowOrvexRewardedVideo(ads::orvex::kRewardedPlacement);
    case AdNetwork::CHARTBOOSTREWARDEDVIDEO:
      return ShowChartboostRewardedVideo();
    case AdNetwork::STARTAPPREWARDEDVIDEO:
      return mStartApp && mStartApp->showStartAppRewarded();
    case AdNetwork::FACEBOOKREWARDEDVIDEO:
      return mFBManager && mFBManager->ShowRewardedVideo();
    default:
      return true;
  }
}

// Prepares a network without showing anything. Interstitial and rewarded variants share one setup
// for Chartboost and Orvex, but load separately for StartApp and Facebook.
void AdManager::initAdNetwork(AdNetwork adNetwork) {
  switch (adNetwork) {
    case AdNetwork::ADMOBINTERSTITIAL:
      initializeAdmobInterstitial();
      break;
    case AdNetwork::CHARTBOOST:
    case AdNetwork::CHARTBOOSTREWARDEDVIDEO:
      initializeChartboost();
      cacheChartboost();
      break;
    case AdNetwork::ORVEXADS:
    case AdNetwork::ORVEXADSREWARDEDVIDEO:
      initializeOrvexAds();
      break;
    case AdNetwork::STARTAPP:
      if (mStartApp) mStartApp->loadStartAppInstential();
      break;
    case AdNetwork::FACEBOOK:
      if (mFBManager) mFBManager->LoadInterstitial();
      break;
    case AdNetwork::STARTAPPREWARDEDVIDEO:
      if (mStartApp) mStartApp->loadStartAppRewarded();
      break;
    case AdNetwork::FACEBOOKREWARDEDVIDEO:
      if (mFBManager) mFBManager->LoadRewardedVideo();
      break;
    default:
      break;
  }
}

// Makes a single attempt and ignores its result, so failovers never chain. A failover equal to the
// network that just failed is skipped.
void AdManager::ShowFailover(AdNetwork current, AdNetwork failOver) {
  if (failOver != current) showAdNetwork(failOver);
}

void AdManager::ShowDefaultFailover(AdNetwork current) {
  // currentSeqNum is also a reflected field, so it is checked here before indexing.
  if (currentSeqNum < 0 || currentSeqNum >= static_cast<int>(adSequences.size())) return;
  ShowFailover(current, adSequences[static_cast<std::size_t>(currentSeqNum)].failOver);
}

void AdManager::initializeAdmobBanner() {
  if (initAdmobBanner) return;
  const int size = static_cast<int>(admobBannerSize);
  // A size outside the enum's range sends no request, yet the flag below is still set, so later
  // calls will not try again.
  if (size >= 0 && size <= static_cast<int>(BannerSize::SmartBanner))
    adMob->RequestBanner(admobBannerID, admobBannerSize, admobBannerPosition);
  initAdmobBanner = true;
}

void AdManager::initializeAdmobInterstitial() {
  if (initAdmobInterstitial) return;
  adMob->RequestInterstitial(admobInterstitialID);
  initAdmobInterstitial = true;
}

bool AdManager::ShowAdmobInterstitial() {
  return adMob->ShowInterstitial();
}

void AdManager::initializeChartboost() {
  auto chartboost = ads::chartboost::sdk(engine());
  // The guard lets every show method call this first: setup and the two initial cache requests
  // happen only while the SDK is uninitialized.
  if (chartboost.isInitialized()) return;
  chartboost.CreateWithAppId(chartboostID, chartboostSignature);
  chartboost.cacheInterstitial(chartboostLocation());
  chartboost.cacheRewardedVideo(chartboostLocation());
  engine().log().info("Chartboost initialized. key: " + chartboostID);
}

void AdManager::cacheChartboost() {
  auto chartboost = ads::chartboost::sdk(engine());
  if (chartboost.isInitialized()) return;
  chartboost.CreateWithAppId(chartboostID, chartboostSignature);
  engine().log().info("Chartboost initialized. key: " + chartboostID);
}

bool AdManager::ShowChartboostInterstitial() {
  initializeChartboost();
  auto chartboost = ads::chartboost::sdk(engine());
  if (chartboost.hasInterstitial(chartboostLocation())) {
    chartboost.showInterstitial(chartboostLocation());
    engine().log().info("Chartboost show interstitial called.");
    return true;
  }
  // Nothing is ready, so an ad is requested for a later attempt and false lets the caller fall
  // back now.
  chartboost.cacheInterstitial(chartboostLocation());
  engine().log().info("Chartboost interstitial not cached.");
  return false;
}

bool AdManager::ShowChartboostRewardedVideo() {
  initializeChartboost();
  auto chartboost = ads::chartboost::sdk(engine());
  if (chartboost.hasRewardedVideo(chartboostLocation())) {
    chartboost.showRewardedVideo(chartboostLocation());
    engine().log().info("Chartboost show interstitial called.");
    return true;
  }
  chartboost.cacheRewardedVideo(chartboostLocation());
  engine().log().info("Chartboost interstitial not cached.");
  return false;
}

void AdManager::initializeOrvexAds() {
  auto orvex = ads::orvex::service(engine());
  // Does nothing on unsupported platforms or once the service is running. The ID must already have
  // been copied by initialize().
  if (orvex.isSupported() && !orvex.isInitialized()) orvex.Initialize(orvexAdsID, testMode);
}

bool AdManager::ShowOrvexAds() {
  initializeOrvexAds();
  auto orvex = ads::orvex::service(engine());
  if (!orvex.isSupported() || !orvex.IsReady()) return false;
  orvex.Show();
  return true;
}

bool AdManager::ShowOrvexRewardedVideo(std::string zone) {
  initializeOrvexAds();
  auto orvex = ads::orvex::service(engine());
  // The result arrives later, so the callback keeps a Ref and checks it instead of relying on
  // this.
  ads::orvex::ShowOptions options{[self = Ref<AdManager>(this)](ads::orvex::ShowResult result) {
    if (auto* manager = self.get()) manager->AdCallbackhandler(result);
  }};
  if (!orvex.IsReady(zone)) return false;
  orvex.Show(zone, std::move(options));
  return true;
}

// Asks Orvex first, then Chartboost. It initializes neither and does not consult StartApp or
// Facebook.
bool AdManager::IsRewardedReady() {
  if (ads::orvex::service(engine()).IsReady(ads::orvex::kRewardedPlacement)) return true;
  return ads::chartboost::sdk(engine()).hasRewardedVideo(chartboostLocation());
}

// Only Finished pays the reward; a failed or skipped video is just logged.
void AdManager::AdCallbackhandler(ads::orvex::ShowResult result) {
  switch (result) {
    case ads::orvex::ShowResult::Failed:
      engine().log().info("I swear this has never happened to me before");
      break;
    case ads::orvex::ShowResult::Skipped:
      engine().log().info("Ad skipped. Son, I am dissapointed in you");
      break;
    case ads::orvex::ShowResult::Finished:
      giveReward();
      engine().log().info("Ad Finished. Rewarding player...");
      break;
  }
}

void AdManager::didCompleteRewardedVideo(std::string, int) {}

void AdManager::giveReward() {
  addPlayerCash(engine().store(), kRewardCash);
}

void AdManager::ShowBanner() {
  if (!adMob->bannerView) return;
  initializeAdmobBanner();
  adMob->bannerView->Show();
}

void AdManager::HideBanner() {
  if (adMob->bannerView) adMob->bannerView->Hide();
}

bool AdManager::ShowAdsForTimeCheck() const {
  // Rounded down to whole seconds, and the release midnight itself already counts as reached.
  return std::chrono::floor<std::chrono::seconds>(Clock::now()) >= releaseDate;
}

}  // namespace hs::game
