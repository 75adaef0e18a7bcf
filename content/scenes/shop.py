"""The vehicle shop ("shop"): the six vehicles of the driving game on a
showroom floor, the camera orbiting and zooming around the one on show with
the mouse, its name, price and rating bars, buying with cash (out of cash: a
rewarded video), and on to the level selection."""

from lib import Obj, binding, colour, component, prefab_instance, ref, scene, ui
from menu_backdrops import showroom_yard
from menu_parts import TOP_ROW, button, button_sound, dialog, icon_button, loading_panel
from vehicles import VEHICLES, ratings

PRICES = {"Hauler": 0, "Roadster": 2000, "Titan": 5000, "Ambulance": 8000, "CityBus": 12000,
          "Monarch": 20000}
# The vehicles stand still on show: no physics, no driving, no route.
ON_SHOW = {"Rigidbody": {"isKinematic": True, "useGravity": False},
           "VehicleController": {"enabled": False}, "myWayPoints": {"enabled": False}}


def shop(op):
    return binding("shop", "vehicleLockManager", op)


def stage():
    cars = [prefab_instance(entry.file, id=f"car{i}", name=entry.name, active=i == 0,
                            overrides=ON_SHOW)
            for i, entry in enumerate(VEHICLES)]
    return Obj("TruckHolder", id="stage", children=[
        Obj("Turntable", position=[0, 0.05, 0], components=[
            component("MeshRenderer", shape="cylinder", size=[12, 0.1, 12],
                      color=colour("#3a4656"))]),
        Obj("OrbitTarget", id="orbit_target", position=[0, 1.4, 0]),
        *cars,
    ])


def rating_bar(name, id, y):
    return [
        ui.label(f"{name}Label", name.upper(), at="bottom_left", position=(24, y), size=(150, 32),
                 font="body", shadow=True),
        ui.bar(name, 0.0, at="bottom_left", position=(180, y + 4), size=(260, 24),
               colour_name="gold", id=id, fill_id=f"{id}_fill")
        .comp("Slider", enabled=False, interactable=False)
        .comp("RatingBar", fill=ref(f"{id}_fill", "Image")),
    ]


def canvas():
    return ui.canvas(id="shop", children=[
        ui.chip("Cash", "cash", "0", position=(-24, TOP_ROW), size=(220, 56), text_id="cash"),
        button("Back", "BACK", shop("backToMain"), style="neutral", icon_name="back",
               at="top_left", position=(24, TOP_ROW), size=(180, 56), id="back"),
        ui.title("VehicleName", "", position=(0, TOP_ROW - 10), size=(600, 64), id="car_name"),
        ui.panel("PriceFrame", at="top", position=(0, TOP_ROW - 84), size=(240, 52),
                 colour_name="chip", id="price_frame", children=[
                     ui.icon("Icon", "cash", at="left", position=(8, 0), size=(40, 40)),
                     ui.label("Price", "0", at="stretch", position=(24, 0), size=(-60, 0),
                              font="button", id="price")]),
        *rating_bar("Speed", "speed", 150),
        *rating_bar("Power", "power", 100),
        *rating_bar("Handling", "handling", 50),
        icon_button("Left", "back", shop("moveLeft"),
                       at="left", position=(24, 40), size=80, id="left"),
        icon_button("Right", "play", shop("moveRight"),
                       at="right", position=(-24, 40), size=80, id="right"),
        button("Buy", "BUY", shop("buyVehicle"), style="gold", icon_name="cash",
               at="bottom_right", position=(-24, 24), size=(260, 70), id="buy"),
        button("Play", "PLAY", shop("playGame"), icon_name="play", at="bottom_right",
               position=(-24, 24), size=(260, 70), id="play"),
        ui.backdrop("OutOfCash", id="out_of_cash", children=[
            dialog((600, 300), [
                ui.label("Message", "Not enough cash", position=(0, 70), size=(540, 50),
                         font="heading", id="out_of_cash_text"),
                button("WatchVideo", "WATCH VIDEO", shop("showRewaredVideo"), style="gold",
                       position=(-140, -60), size=(240, 60), id="watch"),
                button("Return", "BACK", shop("backToSelection"), style="neutral",
                       position=(140, -60), size=(240, 60), id="return"),
            ])]),
        loading_panel("LoadingPanel", "loading", "levelSelection"),
    ]).comp("vehicleLockManager", outOfCash="out_of_cash", truckHolder="stage", loading="loading",
            plyerCash=ref("cash", "Text"), priceText=ref("price", "Text"),
            name=ref("car_name", "Text"), buyBTN="buy", playBTN="play",
            priceTextHolder="price_frame", speedSlider=ref("speed", "Slider"),
            powerSlider=ref("power", "Slider"), handlingSlider=ref("handling", "Slider"),
            cars=[vehicle(i, entry) for i, entry in enumerate(VEHICLES)])


def vehicle(index, entry):
    bars = ratings(entry)
    return {"CarObject": f"car{index}", "Name": entry.name, "price": PRICES[entry.name],
            "speed": round(bars["speed"] * 100), "power": round(bars["power"] * 100),
            "handeling": round(bars["handling"] * 100)}


def objects():
    return [
        Obj("Main Camera", position=[-5.5, 4, 9.5], rotation=[15, 150, 0], components=[
            component("Camera"),
            component("AudioListener"),
            component("CameraRotate", targetObject="orbit_target", averageDistance=11,
                      minDistance=6, maxDistance=20, yMinLimit=5, yMaxLimit=60, xSpeed=120,
                      ySpeed=120, zoomSpeed=10, rotateOnOff=2)]),
        button_sound(),
        showroom_yard(),
        stage(),
        canvas(),
    ]


def build():
    return {"scenes/shop.json": scene("shop", objects())}
