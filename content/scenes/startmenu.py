"""The main menu ("startMenu"): the driving game and the commando missions,
free cash, settings, the rate-us dialog with its stars, the cross-promotion
panel, the exit question (also on the back key) and the loading screens."""

from lib import Obj, binding, component, ref, scene, ui
from menu_backdrops import country_road_view
from menu_parts import (TOP_ROW, button, button_sound, dialog, loading_panel, music,
                        no_network_panel, question_panel, settings_panel, star_button)

MORE_GAMES_URL = "https://play.google.com/store/apps/developer?id=Haulstrike"
RATE_URL = "https://play.google.com/store/apps/details?id="
PRIVACY_URL = "https://haulstrike.example.com/privacy"

# The promoted games: picture and store page, in the same order.
PROMOTED = [
    ("promo/rally", "https://play.google.com/store/apps/details?id=com.haulstrike.rally"),
    ("promo/sniper", "https://play.google.com/store/apps/details?id=com.haulstrike.sniper"),
    ("promo/garage", "https://play.google.com/store/apps/details?id=com.haulstrike.garage"),
]


def menu(op, *arg):
    return binding("menu", "SocailManager", op, *arg)


def rate_dialog():
    """Five stars; four or more lead to the store page."""
    stars = [star_button(f"Star{i + 1}", binding("rate_dialog", "rateUsManager", "rateUs", i),
                         position=(-160 + 80 * i, 20), id=f"star{i + 1}") for i in range(5)]
    body = dialog((600, 360), [
        ui.title("Title", "RATE US", position=(0, -20), size=(500, 60)),
        *stars,
        button("Ok", "OK", binding("rate_dialog", "rateUsManager", "ok"), position=(-130, -110),
               size=(200, 60)),
        button("Later", "LATER", binding("rate_dialog", "rateUsManager", "remindMeLater"),
               style="neutral", position=(130, -110), size=(200, 60)),
    ])
    return ui.backdrop("RateDialog", id="rate_dialog", active=False, children=[body]).comp(
        "rateUsManager", yellowStar=ui.picture("star"), blackStar=ui.picture("star_empty"),
        btns=[ref(f"star{i + 1}", "Image") for i in range(5)], yourLimit=4, rateLink=RATE_URL)


def cross_promotion():
    """The promoted game on show, changing every five seconds, with its download button."""
    return ui.panel("GameAds", at="left", position=(24, -40), size=(260, 330), children=[
        ui.label("Title", "MORE FROM US", at="top", position=(0, -12), size=(240, 36),
                 font="button", colour_name="title"),
        Obj("Picture", id="promo_picture", components=[
            ui.rect("center", (0, 10), (180, 180)),
            component("Image", sprite=ui.picture(PROMOTED[0][0])),
            component("GameAds", AllAdsTextures=[ui.picture(p) for p, _ in PROMOTED],
                      AllGamesURL=[url for _, url in PROMOTED])]),
        button("Download", "DOWNLOAD", binding("promo_picture", "GameAds", "DownloadBtnClick"),
               style="gold", at="bottom", position=(0, 16), size=(220, 56)),
    ])


def canvas():
    column = ui.column(90, 3, 84)
    return ui.canvas(id="menu", children=[
        ui.title("Title", "HAULSTRIKE", position=(0, -60), font="hero", size=(900, 90)),
        ui.chip("Cash", "cash", "0", position=(-24, TOP_ROW), size=(220, 56), text_id="cash"),
        button("Exit", "EXIT", menu("exit"), style="danger", at="top_left", position=(24, TOP_ROW),
               size=(160, 56)),
        button("Play", "PLAY", menu("gotoLevel", "shop"), icon_name="play",
               position=(0, column[0]), size=(320, 70)),
        button("Commando", "COMMANDO", binding("menu_to_commando", "PanelSwitch", "Switch"),
               style="secondary", position=(0, column[1]), size=(320, 70)),
        button("FreeCash", "FREE CASH", menu("showRewardVideo"), style="gold", icon_name="cash",
               position=(0, column[2]), size=(320, 70)),
        button("More", "MORE GAMES", menu("more", MORE_GAMES_URL), style="neutral", at="bottom",
               position=(-390, 40)),
        button("Rate", "RATE US", binding("open_rate", "PanelSwitch", "Switch"), style="neutral",
               at="bottom", position=(-130, 40), icon_name="star"),
        button("Privacy", "PRIVACY", menu("privacy", PRIVACY_URL), style="neutral", at="bottom",
               position=(130, 40)),
        button("Settings", "SETTINGS", binding("open_settings", "PanelSwitch", "Switch"),
               style="neutral", at="bottom", position=(390, 40), icon_name="settings"),
        cross_promotion(),
        question_panel("ExitPanel", "exit_panel", "Do you want to exit?", menu("yes"), menu("no")),
        settings_panel("menu"),
        rate_dialog(),
        no_network_panel("no_network", "connection"),
        loading_panel("LoadingPanel", "loading", "shop"),
        loading_panel("CommandoLoadingPanel", "commando_loading", "commando_menu"),
    ]).comp("SocailManager", loading="loading", totalcoins=ref("cash", "Text"),
            exitPanal="exit_panel")


def objects():
    return [
        *country_road_view(),
        button_sound(),
        *music(across_menus=True),
        Obj("Connection", id="connection", components=[
            component("ConnectionavailabiltyModified", NonetworkPanel="no_network")]),
        Obj("MenuToCommando", id="menu_to_commando",
            components=[component("PanelSwitch", To="commando_loading")]),
        Obj("OpenSettings", id="open_settings",
            components=[component("PanelSwitch", To="settings_panel")]),
        Obj("OpenRate", id="open_rate", components=[component("PanelSwitch", To="rate_dialog")]),
        canvas(),
    ]


def build():
    return {"scenes/startMenu.json": scene("startMenu", objects())}
