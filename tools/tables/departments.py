"""The treatment departments: their tiers, price ladders, time boosts and constructions."""

from .book import coins, gold, granting, kind, nice
from .catalogue import DEPARTMENT_LINE, DEPARTMENTS, MINUTE, SECOND
from .script import User

# First level, level at which the next tier takes over, and the factor on fees.
TIERS = [(1, 25, 1), (25, 60, 2), (60, 100, 5)]
# Each level adds this share of the first fee, and costs this many times the one before.
FEE_STEP = 0.2
LEVEL_GROWTH = 1.14
# The second, third and fourth device, in multiples of the department's cost.
DEVICE_COSTS = [20, 400, 8_000]
# Each speed level adds this share of the first speed.
SPEED_STEP = 0.08
SPEED_LEVELS = 8
SPEED_COST = 3
SPEED_GROWTH = 2.4

BOOST_MINUTES = 2
BOOSTED_TREATMENT = 2 * SECOND
BOOST_GOLD = 10


def level_price(department, level):
    return department.cost * LEVEL_GROWTH**level


def device_price(department, count):
    return nice(department.cost * DEVICE_COSTS[count - 2])


def speed_price(department, level):
    return department.cost * SPEED_COST * SPEED_GROWTH ** (level - 1)


def icon(department):
    return f"Icons/Rooms/{department.name}"


def title(department):
    return f"room_{department.key}"


def work_time(seconds, cost, step=SPEED_STEP):
    """A cabinet's members for its work time and the ladder that shortens it."""
    return dict(
        timeBase=seconds,
        timeLevelDenominator=round(60 / seconds * step, 4),
        timeUpgradeCostBase=str(cost * SPEED_COST),
        timeUpgradeCostMultiplier=SPEED_GROWTH,
    )


def time_boost(book, cabinet_type, room_type, picture, vfx):
    """A cabinet type's members for its time boost, with the skill, effect and bonus behind them."""
    key = f"boost_{cabinet_type}"
    name = f"room_{cabinet_type}"
    book.add("skill", key)
    book.add(
        "effect",
        key,
        **granting(**{key: BOOSTED_TREATMENT}),
        components=[vfx, book.hud_timer(picture, book.texts.fill(f"{key}_name", "boost_name", room=name))],
        behaviour=kind("effectBehaviourExpireForRoom", duration=BOOST_MINUTES * MINUTE, associatedRoomType=room_type),
    )
    return dict(
        timeBoostSkillId=key,
        timeBoostBonusId=book.bonus(
            key, User.addEffect(effectId=key), User.recalculateCabinet(cabinetTypeId=cabinet_type)
        ),
        timeBoostPrice=gold(BOOST_GOLD),
        timeBoostHudIconId=book.resource(picture),
        timeBoostWindowIconId=book.resource("Portraits/Boost"),
        timeBoostDescription=book.texts.fill(f"{key}_text", "boost_text", seconds=BOOSTED_TREATMENT // SECOND),
    )


def write_type(book, department, order):
    key = department.key
    book.add("roomType", key, slotIndex=department.slot, openWindowTriggerId=book.trigger(f"open_{key}", True))
    sparks = kind("effectDeviceVfx", vfxResource=book.resource("VFX/Boost"), cabinetTypeId=key)
    prices = [0] + [device_price(department, count) for count in range(2, len(DEVICE_COSTS) + 2)]
    book.add(
        "cabinetType",
        key,
        analyticsKey=key,
        title=key,
        order=order,
        cabinetTypeIconId=book.resource(icon(department)),
        cabinetTypeNameLocatizationId=title(department),
        lineLength=DEPARTMENT_LINE,
        numDevicesAtCreate=1,
        devices=[{"price": coins(price)} for price in prices],
        maxTimerUpgrades=SPEED_LEVELS,
        availableStaffOffers=[
            {"staffID": f"doctor_{doctor}", "staffOffers": f"hire_{doctor}"} for doctor in department.doctors
        ],
        **time_boost(book, key, key, icon(department), sparks),
    )


def write_tiers(book, department):
    keys = [f"{department.key}_{tier}" for tier in range(1, len(TIERS) + 1)]
    for tier, (key, following, (first, last, factor)) in enumerate(zip(keys, keys[1:] + [None], TIERS), 1):
        device = book.resource(f"Devices/{department.name}{tier}")
        book.add(
            "cabinet",
            key,
            title=f"device_{key}",
            roomTypeId=department.key,
            cabinetTypeId=department.key,
            nextCabinetId=following,
            resourceId=book.resource(f"Rooms/{department.name}{tier}"),
            deviceResourceId=device,
            uiDeviceResourceId=device,
            uiWorkingDeviceSound=f"Device{department.name}",
            minLevel=first,
            maxLevel=last,
            profitBase=str(department.fee),
            profitMutiplier=department.fee * FEE_STEP,
            profitLevelMultiplier=str(factor),
            moneyVisualMultiplier=factor,
            cabinetUpgradeCost=kind("cabinetUpgradeCostFunction", base=str(department.cost), multiplier=LEVEL_GROWTH),
            **work_time(department.treatment_seconds, department.cost),
        )
    return keys


def write_construction(book, department, order, tiers):
    key = department.key
    frame = book.add(
        "constructionFrame",
        f"{key}_site",
        analyticsKey=key,
        nameId=title(department),
        descriptionId=f"room_{key}_text",
        roomTypeId=key,
        resourceId=book.resource("Rooms/ConstructionSite"),
        uiDeviceResourceId=f"Devices/{department.name}1",
        timeToBuild=department.build_seconds * SECOND,
    )

    def offer(name, price):
        return book.add("shopOffer", f"{name}_{key}", analyticsKey=key, analyticsCategory=name, price=price)

    book.add(
        "construction",
        key,
        analyticsKey=key,
        title=title(department),
        iconId=icon(department),
        constructionFrame=frame,
        rooms=tiers,
        price=coins(department.price),
        priceOfferId=offer("build", kind("shopOfferPriceMoney", **coins(department.price))),
        priceGold=gold(50 * order),
        hardBoostOfferId=offer("finish", kind("shopOfferPriceMoney", **gold(max(5, department.build_seconds // 6)))),
        hardBoostAdsOfferId=offer("hurry", kind("shopOfferPriceAds", noAdsSkillId="no_ads", placementId="build")),
    )


def write(book):
    for order, department in enumerate(DEPARTMENTS, 1):
        write_type(book, department, order)
        write_construction(book, department, order, write_tiers(book, department))
    book.add("cabinetLister", "departments", title="Departments", cabinets=[d.key for d in DEPARTMENTS])
