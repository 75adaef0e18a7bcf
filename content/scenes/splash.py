"""The splash scene (build index 0): the title for four seconds, and the ad
components that live for the whole run (mediation, Facebook managers, the ad
hub, which starts with no banner loaded)."""

from lib import Obj, component, scene, ui
from menu_parts import button_sound

ADMOB_TEST_BANNER = "ca-app-pub-3940256099942544/6300978111"
ADMOB_TEST_INTERSTITIAL = "ca-app-pub-3940256099942544/1033173712"
FB_BANNER = "IMG_16_9_APP_INSTALL#haulstrike_banner"
FB_INTERSTITIAL = "IMG_16_9_APP_INSTALL#haulstrike_interstitial"
FB_REWARDED = "VID_HD_16_9_15S_APP_INSTALL#haulstrike_rewarded"
ORVEX_GAME = "1000001"

# Ad event index -> networks in turn, the failover, whether the run's first request is skipped.
SEQUENCES = [
    (["ADMOBINTERSTITIAL", "FACEBOOK", "STARTAPP"], "CHARTBOOST", True),  # 0 play from a menu
    (["FACEBOOK", "ADMOBINTERSTITIAL"], "ORVEXADS", False),  # 1 level selection
    (["ADMOBINTERSTITIAL", "EMPTY"], "FACEBOOK", False),  # 2 pause
    (["ORVEXADS", "CHARTBOOST"], "ADMOBINTERSTITIAL", False),  # 3 time's up, failed
    (["ADMOBINTERSTITIAL", "FACEBOOK", "ORVEXADS"], "CHARTBOOST", False),  # 4 complete
    (["FACEBOOK", "STARTAPP"], "ADMOBINTERSTITIAL", False),  # 5 back to menu
    (["ORVEXADSREWARDEDVIDEO"], "STARTAPPREWARDEDVIDEO", False),  # 6 rewarded video
]


def ads():
    release = dict(Day=1, Month=1, Year=2020)
    return Obj("Ads", id="ads", components=[
        component("AdManager", **release, adSequences=[
            {"adSequence": networks, "failOver": failover, "skipFirst": skip}
            for networks, failover, skip in SEQUENCES],
            admobBanner=False, admobBannerSize="SmartBanner", admobBannerPosition="Top",
            isStartAppBanner=False, startAppBannerPosition="Bottom", isFaceBookBanner=False,
            fbBannerSize="BANNER_HEIGHT_50", aSAdmobBannerID=ADMOB_TEST_BANNER,
            aSAdmobInterstitialID=ADMOB_TEST_INTERSTITIAL, aSChartboostID="test-chartboost-app",
            aSChartboostSignature="test-chartboost-signature", testMode=True,
            aSOrvexAdsID=ORVEX_GAME),
        component("myStartApp"),
        component("FBManager", BannerID=FB_BANNER, InitID=FB_INTERSTITIAL, isRewardedUsed=True,
                  RewardedID=FB_REWARDED, **release),
    ])


def objects():
    return [
        Obj("Main Camera", position=[0, 1, -10], components=[component("Camera")]),
        button_sound(),
        ui.canvas(id="splash", name="Splash", children=[
            ui.backdrop("Background", colour_name="#0b1220"),
            ui.title("Title", "HAULSTRIKE", at="center", position=(0, 30), font="hero",
                     size=(900, 100), id="title"),
            ui.label("Tagline", "TRUCKS  ·  BUSES  ·  COMMANDO MISSIONS", position=(0, -50),
                     size=(900, 40), colour_name="text_muted"),
        ]).comp("SplashManager"),
        ads(),
        Obj("FacebookAds", id="facebook_ads", components=[component(
            "FacebookADS", FacebookBannerId=FB_BANNER, FacebookInterstitialId=FB_INTERSTITIAL,
            FacebookBannerShow=False, _FacebookBannerPosition="BOTTOM")]),
        Obj("GameEngine", id="game_engine", components=[component(
            "GAME_ENGINE", isWithBanner=True, orvexid=ORVEX_GAME, istesting=True,
            facebookBanner=False, fbRewardOn=True, fbBannerID=FB_BANNER,
            fbInterstialID=FB_INTERSTITIAL, fbRewardedVideoID=FB_REWARDED)]),
    ]


def build():
    return {"scenes/splash.json": scene("splash", objects())}
