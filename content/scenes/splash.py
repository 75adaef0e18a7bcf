"""The splash scene (build index 0): the title over the red truck on its country
road, a loading bar filling over the four seconds, and the ad components that
live for the whole run (mediation, Facebook managers, the ad hub, which starts
with no banner loaded)."""

from lib import Obj, component, scene, ui
from menu_backdrops import country_road
from menu_parts import button_sound
from props import controller, look_rotation, state, track

SPLASH_SECONDS = 4.0
LOADING_SEGMENTS = 24
# Low at the roadside ahead of the truck, its cab three-quarters on.
CAMERA_AT, CAMERA_LOOKS_AT = (15.5, 1.4, -2.5), (8.0, 3.0, 6.5)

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


def loading_bar():
    """A row of segments lit one after another while the splash lasts (its animator
    ends just before the menu loads, so the bar is full when it goes)."""
    step = 600 / LOADING_SEGMENTS
    segments = [ui.panel(f"Segment{i:02d}", "left", (6 + i * step, 0), (step - 6, 14),
                         colour_name="gold", active=False) for i in range(LOADING_SEGMENTS)]
    bar = ui.panel("LoadingBar", "bottom", (0, 20), (612, 26), colour_name="track",
                   children=segments)
    return bar.comp("Animator", controller="animators/splash_loading.json")


def loading_controller():
    lit = SPLASH_SECONDS * 0.9 / LOADING_SEGMENTS
    return controller("fill", [state("fill", SPLASH_SECONDS, [
        track(f"Segment{i:02d}", "active", [{"time": 0, "active": False},
                                            {"time": round(lit * (i + 1), 3), "active": True}])
        for i in range(LOADING_SEGMENTS)])])


def objects():
    return [
        Obj("Main Camera", position=list(CAMERA_AT),
            rotation=look_rotation(CAMERA_AT, CAMERA_LOOKS_AT),
            components=[component("Camera"), component("AudioListener")]),
        country_road(),
        button_sound(),
        ui.canvas(id="splash", name="Splash", children=[
            ui.panel("TitleCard", "center", (0, 190), (900, 200), colour_name="chip",
                     children=[
                ui.title("Title", "HAULSTRIKE", at="center", position=(0, 24), font="hero",
                         size=(900, 100), id="title"),
                ui.label("Tagline", "TRUCKS  ·  BUSES  ·  COMMANDO MISSIONS", position=(0, -52),
                         size=(900, 40), colour_name="text_muted")]),
            ui.panel("LoadingCard", "bottom", (0, 36), (660, 100), colour_name="chip", children=[
                ui.label("LoadingText", "LOADING...", at="top", position=(0, -10), size=(400, 40),
                         font="button"),
                loading_bar(),
            ]),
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
    return {"scenes/splash.json": scene("splash", objects()),
            "animators/splash_loading.json": loading_controller()}
